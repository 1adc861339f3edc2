/*
 * currentPopup acts as the lock: requests are refused while it refers to a popup that is active in
 * the scene, ActivatePopup sets it, and the popup's own hide releases it through SetDeactive. The
 * background block is switched in the same two methods, so it follows the lock.
 */
#include "presentation/popups/PopupManager.h"

#include "foundation/log/ConsoleLog.h"

namespace Qev::UI {

// A current popup whose node was switched off without SetDeactive does not count, so it cannot
// hold up later requests.
bool PopupManager::isPopupActive() const {
    const PopupBase* popup = currentPopup.Get();
    return popup != nullptr && popup->GetNode().IsActiveInHierarchy();
}

bool PopupManager::CanDisplayPopup() {
    if (!isPopupActive()) return true;
    ConsoleLog::Print("Popup object is already active", VerboseLevel::WARN);
    return false;
}

bool PopupManager::ActivatePopup(PopupBase* popup) {
    if (!CanDisplayPopup()) return false;
    if (!Engine::IsLive(popup)) {
        ConsoleLog::PrintError("PopupManager] asked to put up a popup that does not exist");
        return false;
    }
    currentPopup = popup;
    popup->GetNode().SetActive(true);
    if (Engine::Node* block = backgroundBlock.Get()) block->SetActive(true);
    return true;
}

void PopupManager::SetDeactive(PopupBase* basePopup) {
    // A hide from a popup that is not current is ignored, so it cannot release the lock or remove
    // the block behind another one.
    if (basePopup == nullptr || currentPopup.Get() != basePopup) return;
    currentPopup.Reset();
    if (Engine::Node* block = backgroundBlock.Get()) block->SetActive(false);
}

PopupText* PopupManager::ShowTextPopUp(const std::string& newPopUpText, const std::string& cancelText,
                                       const std::string& confirmText, bool requireUserAction) {
    // ActivatePopup repeats this test below with nothing put up in between, which is why its
    // result is not looked at there.
    if (!CanDisplayPopup()) return nullptr;
    PopupText* popup = popUpText.Get();
    if (!popup) {
        ConsoleLog::PrintError("PopupManager] has no text popup to show \"" + newPopUpText + "\"");
        return nullptr;
    }
    // Put up first, so the popup's own transition runs on an active node.
    ActivatePopup(popup);
    popup->ShowPopup(newPopUpText, cancelText, confirmText, requireUserAction);
    return popup;
}

PopupScrollViewSelect* PopupManager::ShowScrollViewSelectPopUp(
    const std::vector<PopupScrollViewSelect::ScrollViewOption>& scrollViewObjects, const std::string& popUpText,
    const std::string& cancelButtonText, bool allowCancelButton) {
    (void)cancelButtonText;
    (void)allowCancelButton;
    PopupScrollViewSelect* picker = popUpScrollSelect.Get();
    if (!picker) {
        // ActivatePopup makes this check when a picker exists; here it lets a busy manager log its
        // own warning instead of the missing picker.
        if (!CanDisplayPopup()) return nullptr;
        ConsoleLog::PrintError("PopupManager] has no list picker to show");
        return nullptr;
    }
    if (!ActivatePopup(picker)) return nullptr;
    // A failed setup has already hidden the picker and freed the manager through AbandonShowing,
    // so there is nothing to undo.
    if (!picker->ShowPopup(scrollViewObjects, popUpText)) return nullptr;
    return picker;
}

void PopupManager::CloseAllPopups() {
    if (PopupText* popup = popUpText.Get()) popup->ClosePopup();
}

}  // namespace Qev::UI
