/*
 * Runs the career celebration as one sequence: clear the menu and border away, fade to black, show
 * the current staff, trigger the level's overlay, then bring back the view and border after
 * kShowSeconds. Steps whose object is absent are skipped.
 */
#include "staff/ui/CareerProgressChangeUI.h"

#include "foundation/util/SceneBehaviourExtensions.h"
#include "gameui/BGFadeMangager.h"
#include "gameui/LabHud.h"
#include "staff/roster/PlayerStaffMember.h"
#include "staff/roster/StaffManager.h"

namespace Vornel::Staff {

// Null means the level has no overlay, and the caller then sets no trigger.
const char* CareerProgressChangeUI::TriggerFor(CareerLevel level) {
    switch (level) {
        case CareerLevel::PHDStudent: return "PHD";
        case CareerLevel::PostDoc: return "POSTDOC";
        case CareerLevel::PI: return "PI";
        case CareerLevel::Professor: return "PROFESSOR";
        default: return nullptr;
    }
}

void CareerProgressChangeUI::PlayCareerUpgrade() {
    // The level is read here, not passed in, so the player's career must be raised before this
    // call.
    const CareerLevel level = PlayerStaffMember::GetPlayerCareerLevel();
    if (level == CareerLevel::Undergraduate) return;
    if (closeMenuAction) closeMenuAction->Invoke();
    if (Lab::LabHud::Live()) Lab::LabHud::Live()->MoveBorderUIOffScreen();
    if (UI::BGFadeMangager::Exist()) UI::BGFadeMangager::instance->FadeToBlack();
    if (StaffManager::Exist()) StaffManager::instance->VisualShowCurrentStaff();
    if (const char* trigger = TriggerFor(level); trigger != nullptr && animator) animator->SetTrigger(trigger);
    // The delayed steps look their objects up again when they run, since these may have gone in
    // the meantime.
    Qev::SceneBehaviourExtensions::Invoke(
        this,
        [] {
            if (UI::BGFadeMangager::Exist()) UI::BGFadeMangager::instance->FadeToClear();
        },
        kShowSeconds);
    Qev::SceneBehaviourExtensions::Invoke(
        this,
        [] {
            if (Lab::LabHud::Live()) Lab::LabHud::Live()->MoveBorderUIOnScreen();
        },
        kShowSeconds);
}

}  // namespace Vornel::Staff
