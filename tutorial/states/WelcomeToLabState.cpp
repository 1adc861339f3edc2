#include "tutorial/states/WelcomeToLabState.h"

#include "engine/core/Node.h"
#include "engine/data/Assets.h"
#include "foundation/util/SceneBehaviourExtensions.h"
#include "lab/stations/LabStationManager.h"
#include "progression/story/StoryManager.h"
#include "gameui/LabHud.h"
#include "staff/roster/PlayerStaffMember.h"
#include "staff/roster/StaffManager.h"

namespace Vornel::Tutorial {

ENGINE_REGISTER_ASSET(WelcomeToLabState);

namespace {
Engine::Node* PlayerCharacter() {
    if (!Staff::StaffManager::Exist() || !Staff::StaffManager::instance->userStaffMember) return nullptr;
    return &Staff::StaffManager::instance->userStaffMember->GetNode();
}
}  // namespace

void WelcomeToLabState::Enter() {
    TutorialState::Enter();
    if (Lab::LabHud* hud = Lab::LabHud::Live()) hud->SetUpTutorialUI();
    if (Engine::Node* player = PlayerCharacter()) player->SetActive(false);
    if (Lab::Station::LabStationManager::Exist()) Lab::Station::LabStationManager::instance->LockAllStations();
    if (Story::StoryManager::Exist())
        Story::StoryManager::instance->InitStory(welcomeToLab, false, [this] { AppearStaffAndMoveToNextState(); }, 0.0f);
}

void WelcomeToLabState::AppearStaffAndMoveToNextState() {
    if (Engine::Node* player = PlayerCharacter()) player->SetActive(true);
    // The welcome is the chain's last step in this build: the lab opens with it.
    if (Lab::Station::LabStationManager::Exist()) Lab::Station::LabStationManager::instance->UnlockStartingStations();
    Engine::Component* owner = stateMachine != nullptr ? stateMachine->OwningClass() : nullptr;
    if (owner == nullptr) {
        NextState();
        return;
    }
    Qev::SceneBehaviourExtensions::Invoke(owner, [this] { NextState(); }, delayOfApearStaffAfterInfo);
}

void WelcomeToLabState::VisitFields(Engine::FieldVisitor& v) {
    TutorialState::VisitFields(v);
    v("welcomeToLab", welcomeToLab);
    v("delayOfApearStaffAfterInfo", delayOfApearStaffAfterInfo);
}

}  // namespace Vornel::Tutorial
