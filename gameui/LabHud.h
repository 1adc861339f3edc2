#pragma once

#include <functional>

#include "base/LiveInstance.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "gameui/menus/MenuButtons.h"

namespace Vornel::UI {
class PopUpMenuEditorController;
}

namespace Vornel::Lab {

class NewHamburgerMenu;
namespace Station {
class DifferentiationUI;
class ResearchPaperUI;
}  // namespace Station

// The lab HUD's hub as the lab, the research projects, the stories and the tutorial reach it: they
// sit below the shell, whose LabUIManager is this while it exists.
class LabHud : public LiveInstance<LabHud> {
public:
    // Both do nothing in tutorial mode.
    virtual void MoveBorderUIOffScreen() = 0;
    virtual void MoveBorderUIOnScreen() = 0;
    virtual void SetUpTutorialUI() = 0;
    virtual void EndTutorialUI() = 0;
    virtual bool IsBorderOnScreen() const = 0;
    // Each time the border comes back on screen, and each time it goes.
    virtual Engine::Event<>& BorderCameOnScreen() = 0;
    virtual Engine::Event<>& BorderWentOffScreen() = 0;
    // The menu bar; none before the HUD has it.
    virtual NewHamburgerMenu* MenuBar() const = 0;
    // Whether one of the menu bar's menus is open.
    virtual bool IsMenuOpen() const = 0;
    // The tutorial's reveal of one menu button: only it interactable, the bar shown; with
    // showTapTutorial the pointing hand taps it, and the first click stops the hand and runs
    // onButtonClicked.
    virtual void ShowMenuButton(MenuButtons buttonToShow, bool showTapTutorial, std::function<void()> onButtonClicked) = 0;
    // Only that button interactable (none for NULL_), or all of them.
    virtual void ShowSpecificMenuButton(MenuButtons menuButton) = 0;
    virtual void ShowAllMenuButtons() = 0;
    // The menu a button opens; none for the culture dish, NULL_ and menus this lab has not.
    virtual UI::PopUpMenuEditorController* Menu(MenuButtons menuButton) const = 0;
    // The border back on screen even in tutorial mode, for what the tutorial points at there.
    virtual void BringBorderOnScreen() = 0;
    // The differentiation result screen, which puts itself here.
    virtual Engine::Ref<Station::DifferentiationUI>& DifferentiationScreen() = 0;
    // The research-paper screen, which puts itself here too.
    virtual Engine::Ref<Station::ResearchPaperUI>& ResearchPaperScreen() = 0;

protected:
    ~LabHud() = default;
};

}  // namespace Vornel::Lab
