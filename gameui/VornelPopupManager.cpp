/*
 * Puts the game's popups on screen through one gate. Each Show method first calls Activate, which
 * asks the library manager for the slot, and only then hands text and callbacks to the popup. When
 * Activate fails, the method returns before touching the popup, so the callbacks are dropped.
 * CloseAllPopups bypasses the gate.
 */
#include "gameui/VornelPopupManager.h"

#include "engine/core/Node.h"
#include "foundation/log/ConsoleLog.h"

namespace Vornel::UI {

using Qev::UI::PopupManager;

void VornelPopupManager::OnCreated() {
    Qev::Singleton<VornelPopupManager>::OnCreated();
    // A popup manager that already exists wins over one on this node, so requests share its single
    // slot.
    popupManager = PopupManager::Exist() ? PopupManager::instance.Get() : GetComponent<PopupManager>();
    if (AreYouSurePopup* popup = areYouSure.Get()) popup->GetNode().SetActive(false);
}

// The text in what only serves the log. A refusal by the manager itself also gives false, but
// without an error line here.
bool VornelPopupManager::Activate(Qev::UI::PopupBase* popup, const char* what) {
    PopupManager* manager = popupManager.Get();
    if (!manager) {
        Qev::ConsoleLog::PrintError(std::string("VornelPopupManager] no popup manager to show the ") + what);
        return false;
    }
    if (!popup) {
        Qev::ConsoleLog::PrintError(std::string("VornelPopupManager] has no ") + what);
        return false;
    }
    return manager->ActivatePopup(popup);
}

void VornelPopupManager::ShowAreYouSurePopup(Callback onConfirm, Callback onReject, const std::string& popUptext) {
    if (!Activate(areYouSure.Get(), "are-you-sure popup")) return;
    // Activate has already turned away an unset popup, so the arrow needs no check of its own.
    areYouSure->ShowPopup(std::move(onConfirm), std::move(onReject), popUptext);
}

void VornelPopupManager::ShowOkPopup(Callback onConfirm, const std::string& popUptext) {
    if (!Activate(areYouSure.Get(), "are-you-sure popup")) return;
    areYouSure->ShowOKPopup(std::move(onConfirm), popUptext);
}

ScorePopup* VornelPopupManager::ShowScorePopup(bool success, const std::string& description) {
    if (!Activate(popUpScore.Get(), "score popup")) return nullptr;
    popUpScore->ShowPopup(success, description);
    return popUpScore.Get();
}

DialoguePopup* VornelPopupManager::ShowDialoguePopup(const std::string& dialogueText,
                                                     const Staff::StaffMemberDataAsset* staffMember, bool allignment) {
    // The inner braces build one event in the order staff, text, alignment, which differs from the
    // parameter order; the outer braces make the one-element list.
    return ShowDialoguePopup(std::vector<DialoguePopup::DialogueEvent>{{staffMember, dialogueText, allignment}});
}

DialoguePopup* VornelPopupManager::ShowDialoguePopup(const std::vector<DialoguePopup::DialogueEvent>& dialogue) {
    if (!Activate(popUpDialogue.Get(), "dialogue popup")) return nullptr;
    popUpDialogue->ShowPopup(dialogue);
    return popUpDialogue.Get();
}

void VornelPopupManager::CloseAllPopups() {
    // The three checks are independent, so a missing manager still lets the dialogue and the score
    // close.
    if (PopupManager* manager = popupManager.Get()) manager->CloseAllPopups();
    if (DialoguePopup* popup = popUpDialogue.Get()) popup->ClosePopup();
    if (ScorePopup* popup = popUpScore.Get()) popup->ClosePopup();
}

}  // namespace Vornel::UI
