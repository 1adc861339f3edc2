/*
 * Drives the culture-dish screen through three flags: animatedIn guards against opening twice,
 * uIAnimatedOut decides what the back button does, and canSwap lets one dish flight run at a time.
 * Opening, closing and moving the controls share a pattern: change the flag, fire an animator
 * trigger, then let InvokeAfterAnimation run the callback. A swap goes from SwapDish through two
 * flights to InstantSwapBack, which puts the nodes back home and, once the main dish has grown
 * again, frees canSwap. The tutorial methods lock the action buttons and hang temporary listeners
 * on one of them.
 */
#include "lab/farm/ui/CultureDishSwapManager.h"

#include <utility>

#include "engine/ui/RectTransform.h"
#include "foundation/log/ConsoleLog.h"
#include "foundation/util/SceneBehaviourExtensions.h"
#include "lab/farm/BaseCellData.h"
#include "lab/farm/FarmManager.h"
#include "lab/farm/ui/SideCultureDishUI.h"
#include "presentation/easing/TransformRoutineLerps.h"
#include "gameui/BGFadeMangager.h"
#include "gameui/BezierCurveLerp.h"
#include "gameui/drag/DishActionUI.h"
#include "base/ads/VornelAdsHelper.h"
#include "gameui/PointingHand.h"

