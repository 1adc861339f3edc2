/*
 * Draws the player's career stage and progress, once on start and again on each main-story event.
 */
#include "shell/hud/CareerLevelUI.h"

#include "foundation/log/ConsoleLog.h"
#include "progression/story/MainStoryManager.h"
#include "staff/roster/CareerLevel.h"
#include "staff/roster/StaffManager.h"

void CareerLevelUI::OnStarted() {
    using Vornel::Story::MainStoryManager;
    if (Vornel::Staff::StaffManager::Exist()) playerStaffMember = Vornel::Staff::StaffManager::instance->userStaffMember;
    // Without a player the method ends before subscribing, so no event will redraw the panel
    // later.
    if (!playerStaffMember) {
        Qev::ConsoleLog::PrintError("player not found");
        return;
    }
    if (MainStoryManager::Exist()) {
        Keep(MainStoryManager::instance->onXPChange.Add([this] { RefreshUI(); }));
        Keep(MainStoryManager::instance->onCareerProgressChange.Add([this] { RefreshUI(); }));
    }
    // The events report only later changes, so the present state is drawn here.
    RefreshUI();
}

void CareerLevelUI::RefreshUI() {
    using Vornel::Story::MainStoryManager;
    // Slider and label are updated independently; a missing one does not stop the other.
    if (levelProgressionSlider && MainStoryManager::Exist())
        levelProgressionSlider->SetNumber(MainStoryManager::instance->CareerStageProgress(), true);
    if (careerLevelText && playerStaffMember) careerLevelText->SetText(CareerLevelName(playerStaffMember->CareerLevel()));
}
