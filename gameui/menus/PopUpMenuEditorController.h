#pragma once

#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "lab/actions/GeneratedAction.h"

namespace Vornel::UI {

class SlidingMenuBase;

// Every full-screen menu of the lab: up to three tab pages, an open and a close animation, an
// invisible button that closes it, and a generated action through which stories and the day's end
// close it. The menu's node is active while it is shown; the pages are children the tabs switch.
// Opening greys the screen (which pauses the day) and plays "OpenMenu"; closing plays "ClosedMenu",
// whose clip hides the node at its end, and fades back unless another menu is opening. A menu with
// no animator, or one without a close clip, hides at once. A close asked for while the tutorial
// locks the menus does nothing at all.
class PopUpMenuEditorController : public Engine::Component {
public:
    PopUpMenuEditorController() = default;
    ~PopUpMenuEditorController() override = default;

    // The animator as set, else the one on the menu's own node; logs when there is none.
    Engine::Animator* Anim();
    // The older sliding menu that owns this one; told when a story closes the menu.
    void HamburgerUI(SlidingMenuBase* value);

    void OnCreated() override;
    virtual void OpenMenu();
    // Closes without the player's notice: no close callbacks, no fade back, and the tutorial's lock
    // does not hold.
    virtual void CloseMenuByStory();
    virtual void CloseMenu();
    virtual void CloseMenu(bool force, bool fadeBackground = true, bool isOpeningNewMenu = false);

    void TabOnePressed();
    void TabTwoPressed();
    void TabThreePressed();
    void TabOneInteractable(bool isInteractable);
    void TabTwoInteractable(bool isInteractable);
    void TabThreeInteractable(bool isInteractable);

    Engine::Ref<Engine::Animator> animator{};
    Engine::Ref<SlidingMenuBase> hamburgerUI{};
    Engine::Ref<Engine::Button> hiddenCloseButton{};
    Engine::Ref<GeneratedAction> closeMenuAction{};
    Engine::Color page_OneColor = Engine::Color::White();
    Engine::Color page_TwoColor = Engine::Color::White();
    Engine::Color page_ThreeColor = Engine::Color::White();
    Engine::Ref<Engine::Node> title{};
    // Holds the UI image the open page's colour tints.
    Engine::Ref<Engine::Node> bg_Highlights{};
    Engine::Ref<Engine::Node> tab_1{};
    Engine::Ref<Engine::Node> tab_2{};
    Engine::Ref<Engine::Node> tab_3{};
    Engine::Ref<Engine::Node> page_1{};
    Engine::Ref<Engine::Node> page_2{};
    Engine::Ref<Engine::Node> page_3{};

    Engine::Event<> onUIClose{};
    Engine::Event<> onUIOpen{};
    // A story closed the menu; the menu bar keeps track of the open menu through it.
    Engine::Event<> onClosedByStory{};
    Engine::Event<> onOpenTabOne{};
    Engine::Event<> onOpenTabTwo{};
    Engine::Event<> onOpenTabThree{};

    // Whether the tutorial locks the menus: set once at start-up by the tutorial, which sits above
    // the menus (a plain pointer, so never initialised later); none, nothing is locked.
    static inline bool (*lockedByTutorial)() = nullptr;

    static inline const std::string OPEN_TRIGGER = "OpenMenu";
    static inline const std::string CLOSE_TRIGGER = "ClosedMenu";

protected:
    // Only while the menu is shown.
    void PlayCloseAnimation();

private:
    // The animator will take the menu away on "ClosedMenu": it has a close state with a clip.
    static bool HasCloseClip(const Engine::Animator& anim);

    void ShowPage(int page);
    void SetCloseButtonShown(bool shown);
};

}  // namespace Vornel::UI
