#pragma once

#include <functional>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Event.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "engine/physics/Layers.h"
#include "engine/ui/Canvas.h"
#include "foundation/singleton/Singleton.h"
#include "gameui/LabHud.h"
#include "shell/hud/NewHamburgerMenu.h"

namespace Vornel::UI {
class StaffSelectUI;
}
namespace Vornel::Lab::Station {
class DifferentiationUI;
class ResearchPaperUI;
}  // namespace Vornel::Lab::Station

namespace Vornel::Lab {

class LabStatsUI;
class FreezerUI;
class GrantAndRepUI;
class ClockUI;

// The lab HUD's one root: it holds the panels and the station popups so that anyone can reach
// them, and moves the border HUD off the screen while a menu, story, dilemma or career upgrade has
// the screen and back after. In tutorial mode the border stays where the tutorial put it and the
// menu buttons are revealed one at a time.
//
// Touches on scene objects of the relay's layers reach them as the messages "OnPointerDown" when
// the finger lands and "OnPointerUp" when it lifts; the lift goes to the object that was pressed,
// wherever the finger is then.
class LabUIManager : public Qev::Singleton<LabUIManager>, public LabHud {
public:
    using Callback = std::function<void()>;

    LabUIManager() = default;
    ~LabUIManager() override = default;

    // Both do nothing in tutorial mode.
    void MoveBorderUIOffScreen() override;
    void MoveBorderUIOnScreen() override;
    void SetUpTutorialUI() override;
    void EndTutorialUI() override;
    Engine::Event<>& BorderCameOnScreen() override { return surroundUIOnScreen; }
    Engine::Event<>& BorderWentOffScreen() override { return surroundUIOffScreen; }
    NewHamburgerMenu* MenuBar() const override { return hamburgerUI.Get(); }
    bool IsMenuOpen() const override;
    Engine::Ref<Station::DifferentiationUI>& DifferentiationScreen() override { return differentiationUI; }
    Engine::Ref<Station::ResearchPaperUI>& ResearchPaperScreen() override { return researchPaperUI; }
    // Reveals one menu button; with showTapTutorial the pointing hand taps it, and the first click
    // stops the hand and runs onButtonClicked.
    void ShowMenuButton(NewHamburgerMenu::MenuButtons buttonToShow, bool showTapTutorial, Callback onButtonClicked) override;
    void ShowSpecificMenuButton(MenuButtons menuButton) override;
    void ShowMenuButtons();
    void ShowAllMenuButtons() override;
    UI::PopUpMenuEditorController* Menu(MenuButtons menuButton) const override;
    void BringBorderOnScreen() override;

    Engine::Ref<Station::DifferentiationUI> differentiationUI{};
    Engine::Ref<UI::StaffSelectUI> staffSelectionUI{};
    Engine::Ref<Station::ResearchPaperUI> researchPaperUI{};
    Engine::Ref<Engine::Node> externalUIHolder{};
    Engine::Ref<NewHamburgerMenu> hamburgerUI{};
    Engine::Ref<LabStatsUI> labStatsUI{};
    Engine::Ref<FreezerUI> freezerUI{};
    Engine::Ref<GrantAndRepUI> grantAndRepUI{};
    Engine::Ref<ClockUI> clockUI{};
    Engine::Ref<Engine::Canvas> canvas{};
    Engine::Ref<NewHamburgerMenu> menuButtons{};
    bool isInTutorial = false;
    Engine::Ref<Engine::Animator> surroundUIAnimator{};
    // Each time the border comes back on screen, and each time it goes (a story, the tutorial's start):
    // what else stands over the lab (the project tabs) goes and comes with it.
    Engine::Event<> surroundUIOnScreen{};
    Engine::Event<> surroundUIOffScreen{};
    bool IsBorderOnScreen() const override { return borderOnScreen_; }
    Engine::LayerMask pointerDownUpLayerMask = 0;

    // The messages the relay sends.
    static constexpr const char* kPointerDown = "OnPointerDown";
    static constexpr const char* kPointerUp = "OnPointerUp";

protected:
    void OnCreated() override;
    void OnFrame() override;

private:
    struct Press {
        int fingerId = 0;
        Engine::Ref<Engine::Node> node{};
    };
    void TriggerBorder(const char* trigger);
    void BorderOnScreen(bool onScreen);
    void RelayTouches();
    Engine::Node* HitUnder(glm::vec2 windowPoint) const;

    // Kept between frames: a slot per finger down on a relay object.
    std::vector<Press> presses_{};
    bool borderOnScreen_ = true;
};

}  // namespace Vornel::Lab
