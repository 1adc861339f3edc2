#include "support/LabOpening.h"

#include "progression/story/StoryManager.h"
#include "tutorial/TutorialManager.h"

namespace Testing {

void PassTheOpening() {
    if (Vornel::Tutorial::TutorialManager::Exist()) Vornel::Tutorial::TutorialManager::instance->IsMainTutorialComplete(true);
    if (Vornel::Story::StoryManager::Exist()) Vornel::Story::StoryManager::instance->CallTheFinishOnCurrentStory({});
}

}  // namespace Testing
