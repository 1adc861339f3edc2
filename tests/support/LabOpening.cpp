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

bool OpenTheLab(TestWorld& world) {
    if (!world.World().LoadScene(Vornel::SceneNames::kLab)) return false;
    world.Step(3);
    PassTheOpening();
    world.StepSeconds(1.5);
    return true;
}

}  // namespace Testing
