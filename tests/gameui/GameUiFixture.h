/*
 * Builds the game's UI canvas in the test's world, steps one frame and only then takes the two
 * popup managers from their static instances, through which the helpers reach each popup.
 */
#pragma once

#include <string>

#include "engine/data/Assets.h"
#include "engine/ui/UiFixture.h"
#include "gameui/GameUiTemplates.h"
#include "gameui/VornelPopupManager.h"
#include "staff/roster/StaffMemberDataAsset.h"

namespace GameUiTesting {

// The game's UI canvas as a scene instantiates it, on a 1080 x 1920 screen.
class GameUiTest : public UiTesting::UiTest {
protected:
    GameUiTest() {
        ui = World().Instantiate(Vornel::UI::GameUiTemplates::kGameUiCanvas);
        Step();
        facade = Vornel::UI::VornelPopupManager::instance.Get();
        manager = Qev::UI::PopupManager::instance.Get();
    }

    Vornel::UI::AreYouSurePopup& Question() { return *facade->areYouSure; }
    Vornel::UI::DialoguePopup& Dialogue() { return *facade->popUpDialogue; }
    Vornel::UI::ScorePopup& Score() { return *facade->popUpScore; }

    Vornel::Staff::StaffMemberDataAsset* Member(const std::string& forename, const std::string& surname = "Tester") {
        // The asset is named by both names joined, so "Ada" with the default surname becomes
        // "AdaTester".
        auto* member = Engine::Assets::Create<Vornel::Staff::StaffMemberDataAsset>(forename + surname);
        member->forename = forename;
        member->surname = surname;
        return member;
    }

    void StepSeconds(double seconds) { world_.StepSeconds(seconds); }

    Engine::Node* ui = nullptr;
    // The accessors above dereference this without a check, so a test can use them only once the
    // canvas has provided the manager.
    Vornel::UI::VornelPopupManager* facade = nullptr;
    Qev::UI::PopupManager* manager = nullptr;
};

}  // namespace GameUiTesting
