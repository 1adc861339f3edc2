/*
 * Runs one tutorial step as a chain of callbacks. Enter sets the scene and starts the story, whose
 * callback brings the character back and starts the timer that leads to NextState. Managers are
 * looked up at each use.
 */
#include "tutorial/states/WelcomeToLabState.h"

#include "engine/core/Node.h"
#include "engine/data/Assets.h"
#include "lab/stations/LabStationManager.h"
#include "progression/story/StoryManager.h"
#include "gameui/LabHud.h"
#include "staff/placement/DragAndDropStaffMember.h"
#include "staff/roster/PlayerStaffMember.h"
#include "staff/roster/StaffManager.h"

namespace Vornel::Tutorial {

ENGINE_REGISTER_ASSET(WelcomeToLabState);

namespace {
// Null when there is no StaffManager, so callers test the result before using it.
Staff::PlayerStaffMember* Player() {
    return Staff::StaffManager::Exist() ? Staff::StaffManager::instance->userStaffMember.Get() : nullptr;
}
}  // namespace

void WelcomeToLabState::Enter() {
    TutorialState::Enter();
    if (Lab::LabHud* hud = Lab::LabHud::Live()) hud->SetUpTutorialUI();
    if (Staff::PlayerStaffMember* player = Player()) player->GetNode().SetActive(false);
    if (Lab::Station::LabStationManager::Exist()) Lab::Station::LabStationManager::instance->LockAllStations();
    if (Story::StoryManager::Exist())
        PlayStory(welcomeToLab, [this] { AppearStaffAndMoveToNextState(); });
}

void WelcomeToLabState::AppearStaffAndMoveToNextState() {
    if (Staff::PlayerStaffMember* player = Player()) {
        // Without a drag component, switching the node back on directly undoes the hiding done in
        // Enter.
        if (player->dragAndDrop)
            player->dragAndDrop->Appear();
        else
            player->GetNode().SetActive(true);
    }
    // Outside the player check, so the step still advances when there is no character to show.
    After(delayOfApearStaffAfterInfo, [this] { NextState(); });
}

void WelcomeToLabState::VisitFields(Engine::FieldVisitor& v) {
    TutorialState::VisitFields(v);
    v("welcomeToLab", welcomeToLab);
    v("delayOfApearStaffAfterInfo", delayOfApearStaffAfterInfo);
}

}  // namespace Vornel::Tutorial
