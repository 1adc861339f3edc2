/*
 * Switches the main menu's panels and starts games. The panel methods fire animator triggers
 * through Trigger, which does nothing without an animator. LoadCurrentGame and the slot buttons
 * both end in LoadGame, which works on the save manager's current slot, so that slot has to be
 * chosen before the call.
 */
#include "shell/menu/MainMenuController.h"

#include "foundation/analytics/AnalyticsWrapper.h"
#include "foundation/log/ConsoleLog.h"
#include "lab/variables/SharedVariablesManager.h"
#include "shell/scenes/SceneManager.h"

namespace Vornel::Menu {

using Qev::ConsoleLog;
using Qev::Analytics::AnalyticsWrapper;
using SceneManagement::SceneManager;

void MainMenuController::OnCreated() {
    if (saveManager) saveManager->OnStart();
}

void MainMenuController::LoadCurrentGame() {
    Qev::SaveLoad::SaveSlotData* slot = saveManager ? saveManager->CurrentSaveSlot() : nullptr;
    if (slot == nullptr) {
        ConsoleLog::PrintError("No record for the current save slot; no game was started");
        return;
    }
    LoadGame(slot->isEmpty);
}

void MainMenuController::ResetSharedVariables() {
    if (SharedVariablesManager::Exist()) {
        SharedVariablesManager::instance->SetAllVarsToDefaultValues();
        return;
    }
    for (const auto& [key, variable] : SharedVariablesManager::LoadAll())
        if (variable) variable->ForceSetValue(variable->DefaultValue);
}

void MainMenuController::LoadGame(bool goToCustomization) {
    if (!saveManager) {
        ConsoleLog::PrintError("The main menu has no save manager; no game was started");
        return;
    }
    Qev::SaveLoad::SaveSlotData* slot = saveManager->CurrentSaveSlot();
    if (slot == nullptr) {
        ConsoleLog::PrintError("No record for save slot " + std::to_string(saveManager->CurrentSaveSlotNumber()) +
                               "; no game was started");
        return;
    }
    // SaveSlotUI::OpenSave has already cleared isEmpty when it calls, so the slot's old state
    // arrives in goToCustomization; LoadCurrentGame leaves isEmpty as it is. Either one being true
    // makes this a new game.
    const bool newGame = slot->isEmpty || goToCustomization;
    if (newGame) ResetSharedVariables();
    saveManager->SaveGame();
    if (SceneManager::Exist()) {
        AnalyticsWrapper::SendDesignEventUpdate("MENU", "START_GAME", static_cast<float>(slot->slotNumber));
        const std::string& next = newGame ? customizationScene : gameScene;
        // The routine runs on the scene manager, so the load does not hang on this component,
        // which belongs to the scene being left.
        SceneManager::instance->StartRoutine(SceneManager::instance->LoadSceneAsync(next));
    }
    Trigger("StartButtonClicked");
}

void MainMenuController::LoadConceptsScene() {
    if (!SceneManager::Exist()) return;
    SceneManager::instance->StartRoutine(SceneManager::instance->LoadSceneAsync(conceptScene));
}

void MainMenuController::ShowMainMenu() { Trigger("MainMenu"); }

void MainMenuController::ShowAboutScreen() {
    AnalyticsWrapper::SendDesignEventUpdate("MENU", "OPEN_ABOUT");
    Trigger("AboutMenu");
    // Position 0 is the bottom, so a MainMenuAnimationEventHandler on the same rect then glides
    // the full way up, in a quarter of a second.
    if (creditsScrollRect) creditsScrollRect->SetVerticalNormalizedPosition(0.0f);
}

void MainMenuController::ShowSettingsMenu() {
    AnalyticsWrapper::SendDesignEventUpdate("MENU", "OPEN_SETTINGS");
    Trigger("SettingsMenu");
}

void MainMenuController::ShowSaveLoadMenu() {
    AnalyticsWrapper::SendDesignEventUpdate("MENU", "OPEN_SAVE_MENU");
    Trigger("SaveMenu");
}

// The name has to match a trigger in the animator.
void MainMenuController::Trigger(const char* name) {
    if (menuAnimator) menuAnimator->SetTrigger(name);
}

}  // namespace Vornel::Menu
