#pragma once

#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "gameui/menus/InformationGlossary.h"
#include "gameui/menus/PopUpMenuEditorController.h"
#include "gameui/menus/SlidingMenuBase.h"
#include "gameui/menus/SupplierUIMenu.h"

namespace Vornel::Lab {

// The older sliding lab menu, beside the menu bar: its toggle slides a panel of six menu buttons
// in and out, a press outside the slid-in panel slides it away, and each button opens one menu
// with the screen grey and the day paused, one menu at a time (a second request is ignored, where
// the bar would swap menus). At each day's end it goes off the screen and comes back shortly
// before the night is over. While the panel is in, the lab's own touches are off.
//
// The menus are held through their base, as the bar holds them; opening calls each one's own.
// With hideButtonsWithoutScreens, a button whose menu this lab does not have is left out.
class HamburgerUI : public UI::SlidingMenuBase {
public:
    HamburgerUI() = default;
    ~HamburgerUI() override = default;

    void ToggleMenu();
    void SetMenuActive(bool toOpen);
    void ClickedAway() override;

    void OpenSettingsScreen();
    void OpenSupplierScreen();
    void OpenEquipmentScreen();
    void OpenResearchProjectScreen();
    void OpenAchivementScreen();
    void OpenLabMemberScreen();
    void CloseResearchProjectScreen();
    void CloseEquipmentScreen();
    void CloseByStory() override;

    void DeactivateAllButtons();
    void ActivateAllButtons();
    void ActivateSettingButton();
    void ActivateSupplierButton();
    void ActivateEquipmentsButton();
    void ActivateResearchButton();
    void ActivateAchivementButton();
    void ActivateStaffButton();

    Engine::Ref<Engine::Button> menuButton{};
    Engine::Ref<Engine::Button> settingsButton{};
    Engine::Ref<UI::PopUpMenuEditorController> settingMenu{};
    Engine::Ref<UI::InformationGlossary> informationGlossaryMenu{};
    Engine::Ref<Engine::Button> supplierButton{};
    Engine::Ref<UI::SupplierUIMenu> supplierMenu{};
    Engine::Ref<Engine::Button> equiplmentsButton{};
    Engine::Ref<UI::PopUpMenuEditorController> equipmentMenu{};
    Engine::Ref<Engine::Button> researchProjectButton{};
    Engine::Ref<UI::PopUpMenuEditorController> researchProjectUI{};
    Engine::Ref<Engine::Button> achivementButton{};
    Engine::Ref<UI::PopUpMenuEditorController> achivementMenu{};
    Engine::Ref<Engine::Button> labMemberButton{};
    Engine::Ref<UI::PopUpMenuEditorController> labMemeberUI{};
    std::string openMenuTrigger = "onOpen";
    std::string closeMenuTrigger = "onClose";
    Engine::Ref<Engine::Animator> animator{};
    bool isHamburdgerMenuOpen = false;
    bool isPopupOpen = false;
    bool hideButtonsWithoutScreens = false;

    static inline const std::string OFF_SCREEN_TRIGGER = "offScreen";
    static inline const std::string TO_IDLE_TRIGGER = "toIdle";

    // What the staff menu does when its menu opens: set once at start-up by the staff menu, which
    // sits with the staff (a plain pointer, so never initialised later); none, nothing more.
    static inline void (*labMembersOpened)() = nullptr;

protected:
    void OnStarted() override;

private:
    // The slide itself; the one a menu's opening asks for does not wait for the cooldown.
    void Slide(bool toOpen, bool honourCooldown);
    void OpenPopup(UI::PopUpMenuEditorController* menu);
    void PauseAndGrey(bool isOpening);
    void EndOfDay();
};

}  // namespace Vornel::Lab
