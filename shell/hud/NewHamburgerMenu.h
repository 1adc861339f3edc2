#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "gameui/menus/MenuButtons.h"

namespace Vornel::UI {
class PopUpMenuEditorController;
class SupplierUIMenu;
class InformationGlossary;
}  // namespace Vornel::UI
namespace Vornel::Lab::Equipment {
class EquipmentPopupUI;
}
namespace Vornel::Lab::ResearchProjects {
class ResearchProjectUI;
}

namespace Vornel::Lab {

class LabSettingsMenuUI;

// The lab's menu bar: eight buttons, each opening one menu, one menu open at a time. While a menu
// is open the screen is grey, the border HUD is off and the day clock waits; dilemmas, the main
// story and the out-of-energy story read ActiveMenu and hold back while any menu is open. A menu
// closed by a story (or the day's end) tells the bar through its onClosedByStory.
//
// The bar opens every menu through its base, PopUpMenuEditorController: the menus of kinds of
// their own (settings, suppliers, equipment, research) are reached through the base handle in
// menus[], which the scene fills for the menus this build has. With hideButtonsWithoutScreens a
// button without a screen in this lab is hidden at start, and the bar closes up around it.
class NewHamburgerMenu : public Engine::Component {
public:
    using MenuButtons = Lab::MenuButtons;

    // Where the research-project menu is looked for when the scene gave the bar none.
    static constexpr const char* kResearchMenuPath = "GameUICanvas/Menus/ResearchProjectMenu";
    // And the equipment shop.
    static constexpr const char* kEquipmentMenuPath = "GameUICanvas/Menus/EquipmentMenu";
    static constexpr const char* kAchievementsMenuPath = "GameUICanvas/Menus/AchievementsMenu";
    static constexpr const char* kLabMembersMenuPath = "GameUICanvas/Menus/StaffMenu";

    NewHamburgerMenu() = default;
    ~NewHamburgerMenu() override = default;

    MenuButtons ActiveMenu() const { return activeMenu; }

    // Only that button interactable; NULL_ leaves all eight off.
    void ShowSpecificButton(MenuButtons menuButton);
    void ShowAllButtons();
    // None for NULL_.
    Engine::Button* GetButton(MenuButtons menuButton) const;

    void OpenSettingsScreen();
    void OpenAchivementScreen();
    void OpenSupplierScreen();
    void OpenLabMemberScreen();
    void OpenEquipmentScreen();
    void OpenResearchProjectScreen();
    void OpenCultureDish();
    void OpenFreezerScreen();
    // The menu a button opens, through its base; none for the culture dish, NULL_ and menus the
    // scene did not give.
    UI::PopUpMenuEditorController* GetMenu(MenuButtons menuButton) const;
    // Gives the bar the menu of a button (used for the menus whose own kind the bar does not name).
    void SetMenu(MenuButtons menuButton, UI::PopUpMenuEditorController* menu);

    // Closes the open menu for the next one: its close animation only, the screen stays grey.
    void CloseCurrentMenu();
    // Close as a story does, then put the lab back as any closing does: clock running, no grey.
    void CloseResearchProjectScreen();
    void CloseEquipmentScreen();

    Engine::Ref<Engine::Button> settingsButton{};
    Engine::Ref<LabSettingsMenuUI> settingMenu{};
    Engine::Ref<Engine::Button> achivementButton{};
    Engine::Ref<UI::PopUpMenuEditorController> achivementMenu{};
    Engine::Ref<Engine::Button> supplierButton{};
    Engine::Ref<UI::SupplierUIMenu> supplierMenu{};
    Engine::Ref<Engine::Button> labMemberButton{};
    Engine::Ref<UI::PopUpMenuEditorController> labMemeberUI{};
    Engine::Ref<Engine::Button> equipmentButton{};
    Engine::Ref<Equipment::EquipmentPopupUI> equipmentMenu{};
    Engine::Ref<Engine::Button> researchProjectButton{};
    Engine::Ref<ResearchProjects::ResearchProjectUI> researchProjectUI{};
    Engine::Ref<Engine::Button> cultureDishButton{};
    Engine::Ref<Engine::Button> freezerButton{};
    Engine::Ref<UI::PopUpMenuEditorController> freezerMenu{};
    Engine::Ref<UI::InformationGlossary> informationGlossaryMenu{};
    bool isPopupOpen = false;
    MenuButtons activeMenu = MenuButtons::NULL_;
    Engine::Ref<UI::PopUpMenuEditorController> currentOpenMenu{};
    // The lab's bar leaves out, at start, each button whose screen the lab does not have.
    bool hideButtonsWithoutScreens = false;
    // Every menu of the bar as its base, by MenuButtons value (the culture dish and NULL_ stay none).
    Engine::Ref<UI::PopUpMenuEditorController> menus[8]{};

protected:
    void OnStarted() override;

private:
    void OpenMenu(MenuButtons which);
    void PauseAndGrey();
    void UnpauseAndClear();
    void ClosedByStory();

    // Set while a menu opens: what the opening sets off (the border leaving, the tabs closing) may
    // not open a menu in turn.
    bool opening_ = false;
};

}  // namespace Vornel::Lab
