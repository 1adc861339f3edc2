#include "support/LabOpening.h"

#include "progression/dilemmas/DilemmaManager.h"
#include "progression/story/StoryManager.h"
#include "shell/scenes/SceneNames.h"
#include "support/TestWorld.h"
#include "tutorial/TutorialManager.h"

namespace Testing {

void PassTheOpening() {
    if (Vornel::Tutorial::TutorialManager::Exist()) Vornel::Tutorial::TutorialManager::instance->IsMainTutorialComplete(true);
    if (Vornel::Story::StoryManager::Exist()) Vornel::Story::StoryManager::instance->CallTheFinishOnCurrentStory({});
    // The tutorial's end switches random dilemmas on; a test of the lab asks for one when it wants one.
    if (Vornel::Dilemmas::DilemmaManager::Exist()) Vornel::Dilemmas::DilemmaManager::instance->dilemiasUnlocked = false;
}

bool OpenTheLab(TestWorld& world) {
    if (!world.World().LoadScene(Vornel::SceneNames::kLab)) return false;
    world.Step(3);
    PassTheOpening();
    world.StepSeconds(1.5);
    return true;
}

}  // namespace Testing
