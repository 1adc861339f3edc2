#include "support/LabOpening.h"

#include "lab/farm/ui/CultureDishSwapManager.h"
#include "lab/stations/LabStationManager.h"
#include "progression/story/StoryManager.h"
#include "staff/roster/PlayerStaffMember.h"
#include "staff/roster/StaffManager.h"
#include "shell/scenes/SceneNames.h"
#include "support/TestWorld.h"
#include "tutorial/TutorialManager.h"

namespace Testing {

void PassTheOpening() {
    if (Vornel::Tutorial::TutorialManager::Exist()) Vornel::Tutorial::TutorialManager::instance->IsMainTutorialComplete(true);
    // What the tutorial's steps would have opened by now: the first stations, feeding and freezing.
    if (Vornel::Lab::Station::LabStationManager::Exist()) Vornel::Lab::Station::LabStationManager::instance->UnlockStartingStations();
    if (Vornel::Farm::CultureDishSwapManager::Exist()) {
        Vornel::Farm::CultureDishSwapManager& dish = *Vornel::Farm::CultureDishSwapManager::instance;
        dish.UnlockFeeding(true);
        dish.UnlockFreezing(true);
        dish.EnableUnwantedTutorialObjects(false);
    }
    // The welcome had the player away; it is over now.
    if (Vornel::Staff::StaffManager::Exist())
        if (Vornel::Staff::PlayerStaffMember* player = Vornel::Staff::StaffManager::instance->userStaffMember.Get())
            player->GetNode().SetActive(true);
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
