#include "support/LabOpening.h"

#include "progression/story/StoryManager.h"
#include "shell/scenes/SceneNames.h"
#include "support/TestWorld.h"
#include "tutorial/TutorialManager.h"

namespace Testing {

void PassTheOpening() {
    if (Vornel::Tutorial::TutorialManager::Exist()) Vornel::Tutorial::TutorialManager::instance->IsMainTutorialComplete(true);
    if (Vornel::Story::StoryManager::Exist()) Vornel::Story::StoryManager::instance->CallTheFinishOnCurrentStory({});
}

bool OpenTheLab(TestWorld& tw, int firstFrames, double settleSeconds) {
    if (!tw.World().LoadScene(Vornel::SceneNames::kLab)) return false;
    tw.Step(firstFrames);
    PassTheOpening();
    tw.StepSeconds(settleSeconds);
    return true;
}

}  // namespace Testing
