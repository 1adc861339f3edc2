/*
 * Runs the sliding menu and the full-screen menus opened from its buttons, allowing one of those
 * at a time. A button leads to OpenPopup, which opens the menu and calls PauseAndGrey(true) to
 * fade the background, slide the panel shut and pause the day; the menu's onUIClose leads to
 * PauseAndGrey(false), which reverses the fade, border and pause. isPopupOpen is the lock between
 * them, and isHamburdgerMenuOpen tracks the panel itself.
 */
#include "shell/hud/HamburgerUI.h"

#include "foundation/log/ConsoleLog.h"
#include "foundation/util/SceneBehaviourExtensions.h"
#include "gameui/BGFadeMangager.h"
#include "lab/clock/DaySimulator.h"
#include "shell/hud/LabUIManager.h"

namespace Vornel::Lab {

void HamburgerUI::OnStarted() {
    AUICloseIfNotSelected::OnStarted();
    isHamburdgerMenuOpen = false;
    isPopupOpen = false;

    struct Entry {
        Engine::Ref<Engine::Button>* button;
        UI::PopUpMenuEditorController* menu;
        void (HamburgerUI::*open)();
    };
    // Pairs each button with its menu and opener, so the loop below treats them alike. The button
    // is held by pointer to its reference, while the menu is read once, here.
    const Entry entries[] = {
        {&settingsButton, settingMenu.Get(), &HamburgerUI::OpenSettingsScreen},
        {&supplierButton, supplierMenu.Get(), &HamburgerUI::OpenSupplierScreen},
        {&equiplmentsButton, equipmentMenu.Get(), &HamburgerUI::OpenEquipmentScreen},
        {&researchProjectButton, researchProjectUI.Get(), &HamburgerUI::OpenResearchProjectScreen},
        {&achivementButton, achivementMenu.Get(), &HamburgerUI::OpenAchivementScreen},
        {&labMemberButton, labMemeberUI.Get(), &HamburgerUI::OpenLabMemberScreen},
    };
    for (const Entry& entry : entries) {
        Engine::Button* button = entry.button->Get();
        if (button == nullptr) continue;
        // Without the hide option, a button with no menu stays visible and still gets its handler;
        // the opener then finds a null menu and does nothing.
        if (hideButtonsWithoutScreens && entry.menu == nullptr) {
            button->GetNode().SetActive(false);
            continue;
        }
        // The opener is copied into the handler because the table is gone once OnStarted returns.
        Keep(button->onClick.Add([this, open = entry.open] { (this->*open)(); }));
    }

    // In the order they are closed at start.
    UI::PopUpMenuEditorController* const menus[] = {researchProjectUI.Get(), equipmentMenu.Get(), settingMenu.Get(),
                                                     labMemeberUI.Get(),      achivementMenu.Get(), supplierMenu.Get()};
    for (UI::PopUpMenuEditorController* menu : menus) {
        if (menu == nullptr) continue;
        // This is what releases isPopupOpen after a menu closes; without it no other menu could be
        // opened from here.
        Keep(menu->onUIClose.Add([this] { PauseAndGrey(false); }));
        menu->HamburgerUI(this);
    }
    // The glossary has no button in the table above, but its closing restores the screen in the
    // same way.
    if (informationGlossaryMenu) Keep(informationGlossaryMenu->onUIClose.Add([this] { PauseAndGrey(false); }));

    animator = GetComponent<Engine::Animator>();
    if (animator) {
        // Clears requests left on the animator, so the panel does not move before the first press.
        animator->ResetTrigger(openMenuTrigger);
        animator->ResetTrigger(closeMenuTrigger);
    }
    if (menuButton) Keep(menuButton->onClick.Add([this] { ToggleMenu(); }));

    // Matches menus by index, so a change in the order of one needs the same change in the other.
    const char* names[] = {"research", "equipment", "settings", "lab member", "achievement", "supplier"};
    for (std::size_t i = 0; i < std::size(menus); ++i) {
        if (menus[i] == nullptr) {
            // This lab does without it: its button has been left out.
            if (hideButtonsWithoutScreens) continue;
            Qev::ConsoleLog::PrintError("not all menu's have been hocked up");
            Qev::ConsoleLog::PrintError(std::string("The sliding menu has no ") + names[i] +
                                        " menu; the menus after it were not closed at start");
            break;
        }
        menus[i]->CloseMenu(true, true, false);
    }

    if (DaySimulator::Exist()) Keep(DaySimulator::instance->onEndOfDay.Add([this] { EndOfDay(); }));
}

// Moves the menu off screen for the night and brings it back half a second before the night's
// length is up: a night of 10 seconds gives a delay of 9.5.
void HamburgerUI::EndOfDay() {
    if (animator) animator->SetTrigger(OFF_SCREEN_TRIGGER);
    const float night = DaySimulator::Exist() ? DaySimulator::instance->lengthOfNight : 0.0f;
    Qev::SceneBehaviourExtensions::Invoke(
        this,
        [this] {
            if (animator) animator->SetTrigger(TO_IDLE_TRIGGER);
        },
        night - 0.5f);
}

void HamburgerUI::ToggleMenu() { SetMenuActive(!isHamburdgerMenuOpen); }

void HamburgerUI::SetMenuActive(bool toOpen) { Slide(toOpen, true); }

// The menu button's path honours the cooldown. PauseAndGrey does not, because a menu opened right
// after a press would otherwise leave the panel open beneath it. The cooldown restarts after both
// kinds of slide.
void HamburgerUI::Slide(bool toOpen, bool honourCooldown) {
    if (honourCooldown && isButtonCooldown) {
        Qev::ConsoleLog::Print("Button still within cooldown", Qev::VerboseLevel::DEBUG);
        return;
    }
    if (toOpen) {
        // Touches on the lab are held off while the panel is out, and the closing branch decides
        // whether to give them back.
        if (UI::BGFadeMangager::Exist()) UI::BGFadeMangager::instance->DisableTapSense();
        if (animator) {
            animator->SetTrigger(openMenuTrigger);
            animator->ResetTrigger(closeMenuTrigger);
        }
        isHamburdgerMenuOpen = true;
    } else {
        if (animator) {
            animator->SetTrigger(closeMenuTrigger);
            animator->ResetTrigger(openMenuTrigger);
        }
        isHamburdgerMenuOpen = false;
        // Touches on the lab come back with the panel gone, unless a menu holds the screen.
        if (!isPopupOpen && UI::BGFadeMangager::Exist()) UI::BGFadeMangager::instance->EnableTapSense();
    }
    CooldownButton();
}

void HamburgerUI::ClickedAway() {
    // With the panel shut there is nothing to close, and enabling touches here could release them
    // while a menu holds the screen.
    if (!isHamburdgerMenuOpen) return;
    SetMenuActive(false);
    if (UI::BGFadeMangager::Exist()) UI::BGFadeMangager::instance->EnableTapSense();
}

void HamburgerUI::OpenSettingsScreen() { OpenPopup(settingMenu.Get()); }
void HamburgerUI::OpenSupplierScreen() { OpenPopup(supplierMenu.Get()); }
void HamburgerUI::OpenEquipmentScreen() { OpenPopup(equipmentMenu.Get()); }
void HamburgerUI::OpenResearchProjectScreen() { OpenPopup(researchProjectUI.Get()); }
void HamburgerUI::OpenAchivementScreen() { OpenPopup(achivementMenu.Get()); }

// Follows OpenPopup's steps but does not use it, because the optional labMembersOpened callback
// has to run between opening the menu and pausing.
void HamburgerUI::OpenLabMemberScreen() {
    if (isPopupOpen || !labMemeberUI) return;
    labMemeberUI->OpenMenu();
    if (labMembersOpened != nullptr) labMembersOpened();
    PauseAndGrey(true);
}

// A second request is ignored while a menu is open, so pauses and fades from this path do not
// stack.
void HamburgerUI::OpenPopup(UI::PopUpMenuEditorController* menu) {
    if (isPopupOpen || menu == nullptr) return;
    menu->OpenMenu();
    PauseAndGrey(true);
}

// Releases the lock even when there is no menu to close. This method does not itself call
// PauseAndGrey, so the fade, the border and the day's pause are not handled here.
void HamburgerUI::CloseResearchProjectScreen() {
    if (researchProjectUI) researchProjectUI->CloseMenuByStory();
    isPopupOpen = false;
}

void HamburgerUI::CloseEquipmentScreen() {
    if (equipmentMenu) equipmentMenu->CloseMenuByStory();
    isPopupOpen = false;
}

// For a menu that is closed elsewhere: it only frees the lock so that another can open.
void HamburgerUI::CloseByStory() { isPopupOpen = false; }

void HamburgerUI::PauseAndGrey(bool isOpening) {
    // Has to be set before Slide runs. Slide reads it when the panel closes, and with the old
    // value it would give touches back to the lab under the opening menu.
    isPopupOpen = isOpening;
    if (UI::BGFadeMangager::Exist()) {
        if (isOpening)
            UI::BGFadeMangager::instance->FadeToBlack();
        else
            UI::BGFadeMangager::instance->FadeToClear();
    }
    if (isOpening) {
        Slide(false, false);
        if (LabUIManager::Exist()) LabUIManager::instance->MoveBorderUIOffScreen();
        if (DaySimulator::Exist()) DaySimulator::instance->Pause();
    } else {
        if (LabUIManager::Exist()) LabUIManager::instance->MoveBorderUIOnScreen();
        if (DaySimulator::Exist()) DaySimulator::instance->UnPause();
    }
}

namespace {
// Skips missing buttons, so the methods below work in a lab that has only some of them.
void SetInteractable(const Engine::Ref<Engine::Button>& button, bool on) {
    if (button) button->SetInteractable(on);
}
}  // namespace

// Covers the six entries inside the panel; menuButton is left as it is, so the panel can still be
// opened and closed.
void HamburgerUI::DeactivateAllButtons() {
    for (auto* b : {&settingsButton, &supplierButton, &equiplmentsButton, &researchProjectButton, &achivementButton, &labMemberButton})
        SetInteractable(*b, false);
}

void HamburgerUI::ActivateAllButtons() {
    for (auto* b : {&settingsButton, &supplierButton, &equiplmentsButton, &researchProjectButton, &achivementButton, &labMemberButton})
        SetInteractable(*b, true);
}

// This and the five methods after it enable one entry each, so a caller can use
// DeactivateAllButtons and then bring entries back one by one.
void HamburgerUI::ActivateSettingButton() { SetInteractable(settingsButton, true); }
void HamburgerUI::ActivateSupplierButton() { SetInteractable(supplierButton, true); }
void HamburgerUI::ActivateEquipmentsButton() { SetInteractable(equiplmentsButton, true); }
void HamburgerUI::ActivateResearchButton() { SetInteractable(researchProjectButton, true); }
void HamburgerUI::ActivateAchivementButton() { SetInteractable(achivementButton, true); }
void HamburgerUI::ActivateStaffButton() { SetInteractable(labMemberButton, true); }

}  // namespace Vornel::Lab
