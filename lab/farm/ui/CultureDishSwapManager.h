#pragma once

#include <cstdint>
#include <functional>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/core/Event.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/ui/Button.h"
#include "foundation/singleton/Singleton.h"
#include "foundation/variables/BoolVariable.h"
#include "lab/actions/GeneratedAction.h"

namespace Vornel::UI {
class DishActionUI;
}

namespace Vornel::Farm {

class FarmManager;
class SideCultureDishUI;

// The dish-action buttons of the culture-dish screen.
enum class ButtonActions : std::int32_t {
    Feed = 0,
    Split = 1,
    Differentiate = 2,
    Freeze = 3,
};

// The culture-dish screen: the displayed dish large, the others in side slots, and the four dish
// actions the player drags onto the dish. It opens and closes the screen with its animator's
// triggers ("OpenMenu", "CloseMenu"; "AnimateUIOut" and "AnimateUIIn" take the controls away while
// a split is drawn and bring them back), flies a side dish into the main slot, keeps which actions
// the player has unlocked, and gives the tutorial a pointing hand on one button and a lock on the
// rest. Completions wait for the clip that goes with them. The day goes on while the screen is up;
// only the lab's touch layer is off.
class CultureDishSwapManager : public Qev::Singleton<CultureDishSwapManager> {
public:
    using Callback = std::function<void()>;

    static inline const std::string OPEN_TRIGGER = "OpenMenu";
    static inline const std::string CLOSE_TRIGGER = "CloseMenu";
    static inline const std::string UI_OUT_TRIGGER = "AnimateUIOut";
    static inline const std::string UI_IN_TRIGGER = "AnimateUIIn";
    static inline const std::string AD_PLACEMENT = "CLOSE_CULUTRE_DISH";

    CultureDishSwapManager() = default;
    ~CultureDishSwapManager() override = default;

    Farm::FarmManager* FarmManager() const { return farmManager.Get(); }
    bool isOpen() const { return animatedIn; }

    void OnStarted() override;

    void OpenCultureUI();
    // onComplete runs once the screen has animated in.
    void OpenCultureUI(Callback onComplete);
    // The back button: brings the panel back in when a dish action has it out, else closes the
    // screen with adverts allowed and raises onDishClosed.
    void CloseCultureUI();
    // Unless skipPossibleAds, an advert may be tried on the way out; onComplete runs once the
    // screen has animated out.
    void CloseCultureUI(bool skipPossibleAds, Callback onComplete);
    // The split action takes the panel out while the player draws, and back in.
    void AnimateUIOut(Callback onComplete);
    void AnimateUIIn(Callback onComplete);
    // Waits the clip's length in game seconds (none: no wait), then runs onComplete.
    Engine::Routine InvokeAfterAnimation(Engine::Ref<Engine::AnimationClip> clip, Callback onComplete);
    // Each of the four buttons back to its size and unlocked state.
    void RefreshDishActions();

    // A slot's dish flies into the main slot while the main dish flies out to the slot; onComplete
    // runs when they arrive. Nothing while a swap runs.
    void SwapDish(SideCultureDishUI* dishToSwap, Callback onComplete);
    void InstantSwapBack();
    void ResetCanSwap() { canSwap = true; }

    // Each sets the action's saved unlock flag and saves it at once.
    void UnlockFeeding(bool unlocked);
    void UnlockSplitting(bool unlocked);
    void UnlockFreezing(bool unlocked);
    void UnlockDifferentiate(bool unlocked);

    // The pointing hand drags from the button to the dish, fading while the player holds the
    // button, until the action is used; then onActionUsed runs once.
    void ShowDragTutorial(ButtonActions buttonToTutorial, Callback onActionUsed);
    UI::DishActionUI* GetDishActionButton(ButtonActions dishActionButton) const;
    void DisableAllButtonsBarOne(ButtonActions buttonToKeepActive, bool isBackButtonActive);
    void DisableAllButtons(bool isBackButtonActive);
    // True: the buttons by their unlocked state and the back button shown; false: none of them.
    void SetActiveTutorialObjects(bool value);
    // Every button back to its own state and the back button shown, at once or a second later.
    void EnableUnwantedTutorialObjects(bool withDelay);
    // A clean displayed dish gets 50 live stem cells.
    void DEBUG_AddStemCells();

    Engine::Ref<GeneratedAction> closeMenuAction{};
    Engine::Ref<Engine::Node> mainDishImageObject{};
    float scaleForMainDoshWhenSwapping = 0.2f;
    float scaleSpeed = 1.0f;
    float curve = 5.0f;
    float bezierSpeed = 1.0f;
    Engine::Ref<Farm::FarmManager> farmManager{};
    bool canSwap = true;
    Engine::Ref<SideCultureDishUI> currentDishToSwap{};
    bool uIAnimatedOut = false;
    bool animatedIn = false;
    Engine::Ref<Engine::Animator> animator{};
    Engine::Ref<Engine::AnimationClip> openAnimation{};
    Engine::Ref<Engine::AnimationClip> closeAnimation{};
    Engine::Ref<Engine::AnimationClip> animateUIInClip{};
    Engine::Ref<Engine::Node> mainCultureDishUI{};
    Engine::Ref<UI::DishActionUI> feedButton{};
    Engine::Ref<UI::DishActionUI> splitButton{};
    Engine::Ref<UI::DishActionUI> freezeButton{};
    Engine::Ref<UI::DishActionUI> differentiationButton{};
    Engine::Ref<Engine::Node> backbutton{};
    Engine::Ref<Qev::Variables::BoolVariable> hasUnlockedFeeding{};
    Engine::Ref<Qev::Variables::BoolVariable> hasUnlockedSplitting{};
    Engine::Ref<Qev::Variables::BoolVariable> hasUnlockedFreezing{};
    Engine::Ref<Qev::Variables::BoolVariable> hasUnlockedDifferentiate{};
    Engine::Ref<Engine::Button> DEBUG_AddStemCellToDishButton{};

    Engine::Event<> OnOpenCultureDish{};
    // After the screen closes through its back button.
    Engine::Event<> onDishClosed{};

private:
    void SetBackButtonShown(bool shown);
    bool PanelShown() const;
    void Trigger(const std::string& name);
    void ForEachButton(const std::function<void(UI::DishActionUI&)>& fn) const;

    // The drag hint's own listeners on its button: dropped when the action is used.
    Engine::Subscriptions tutorialHooks_{};
};

}  // namespace Vornel::Farm
