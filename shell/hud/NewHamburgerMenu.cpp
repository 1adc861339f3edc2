#include "shell/hud/NewHamburgerMenu.h"

#include "presentation/gameui/menus/PopUpMenuEditorController.h"

namespace Vornel::Lab {

namespace {

constexpr NewHamburgerMenu::MenuButtons kAllButtons[] = {
    NewHamburgerMenu::MenuButtons::Settings,         NewHamburgerMenu::MenuButtons::Achievements,
    NewHamburgerMenu::MenuButtons::Suppliers,        NewHamburgerMenu::MenuButtons::LabMembers,
    NewHamburgerMenu::MenuButtons::Equipment,        NewHamburgerMenu::MenuButtons::ResearchProjects,
    NewHamburgerMenu::MenuButtons::CultureDish,      NewHamburgerMenu::MenuButtons::FreezerButton,
};

}  // namespace

void NewHamburgerMenu::ShowSpecificButton(MenuButtons menuButton) {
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

void NewHamburgerMenu::OpenSettingsScreen() {}
void NewHamburgerMenu::OpenAchivementScreen() {}
void NewHamburgerMenu::OpenSupplierScreen() {}
void NewHamburgerMenu::OpenLabMemberScreen() {}
void NewHamburgerMenu::OpenEquipmentScreen() {}
void NewHamburgerMenu::OpenResearchProjectScreen() {}
void NewHamburgerMenu::OpenCultureDish() {}
void NewHamburgerMenu::OpenFreezerScreen() {}

void NewHamburgerMenu::CloseCurrentMenu() {
    if (currentOpenMenu) currentOpenMenu->CloseMenu(false, false, true);
    activeMenu = MenuButtons::NULL_;
}

void NewHamburgerMenu::CloseResearchProjectScreen() {
    activeMenu = MenuButtons::NULL_;
    isPopupOpen = false;
}

void NewHamburgerMenu::CloseEquipmentScreen() {
    activeMenu = MenuButtons::NULL_;
    isPopupOpen = false;
}

}  // namespace Vornel::Lab
