/*
 * Runs the menu bar: a button opens its menu, after closing one that is still open, and the menu
 * pauses the day and greys the screen until it closes. OnStarted fills in menus not yet set, wires
 * the buttons and the menus' close events, then closes the menus. From then on a press goes
 * through OpenMenu, and the menu's onUIClose leads back to UnpauseAndClear. The state is spread
 * over activeMenu, isPopupOpen and currentOpenMenu, so a change to one path has to keep them in
 * step. The culture dish has no menu here and is opened through its manager.
 */
#include "shell/hud/NewHamburgerMenu.h"

#include "foundation/log/ConsoleLog.h"
#include "lab/clock/DaySimulator.h"
#include "lab/farm/ui/CultureDishSwapManager.h"
#include "gameui/BGFadeMangager.h"
#include "gameui/menus/PopUpMenuEditorController.h"
#include "shell/hud/LabUIManager.h"
#include "staff/ui/StaffMenuUI.h"
#include "shell/menu/LabSettingsMenuUI.h"
#include "gameui/menus/InformationGlossary.h"

namespace Vornel::Lab {

namespace {

constexpr NewHamburgerMenu::MenuButtons kAllButtons[] = {
    NewHamburgerMenu::MenuButtons::Settings,         NewHamburgerMenu::MenuButtons::Achievements,
    NewHamburgerMenu::MenuButtons::Suppliers,        NewHamburgerMenu::MenuButtons::LabMembers,
    NewHamburgerMenu::MenuButtons::Equipment,        NewHamburgerMenu::MenuButtons::ResearchProjects,
    NewHamburgerMenu::MenuButtons::CultureDish,      NewHamburgerMenu::MenuButtons::FreezerButton,
};
// The order the bar closes its menus in at start.
constexpr NewHamburgerMenu::MenuButtons kStartCloseOrder[] = {
    NewHamburgerMenu::MenuButtons::ResearchProjects, NewHamburgerMenu::MenuButtons::Equipment,
    NewHamburgerMenu::MenuButtons::Settings,         NewHamburgerMenu::MenuButtons::LabMembers,
    NewHamburgerMenu::MenuButtons::Achievements,     NewHamburgerMenu::MenuButtons::Suppliers,
    NewHamburgerMenu::MenuButtons::FreezerButton,
};

// The enum's value is the slot in menus, so renumbering the buttons moves their menus.
std::size_t Index(NewHamburgerMenu::MenuButtons b) { return static_cast<std::size_t>(b); }

// Holds the bar's opening flag up for the length of one opening.
class Opening {
public:
    explicit Opening(bool& flag) : flag_(flag) { flag_ = true; }
    // Clearing the flag here covers every way out of an opening, the early returns included; a
    // flag left up would block all later requests.
    ~Opening() { flag_ = false; }
    Opening(const Opening&) = delete;
    Opening& operator=(const Opening&) = delete;

private:
    bool& flag_;
};

}  // namespace

void NewHamburgerMenu::ShowSpecificButton(MenuButtons menuButton) {
    // Buttons are only switched on or off for presses, not hidden. NULL_ is not in kAllButtons, so
    // passing it turns off all of them.
    for (MenuButtons each : kAllButtons)
        if (Engine::Button* button = GetButton(each)) button->SetInteractable(each == menuButton);
}

void NewHamburgerMenu::ShowAllButtons() {
    for (MenuButtons each : kAllButtons)
        if (Engine::Button* button = GetButton(each)) button->SetInteractable(true);
}

Engine::Button* NewHamburgerMenu::GetButton(MenuButtons menuButton) const {
    switch (menuButton) {
        case MenuButtons::Settings: return settingsButton.Get();
        case MenuButtons::Achievements: return achivementButton.Get();
        case MenuButtons::Suppliers: return supplierButton.Get();
        case MenuButtons::LabMembers: return labMemberButton.Get();
        case MenuButtons::Equipment: return equipmentButton.Get();
        case MenuButtons::ResearchProjects: return researchProjectButton.Get();
        case MenuButtons::CultureDish: return cultureDishButton.Get();
        case MenuButtons::FreezerButton: return freezerButton.Get();
        case MenuButtons::NULL_: return nullptr;
    }
    return nullptr;
}

UI::PopUpMenuEditorController* NewHamburgerMenu::GetMenu(MenuButtons menuButton) const {
    switch (menuButton) {
        // A menu held in its own field goes before the one in menus, so SetMenu changes nothing
        // here for Achievements, LabMembers, FreezerButton or Settings while their field is set.
        case MenuButtons::Achievements: return achivementMenu ? achivementMenu.Get() : menus[Index(menuButton)].Get();
        case MenuButtons::LabMembers: return labMemeberUI ? labMemeberUI.Get() : menus[Index(menuButton)].Get();
        case MenuButtons::FreezerButton: return freezerMenu ? freezerMenu.Get() : menus[Index(menuButton)].Get();
        case MenuButtons::Settings: return settingMenu ? settingMenu.Get() : menus[Index(menuButton)].Get();
        case MenuButtons::Suppliers:
        case MenuButtons::Equipment:
        case MenuButtons::ResearchProjects: return menus[Index(menuButton)].Get();
        case MenuButtons::CultureDish:
        case MenuButtons::NULL_: return nullptr;
    }
    return nullptr;
}

void NewHamburgerMenu::SetMenu(MenuButtons menuButton, UI::PopUpMenuEditorController* menu) {
    if (menuButton == MenuButtons::CultureDish || menuButton == MenuButtons::NULL_) return;
    menus[Index(menuButton)] = menu;
}

void NewHamburgerMenu::OnStarted() {
    isPopupOpen = false;
    // The menus the other screens' parts put where the lab's UI canvas keeps its menus.
    auto findMenu = [this](const char* path) -> UI::PopUpMenuEditorController* {
        Engine::Node* node = GetWorld().Find(path);
        return node != nullptr ? node->GetComponent<UI::PopUpMenuEditorController>() : nullptr;
    };
    // Only empty places are looked up, so a menu set beforehand is kept. This has to come before
    // the loops below, which ask GetMenu what the lab has.
    if (!menus[Index(MenuButtons::ResearchProjects)]) menus[Index(MenuButtons::ResearchProjects)] = findMenu(kResearchMenuPath);
    if (!achivementMenu) achivementMenu = findMenu(kAchievementsMenuPath);
    if (!labMemeberUI) labMemeberUI = findMenu(kLabMembersMenuPath);
    if (!menus[Index(MenuButtons::Equipment)]) menus[Index(MenuButtons::Equipment)] = findMenu(kEquipmentMenuPath);
    // A button whose screen this lab does not have is left out of the bar; a bar left with no
    // button goes.
    bool anyShown = false;
    for (MenuButtons each : kAllButtons) {
        if (!hideButtonsWithoutScreens) break;
        Engine::Button* button = GetButton(each);
        if (button == nullptr) continue;
        const bool hasScreen = each == MenuButtons::CultureDish ? Farm::CultureDishSwapManager::Exist() : GetMenu(each) != nullptr;
        if (!hasScreen) button->GetNode().SetActive(false);
        anyShown = anyShown || hasScreen;
    }
    // With the option off the loop above stops at once and anyShown stays false, so the option is
    // tested again or the whole bar would go.
    if (hideButtonsWithoutScreens && !anyShown) GetNode().SetActive(false);
    struct Wire {
        MenuButtons which;
        void (NewHamburgerMenu::*open)();
    };
    const Wire wires[] = {{MenuButtons::CultureDish, &NewHamburgerMenu::OpenCultureDish},
                          {MenuButtons::Settings, &NewHamburgerMenu::OpenSettingsScreen},
                          {MenuButtons::Suppliers, &NewHamburgerMenu::OpenSupplierScreen},
                          {MenuButtons::Equipment, &NewHamburgerMenu::OpenEquipmentScreen},
                          {MenuButtons::ResearchProjects, &NewHamburgerMenu::OpenResearchProjectScreen},
                          {MenuButtons::Achievements, &NewHamburgerMenu::OpenAchivementScreen},
                          {MenuButtons::LabMembers, &NewHamburgerMenu::OpenLabMemberScreen},
                          {MenuButtons::FreezerButton, &NewHamburgerMenu::OpenFreezerScreen}};
    for (const Wire& wire : wires)
        if (Engine::Button* button = GetButton(wire.which)) Keep(button->onClick.Add([this, open = wire.open] { (this->*open)(); }));
    if (Farm::CultureDishSwapManager::Exist())
        Keep(Farm::CultureDishSwapManager::instance->onDishClosed.Add([this] {
            // Another menu may have been opened over the dish by now, and its entry must survive
            // the dish closing.
            if (activeMenu == MenuButtons::CultureDish) activeMenu = MenuButtons::NULL_;
        }));

    for (MenuButtons each : kAllButtons)
        if (UI::PopUpMenuEditorController* menu = GetMenu(each)) {
            // Each menu found by now reports its closing to the bar. One given to SetMenu later is
            // not hooked up by this loop.
            Keep(menu->onUIClose.Add([this] { UnpauseAndClear(); }));
            // A story closing the menu: the bar forgets it was open.
            Keep(menu->onClosedByStory.Add([this] { ClosedByStory(); }));
        }
    // Opened from the settings, which the bar still counts as open: closing the glossary ends it.
    if (informationGlossaryMenu) Keep(informationGlossaryMenu->onUIClose.Add([this] { UnpauseAndClear(); }));

    for (MenuButtons each : kStartCloseOrder)
        if (UI::PopUpMenuEditorController* menu = GetMenu(each)) menu->CloseMenu(true, true, false);
}

void NewHamburgerMenu::OpenSettingsScreen() { OpenMenu(MenuButtons::Settings); }
void NewHamburgerMenu::OpenAchivementScreen() { OpenMenu(MenuButtons::Achievements); }
void NewHamburgerMenu::OpenSupplierScreen() { OpenMenu(MenuButtons::Suppliers); }
void NewHamburgerMenu::OpenLabMemberScreen() {
    OpenMenu(MenuButtons::LabMembers);
    // OpenMenu can return without opening anything, so activeMenu is checked before the staff menu
    // is told.
    if (activeMenu == MenuButtons::LabMembers && Staff::StaffMenuUI::Exist()) Staff::StaffMenuUI::instance->OnMenuOpen();
}
void NewHamburgerMenu::OpenEquipmentScreen() { OpenMenu(MenuButtons::Equipment); }
void NewHamburgerMenu::OpenResearchProjectScreen() { OpenMenu(MenuButtons::ResearchProjects); }
void NewHamburgerMenu::OpenFreezerScreen() { OpenMenu(MenuButtons::FreezerButton); }

void NewHamburgerMenu::OpenMenu(MenuButtons which) {
    UI::PopUpMenuEditorController* menu = GetMenu(which);
    if (menu == nullptr) {
        Qev::ConsoleLog::PrintWarning("The menu bar has no menu for button " + std::to_string(static_cast<int>(which)));
        return;
    }
    // Closing the old menu or opening the new one may run listeners that ask for a menu again;
    // such a nested request is turned away here.
    if (opening_) {
        Qev::ConsoleLog::PrintWarning("The menu bar was asked for menu " + std::to_string(static_cast<int>(which)) +
                                      " while it opened another; the request is ignored");
        return;
    }
    const Opening opening(opening_);
    // The old menu goes first because its onUIClose runs UnpauseAndClear, which would undo the
    // pause and wipe activeMenu. With Settings open and Suppliers pressed, activeMenu goes from
    // Settings to NULL_ and ends as Suppliers, and the last word on the day clock is
    // PauseAndGrey's.
    if (isPopupOpen) CloseCurrentMenu();
    menu->OpenMenu();
    PauseAndGrey();
    activeMenu = which;
    currentOpenMenu = menu;
}

void NewHamburgerMenu::OpenCultureDish() {
    if (opening_) {
        Qev::ConsoleLog::PrintWarning("The menu bar was asked for the culture dish while it opened another menu; the request is ignored");
        return;
    }
    const Opening opening(opening_);
    if (isPopupOpen) CloseCurrentMenu();
    if (!Farm::CultureDishSwapManager::Exist()) {
        Qev::ConsoleLog::PrintWarning("No culture-dish screen in the lab");
        return;
    }
    // The bar itself does not pause or grey for the dish, nor set isPopupOpen or currentOpenMenu;
    // activeMenu alone records it. CloseCurrentMenu therefore has no handle on the dish and cannot
    // close it.
    Farm::CultureDishSwapManager::instance->OpenCultureUI();
    activeMenu = MenuButtons::CultureDish;
}

void NewHamburgerMenu::CloseCurrentMenu() {
    // currentOpenMenu is not emptied here or in UnpauseAndClear, so it can still name a menu that
    // has closed; callers look at isPopupOpen first.
    if (currentOpenMenu) currentOpenMenu->CloseMenu(false, false, true);
    activeMenu = MenuButtons::NULL_;
}

void NewHamburgerMenu::CloseResearchProjectScreen() {
    // ClosedByStory leaves the fade, the border and the clock alone, so the call below puts them
    // back, even when the lab has no such menu.
    if (UI::PopUpMenuEditorController* menu = GetMenu(MenuButtons::ResearchProjects)) menu->CloseMenuByStory();
    UnpauseAndClear();
}

void NewHamburgerMenu::CloseEquipmentScreen() {
    if (UI::PopUpMenuEditorController* menu = GetMenu(MenuButtons::Equipment)) menu->CloseMenuByStory();
    UnpauseAndClear();
}

void NewHamburgerMenu::PauseAndGrey() {
    isPopupOpen = true;
    if (UI::BGFadeMangager::Exist()) UI::BGFadeMangager::instance->FadeToBlack();
    if (LabUIManager::Exist()) LabUIManager::instance->MoveBorderUIOffScreen();
    if (DaySimulator::Exist()) DaySimulator::instance->Pause();
}

void NewHamburgerMenu::UnpauseAndClear() {
    isPopupOpen = false;
    if (UI::BGFadeMangager::Exist()) UI::BGFadeMangager::instance->FadeToClear();
    if (LabUIManager::Exist()) LabUIManager::instance->MoveBorderUIOnScreen();
    if (DaySimulator::Exist()) DaySimulator::instance->UnPause();
    // Cleared last: the border's on-screen event, raised above, still finds activeMenu naming the
    // closing menu, so IsMenuOpen can answer true to its listeners.
    activeMenu = MenuButtons::NULL_;
}

void NewHamburgerMenu::ClosedByStory() {
    // The story greys and pauses as it needs; the bar only forgets the menu.
    isPopupOpen = false;
    activeMenu = MenuButtons::NULL_;
    // Unlike UnpauseAndClear this also lets go of currentOpenMenu, so nothing is left for
    // CloseCurrentMenu to close.
    currentOpenMenu = nullptr;
}

}  // namespace Vornel::Lab
