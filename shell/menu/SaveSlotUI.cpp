/*
 * Draws one save slot and carries out its taps. The button has two faces, the slot itself and the
 * delete question, and ShowFace activates one while it deactivates the other. The labels do not
 * follow the record by themselves, so SetTitleText has to run again after a change, as DeleteSave
 * does.
 */
#include "shell/menu/SaveSlotUI.h"

#include <fmt/format.h>

#include "foundation/log/ConsoleLog.h"
#include "shell/menu/MainMenuController.h"
#include "shell/scenes/SceneManager.h"

namespace Vornel::Menu {

using Qev::ConsoleLog;
using SceneManagement::SceneManager;

void SaveSlotUI::OnStarted() {
    SetTitleText();
    ShowFace(false);
}

std::string SaveSlotUI::DateText(Qev::SaveLoad::SaveSlotData& record) {
    const auto date = record.lastModified.Get();
    return fmt::format("{}/{}/{}", date.Day(), date.Month(), date.Year());
}

void SaveSlotUI::SetTitleText() {
    if (!slotData) {
        ConsoleLog::PrintError("Save slot button " + GetNode().Path() + " has no slot record");
        if (deleteSaveBtn) deleteSaveBtn->SetInteractable(false);
        return;
    }
    // Tested before the slot's contents, so debug mode gives a full and an empty slot the same
    // title and leaves the date line as it was.
    if (saveLoadManager && saveLoadManager->isDebugMode) {
        if (deleteSaveBtn) deleteSaveBtn->SetInteractable(false);
        if (saveTitleText) saveTitleText->SetText("DEBUG");
        return;
    }
    // A slot that was never played still carries the record's default title: it is not a lab yet.
    if (saveTitleText) saveTitleText->SetText(slotData->isEmpty ? std::string(EMPTY_TITLE) : slotData->SaveTitle());
    // Nothing to delete in an empty slot, so no bin to press.
    if (deleteSaveBtn) deleteSaveBtn->GetNode().SetActive(!slotData->isEmpty);
    if (slotData->isEmpty) {
        if (saveDateText) saveDateText->SetText("Empty");
        if (deleteSaveBtn) deleteSaveBtn->SetInteractable(false);
        return;
    }
    if (saveDateText) saveDateText->SetText(DateText(*slotData));
    if (deleteSaveBtn) deleteSaveBtn->SetInteractable(true);
}

void SaveSlotUI::OpenSave() {
    if (!SceneManager::Exist()) {
        ConsoleLog::PrintError("No scene manager to open save slot " + GetNode().Path() + " with");
        return;
    }
    if (SceneManager::instance->IsLoading()) return;
    if (!slotData || !saveLoadManager || !menuController) {
        ConsoleLog::PrintError("Save slot button " + GetNode().Path() + " is missing its slot record, save manager or menu");
        return;
    }
    // Comes first because MainMenuController::LoadGame asks the save manager for its current slot
    // and does not take this record.
    saveLoadManager->LoadGame(slotData->slotNumber);
    // Copied before the flag is cleared. For an unused slot wasEmpty is true while the record now
    // says false; without the copy the controller would take it for a game in progress and skip
    // both the reset and character creation.
    const bool wasEmpty = slotData->isEmpty;
    slotData->isEmpty = false;
    slotData->SaveObj();
    menuController->LoadGame(wasEmpty);
}

void SaveSlotUI::RequestToDelete() { ShowFace(true); }

void SaveSlotUI::CancleDeleteSave() { ShowFace(false); }

void SaveSlotUI::DeleteSave() {
    if (slotData && saveLoadManager) {
        saveLoadManager->ClearSaveSlot(slotData->slotNumber);
        // The record held here is marked as well, so the redraw below shows the slot as empty.
        slotData->isEmpty = true;
    }
    SetTitleText();
    ShowFace(false);
}

void SaveSlotUI::ShowFace(bool deleting) {
    if (saveGameContainer) saveGameContainer->SetActive(!deleting);
    if (clearGameContainer) clearGameContainer->SetActive(deleting);
}

}  // namespace Vornel::Menu
