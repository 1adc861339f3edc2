/*
 * Two short dialogues run on callbacks: the first step puts a popup up through the manager and
 * hangs the second step on an event which that popup raises after hiding, when the manager can
 * take another. A refused request comes back as null and ends the chain there.
 */
#include "presentation/popups/PopupExampleScript.h"

#include "presentation/popups/PopupManager.h"

namespace Qev::Example::UI {

using Qev::UI::PopupManager;
using Qev::UI::PopupScrollViewSelect;

void PopupExampleScript::DisplaySelectPopup() {
    if (!PopupManager::Exist()) return;
    std::vector<PopupScrollViewSelect::ScrollViewOption> options;
    options.reserve(scrollViewOptions.size());
    // Unset references are skipped, so the picker can get fewer options than the list has entries.
    for (const Engine::Ref<Engine::Object>& object : scrollViewOptions)
        if (object) options.push_back({object, object->GetName(), optionSprite});
    PopupScrollViewSelect* picker = PopupManager::instance->ShowScrollViewSelectPopUp(options, "List of options");
    if (picker == nullptr) return;
    selectListener_ = picker->AddButtonSelected([this] { DisplaySelectedPopup(); });
}

void PopupExampleScript::DisplaySelectedPopup() {
    if (!PopupManager::Exist()) return;
    const PopupScrollViewSelect* picker = PopupManager::instance->popUpScrollSelect.Get();
    // The picker stores the pick before it raises its event, so the caption is ready here; with no
    // picker or no pick it is empty.
    const std::string caption = picker != nullptr && picker->lastSelectedOption ? picker->lastSelectedOption->optionText : "";
    PopupManager::instance->ShowTextPopUp("You selected option: " + caption, "OK", "OK");
}

void PopupExampleScript::DisplayDefaultPopup() {
    if (!PopupManager::Exist()) return;
    Qev::UI::PopupText* popup = PopupManager::instance->ShowTextPopUp("This is a default popup", "OK", "OK");
    if (popup == nullptr) return;
    exitListener_ = popup->OnExitPopup.Add([this] { DefaultPopupWithTwoOptions(); });
}

void PopupExampleScript::DefaultPopupWithTwoOptions() {
    if (!PopupManager::Exist()) return;
    PopupManager::instance->ShowTextPopUp("This is a default popup with two options", "Yes", "No", true);
}

}  // namespace Qev::Example::UI
