#pragma once

#include <cstdint>
#include <functional>

#include "engine/anim/Animator.h"
#include "engine/core/Event.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "foundation/singleton/Singleton.h"
#include "foundation/variables/BoolVariable.h"
#include "lab/actions/GeneratedAction.h"

namespace Vornel::UI {
class DishActionUI;
}

namespace Vornel::Farm {

class FarmManager;

// The dish-action buttons of the culture-dish screen.
enum class ButtonActions : std::int32_t {
    Feed = 0,
    Split = 1,
    Differentiate = 2,
    Freeze = 3,
};

// The culture-dish screen: the displayed dish large, the others in side slots, and the four dish
// actions the player drags onto the dish. It opens and closes the screen, keeps which actions the
// player has unlocked, and gives the tutorial a pointing hand on one button and a lock on the rest.
//
// The screen is not drawn yet: opening and closing only keep its state and raise its events, and
// every completion runs at once, the tutorial's drag hint included.
class CultureDishSwapManager : public Qev::Singleton<CultureDishSwapManager> {
public:
    using Callback = std::function<void()>;

    CultureDishSwapManager() = default;
    ~CultureDishSwapManager() override = default;

    Farm::FarmManager* FarmManager() const { return farmManager.Get(); }
    bool isOpen() const { return animatedIn; }

    void OpenCultureUI();
    void OpenCultureUI(Callback onComplete);
    // The back button: brings the panel back in when a dish action has it out, else closes the
    // screen with adverts allowed and raises onDishClosed.
    void CloseCultureUI();
    // Unless skipPossibleAds, an advert may be tried on the way out.
    void CloseCultureUI(bool skipPossibleAds, Callback onComplete);
    // The split action takes the panel out while the player draws, and back in.
    void AnimateUIOut(Callback onComplete);
    void AnimateUIIn(Callback onComplete);

    // Each sets the action's saved unlock flag and saves it at once.
    void UnlockFeeding(bool unlocked);
    void UnlockSplitting(bool unlocked);
    void UnlockFreezing(bool unlocked);
    void UnlockDifferentiate(bool unlocked);

    // The pointing hand drags from the button to the dish until the action is used, then
    // onActionUsed runs.
    void ShowDragTutorial(ButtonActions buttonToTutorial, Callback onActionUsed);
    UI::DishActionUI* GetDishActionButton(ButtonActions dishActionButton) const;
    void DisableAllButtonsBarOne(ButtonActions buttonToKeepActive, bool isBackButtonActive);
    void DisableAllButtons(bool isBackButtonActive);
    // Every button back to its own state and the back button shown, at once or a second later.
    void EnableUnwantedTutorialObjects(bool withDelay);

    Engine::Ref<GeneratedAction> closeMenuAction{};
    Engine::Ref<Engine::Node> mainDishImageObject{};
    float scaleForMainDoshWhenSwapping = 0.2f;
    float scaleSpeed = 1.0f;
    float curve = 5.0f;
    float bezierSpeed = 1.0f;
    Engine::Ref<Farm::FarmManager> farmManager{};
    bool canSwap = true;
    bool uIAnimatedOut = false;
    bool animatedIn = false;
    Engine::Ref<Engine::Animator> animator{};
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

    Engine::Event<> OnOpenCultureDish{};
    // After the screen closes through its back button.
    Engine::Event<> onDishClosed{};

private:
    void SetBackButtonShown(bool shown);
};

}  // namespace Vornel::Farm