namespace Vornel::Farm {

namespace {

// The value is set before SaveObj so that the save holds the new state. An unassigned flag is
// skipped.
void SetAndSave(const Engine::Ref<Qev::Variables::BoolVariable>& flag, bool unlocked) {
    if (!flag) return;
    flag->Value(unlocked);
    flag->SaveObj();
}

}  // namespace

void CultureDishSwapManager::OnStarted() {
    // An animator that is already assigned wins; only an empty reference is filled from this
    // component's own node.
    if (!animator) animator = GetComponent<Engine::Animator>();
    if (closeMenuAction)
        closeMenuAction->Add(GeneratedAction::PlainListener(this, "CloseCultureUI", [this] { CloseCultureUI(); }));
    // A missing farm manager is only logged. Each later use here checks for null, so the screen
    // still opens and closes without one.
    if (!farmManager) Qev::ConsoleLog::PrintError("Farm manager not assigned in cultured dish swap manager");
    if (DEBUG_AddStemCellToDishButton) Keep(DEBUG_AddStemCellToDishButton->onClick.Add([this] { DEBUG_AddStemCells(); }));
}

// Guards the close, out and in triggers, so none of them is fired at a panel that is hidden.
bool CultureDishSwapManager::PanelShown() const { return mainCultureDishUI && mainCultureDishUI->IsActiveInHierarchy(); }

void CultureDishSwapManager::Trigger(const std::string& name) {
    if (animator) animator->SetTrigger(name);
}

void CultureDishSwapManager::OpenCultureUI() { OpenCultureUI(nullptr); }

void CultureDishSwapManager::OpenCultureUI(Callback onComplete) {
    // A call while the screen is already open skips this block: its onComplete is not run and only
    // the buttons are refreshed.
    if (!animatedIn) {
        Trigger(OPEN_TRIGGER);
        StartRoutine(InvokeAfterAnimation(animateUIInClip, [this, onComplete = std::move(onComplete)] {
            if (onComplete) onComplete();
            // displayCultureDish is read when the wait ends, not when the screen was asked to
            // open, so a dish chosen in between is the one displayed. The caller's callback goes
            // first and may still change it.
            if (farmManager) farmManager->DisplayCultureDish(farmManager->displayCultureDish.Get());
        }));
        // Set at once, not when the animation ends, so a second call during the animation cannot
        // fire the trigger or raise the event again.
        animatedIn = true;
        OnOpenCultureDish.Raise();
        if (UI::BGFadeMangager::Exist()) UI::BGFadeMangager::instance->DisableTapSense();
    }
    RefreshDishActions();
}

void CultureDishSwapManager::CloseCultureUI() {
    // AnimateUIIn clears uIAnimatedOut. With the controls out, the first press therefore brings
    // them back and the second one reaches the real close below.
    if (uIAnimatedOut) {
        AnimateUIIn(nullptr);
        return;
    }
    CloseCultureUI(false, [this] { onDishClosed.Raise(); });
}

// The farm's dish is closed and animatedIn cleared even if the panel is hidden; only the trigger
// and the background fade depend on PanelShown. onComplete likewise still runs after the length of
// closeAnimation, so callers may chain on it in either case.
void CultureDishSwapManager::CloseCultureUI(bool skipPossibleAds, Callback onComplete) {
    if (farmManager) farmManager->CloseCultureDish();
    animatedIn = false;
    if (PanelShown()) {
        Trigger(CLOSE_TRIGGER);
        if (UI::BGFadeMangager::Exist()) UI::BGFadeMangager::instance->FadeToClear();
    }
    if (!skipPossibleAds) Util::VornelAdsHelper::TryToPlayAd(AD_PLACEMENT);
    if (onComplete) StartRoutine(InvokeAfterAnimation(closeAnimation, std::move(onComplete)));
}

void CultureDishSwapManager::AnimateUIOut(Callback onComplete) {
    // Recorded even when the panel is hidden and no trigger is fired, because the back button goes
    // by this flag alone.
    uIAnimatedOut = true;
    if (PanelShown()) Trigger(UI_OUT_TRIGGER);
    if (onComplete) StartRoutine(InvokeAfterAnimation(animateUIInClip, std::move(onComplete)));
}

void CultureDishSwapManager::AnimateUIIn(Callback onComplete) {
    uIAnimatedOut = false;
    if (PanelShown()) Trigger(UI_IN_TRIGGER);
    RefreshDishActions();
    if (onComplete) StartRoutine(InvokeAfterAnimation(animateUIInClip, std::move(onComplete)));
}

// Both parameters are taken by value because the coroutine keeps its own copies across co_await; a
// reference to a caller's temporary would dangle by the time the wait ends.
Engine::Routine CultureDishSwapManager::InvokeAfterAnimation(Engine::Ref<Engine::AnimationClip> clip, Callback onComplete) {
    co_await Engine::WaitSeconds(clip ? clip->GetLength() : 0.0f);
    if (onComplete) onComplete();
}

void CultureDishSwapManager::ForEachButton(const std::function<void(UI::DishActionUI&)>& fn) const {
    // Pointers to the members avoid copying the references, and unassigned buttons are skipped. A
    // new dish action has to be added both here and in GetDishActionButton.
    for (const auto* button : {&feedButton, &splitButton, &freezeButton, &differentiationButton})
        if (*button) fn(**button);
}

void CultureDishSwapManager::RefreshDishActions() {
    ForEachButton([](UI::DishActionUI& button) { button.Refresh(); });
}

// ---------------------------------------------------------------- swapping dishes

void CultureDishSwapManager::SwapDish(SideCultureDishUI* dishToSwap, Callback onComplete) {
    // A refused swap returns before anything moves, and its onComplete is not run.
    if (!canSwap || dishToSwap == nullptr || !mainDishImageObject) return;
    // Taken before any routine starts, so a second click during the flight is refused. It is given
    // back by ResetCanSwap at the end of InstantSwapBack's work.
    canSwap = false;
    currentDishToSwap = dishToSwap;
    if (farmManager) farmManager->DisableParticles();
    Engine::Node& main = *mainDishImageObject;
    Engine::Node& slot = dishToSwap->GetNode();
    // Both positions are read before the routines start, since each flight's target is the other
    // node's starting point.
    const glm::vec3 mainAt = main.GetTransform().Position();
    const glm::vec3 slotAt = slot.GetTransform().Position();
    // The main dish shrinks while it flies, to 0.2 of full size by default; InstantSwapBack scales
    // it up to 1 again.
    StartRoutine(Qev::TransformRoutineLerps::Scale(&main, glm::vec3(scaleForMainDoshWhenSwapping), scaleSpeed, {},
                                                   Qev::EasingLerps::EaseInOut, Qev::EasingLerps::Lerp));
    StartRoutine(Util::BezierCurveLerp::Lerp(&slot, slotAt, mainAt, curve, bezierSpeed));
    // Only this flight carries the completion; the slot's flight has the same speed and the
    // opposite curve sign.
    StartRoutine(Util::BezierCurveLerp::Lerp(&main, mainAt, slotAt, -curve, bezierSpeed,
                                             [this, onComplete = std::move(onComplete)] {
                                                 // The order matters: the callback exchanges which
                                                 // dish each view stands for, and then the nodes jump
                                                 // back to their own places. With the contents
                                                 // already exchanged, the jump keeps each dish where
                                                 // it has just landed.
                                                 if (onComplete) onComplete();
                                                 InstantSwapBack();
                                             }));
}

// Exchanges the two positions. If main started at x = 0 and the slot at x = 300, they arrive at
// 300 and 0, and the exchange returns them to 0 and 300.
void CultureDishSwapManager::InstantSwapBack() {
    SideCultureDishUI* slotView = currentDishToSwap.Get();
    if (mainDishImageObject && slotView != nullptr) {
        Engine::Transform& main = mainDishImageObject->GetTransform();
        Engine::Transform& slot = slotView->GetNode().GetTransform();
        // Kept aside because the next line overwrites the main dish's position.
        const glm::vec3 mainAt = main.Position();
        main.SetPosition(slot.Position());
        slot.SetPosition(mainAt);
        // The next swap is allowed only when the main dish is back at full size; otherwise a new
        // shrink could run against this growth.
        StartRoutine(Qev::TransformRoutineLerps::Scale(mainDishImageObject.Get(), glm::vec3(1.0f), scaleSpeed,
                                                       [this] { ResetCanSwap(); }, Qev::EasingLerps::EaseInOut,
                                                       Qev::EasingLerps::Lerp));
    } else {
        // Without both nodes there is no growth to wait for, so swapping is freed here; otherwise
        // canSwap would stay false.
        ResetCanSwap();
    }
    if (farmManager) farmManager->UpdateDishInfo();
}

// ---------------------------------------------------------------- unlocks

void CultureDishSwapManager::UnlockFeeding(bool unlocked) { SetAndSave(hasUnlockedFeeding, unlocked); }
void CultureDishSwapManager::UnlockSplitting(bool unlocked) { SetAndSave(hasUnlockedSplitting, unlocked); }
void CultureDishSwapManager::UnlockFreezing(bool unlocked) { SetAndSave(hasUnlockedFreezing, unlocked); }
void CultureDishSwapManager::UnlockDifferentiate(bool unlocked) { SetAndSave(hasUnlockedDifferentiate, unlocked); }

// ---------------------------------------------------------------- tutorial

void CultureDishSwapManager::ShowDragTutorial(ButtonActions buttonToTutorial, Callback onActionUsed) {
    UI::DishActionUI* button = GetDishActionButton(buttonToTutorial);
    // Without a button no hint is set up, and onActionUsed is dropped.
    if (button == nullptr) return;
    using UI::PointingHand;
    // The hand is optional. The listeners below are added without it too, so onActionUsed still
    // runs when the action is used.
    if (PointingHand* hand = PointingHand::Live(); hand != nullptr && mainDishImageObject)
        hand->ShowDrag(button->GetComponent<Engine::RectTransform>(), mainDishImageObject->GetComponent<Engine::RectTransform>());
    // Drops the listeners of an earlier hint, so that using its button no longer ends this one.
    tutorialHooks_.Clear();
    tutorialHooks_ += button->onBeginDrag.Add([] {
        if (PointingHand* hand = PointingHand::Live()) hand->HideWhileDragging();
    });
    tutorialHooks_ += button->onEndDrag.Add([] {
        if (PointingHand* hand = PointingHand::Live()) hand->ComeBackAfterDrag();
    });
    tutorialHooks_ += button->onUsed.Add([this, onActionUsed = std::move(onActionUsed)] {
        // Only the hint's own listeners go: the button's other listeners (the one-at-a-time
        // controller's among them) must still hear this drag end.
        Callback done = onActionUsed;
        // Clearing may destroy this very listener and its captures, so the lines below use only
        // locals. The callback runs last so that it can start the next hint without having its new
        // listeners cleared or its hand stopped here.
        tutorialHooks_.Clear();
        if (PointingHand* hand = PointingHand::Live()) hand->StopShowing();
        if (done) done();
    });
}

UI::DishActionUI* CultureDishSwapManager::GetDishActionButton(ButtonActions dishActionButton) const {
    switch (dishActionButton) {
        case ButtonActions::Feed: return feedButton.Get();
        case ButtonActions::Split: return splitButton.Get();
        case ButtonActions::Differentiate: return differentiationButton.Get();
        case ButtonActions::Freeze: return freezeButton.Get();
    }
    // Reached only by a value outside the enum. An unassigned button also comes back as null, so
    // callers must check.
    return nullptr;
}

void CultureDishSwapManager::DisableAllButtonsBarOne(ButtonActions buttonToKeepActive, bool isBackButtonActive) {
    // Locks the four buttons and hides the back button, so the two exceptions have to be applied
    // after it. With Feed and true, the back button reappears and feeding alone is enabled.
    SetActiveTutorialObjects(false);
    SetBackButtonShown(isBackButtonActive);
    if (UI::DishActionUI* kept = GetDishActionButton(buttonToKeepActive)) kept->Interactable(true);
}

void CultureDishSwapManager::DisableAllButtons(bool isBackButtonActive) {
    (void)isBackButtonActive;
    SetActiveTutorialObjects(false);
}

// Locking sets each button directly, but unlocking goes through Refresh, so an action the player
// has not unlocked is not switched on by the end of a tutorial step.
void CultureDishSwapManager::SetActiveTutorialObjects(bool value) {
    if (value)
        RefreshDishActions();
    else
        ForEachButton([](UI::DishActionUI& button) { button.Interactable(false); });
    SetBackButtonShown(value);
}

void CultureDishSwapManager::EnableUnwantedTutorialObjects(bool withDelay) {
    if (!withDelay) {
        SetActiveTutorialObjects(true);
        return;
    }
    Qev::SceneBehaviourExtensions::Invoke(this, [this] { SetActiveTutorialObjects(true); }, 1.0f);
}

void CultureDishSwapManager::DEBUG_AddStemCells() {
    CultureDish* dish = farmManager ? farmManager->displayCultureDish.Get() : nullptr;
    // Does nothing without a farm, without a displayed dish, or while the dish is not clean.
    if (dish == nullptr || !dish->isDishCleaned()) return;
    dish->AddCells(50, 0, BaseCellData::GetByEnum(BaseCellDataEnum::CELL_Stem));
}

void CultureDishSwapManager::SetBackButtonShown(bool shown) {
    if (backbutton) backbutton->SetActive(shown);
}

}  // namespace Vornel::Farm
