/*
 * Showing and hiding go through the transition when there is one, else through the node's active
 * flag. Each way of hiding drops the exit listeners and hands the popup back to the manager, if
 * one exists.
 */
#include "presentation/popups/PopupBase.h"

#include <utility>

#include "engine/core/Node.h"
#include "presentation/popups/PopupManager.h"

namespace Qev::UI {

void PopupBase::TransitionPopup(bool enabled) {
    popupOpen = enabled;
    if (enabled) {
        if (BaseTransition* t = transition.Get())
            t->Enter();
        else
            GetNode().SetActive(true);
        return;
    }
    if (BaseTransition* t = transition.Get())
        t->Exit(true);
    else
        GetNode().SetActive(false);
    OnExitPopup.Clear();
    if (PopupManager::Exist()) PopupManager::instance->SetDeactive(this);
}

void PopupBase::ClosePopup() {
    // Taken before the hide, which drops whatever is still listening.
    Engine::Event<> listeners = std::move(OnExitPopup);
    // Puts the member in a known empty state after the move.
    OnExitPopup = Engine::Event<>{};
    popupOpen = false;
    TransitionPopup(false);
    // Raised last, when the manager is already free, so a listener can put up the next popup at
    // once.
    listeners.RaiseAndClear();
}

void PopupBase::AbandonShowing() {
    popupOpen = false;
    GetNode().SetActive(false);
    OnExitPopup.Clear();
    if (PopupManager::Exist()) PopupManager::instance->SetDeactive(this);
}

}  // namespace Qev::UI
