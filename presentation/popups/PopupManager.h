#pragma once

#include <string>
#include <vector>

#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "foundation/singleton/Singleton.h"
#include "presentation/popups/PopupBase.h"
#include "presentation/popups/PopupScrollViewSelect.h"
#include "presentation/popups/PopupText.h"

namespace Qev::UI {

// The scene's modal popups, one at a time: a popup is put up through ActivatePopup, which shows
// its node and a full-screen block behind it, and the manager is free again as soon as that popup
// hides itself. There is no queue: a request while a popup is up is refused, logged, and gets
// nothing back. It also owns two ready-made popups, a text message and a list picker.
class PopupManager : public Singleton<PopupManager> {
public:
    PopupManager() = default;
    ~PopupManager() override = default;

    // A popup is current and its node is active in the scene.
    bool isPopupActive() const;

    // True when no popup is up; otherwise warns "Popup object is already active".
    virtual bool CanDisplayPopup();
    // Makes the popup the current one and shows its node and the block; false when refused.
    bool ActivatePopup(PopupBase* popup);
    // Frees the manager when the popup is the current one.
    void SetDeactive(PopupBase* basePopup);

    // The text popup, or none when refused. The confirm button shows only with requireUserAction.
    PopupText* ShowTextPopUp(const std::string& newPopUpText, const std::string& cancelText = "OK",
                             const std::string& confirmText = "OK", bool requireUserAction = false);
    // The list picker with one button per option, or none when refused or when it could not be set
    // up. The cancel text and flag are accepted and not used.
    PopupScrollViewSelect* ShowScrollViewSelectPopUp(const std::vector<PopupScrollViewSelect::ScrollViewOption>& scrollViewObjects,
                                                     const std::string& popUpText = "",
                                                     const std::string& cancelButtonText = "",
                                                     bool allowCancelButton = false);
    // Closes the text popup only.
    virtual void CloseAllPopups();

    Engine::Ref<PopupText> popUpText{};
    Engine::Ref<PopupScrollViewSelect> popUpScrollSelect{};
    Engine::Ref<Engine::Node> backgroundBlock{};
    Engine::Ref<PopupBase> currentPopup{};
};

}  // namespace Qev::UI
