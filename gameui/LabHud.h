#pragma once

#include "base/LiveInstance.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"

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
    // The differentiation result screen, which puts itself here.
    virtual Engine::Ref<Station::DifferentiationUI>& DifferentiationScreen() = 0;
    // The research-paper screen, which puts itself here too.
    virtual Engine::Ref<Station::ResearchPaperUI>& ResearchPaperScreen() = 0;

protected:
    ~LabHud() = default;
};

}  // namespace Vornel::Lab
