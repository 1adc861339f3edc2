#include "lab/farm/ui/CultureDishSwapManager.h"

#include <utility>

#include "foundation/util/SceneBehaviourExtensions.h"
#include "shell/VornelAdsHelper.h"

namespace Vornel::Farm {

namespace {

void SetAndSave(const Engine::Ref<Qev::Variables::BoolVariable>& flag, bool unlocked) {
    if (!flag) return;
    flag->Value(unlocked);
    flag->SaveObj();
}

}  // namespace

void CultureDishSwapManager::OpenCultureUI() { OpenCultureUI(nullptr); }

void CultureDishSwapManager::OpenCultureUI(Callback onComplete) {
    if (animatedIn) return;
    animatedIn = true;
    OnOpenCultureDish.Raise();
    if (onComplete) onComplete();
}

void CultureDishSwapManager::CloseCultureUI() {
    if (uIAnimatedOut) {
        AnimateUIIn(nullptr);
        return;
    }
    CloseCultureUI(false, [this] { onDishClosed.Raise(); });
}

void CultureDishSwapManager::CloseCultureUI(bool skipPossibleAds, Callback onComplete) {
    animatedIn = false;
    if (!skipPossibleAds) Util::VornelAdsHelper::TryToPlayAd("CLOSE_CULUTRE_DISH");
    if (onComplete) onComplete();
}

void CultureDishSwapManager::AnimateUIOut(Callback onComplete) {
    uIAnimatedOut = true;
    if (onComplete) onComplete();
}

void CultureDishSwapManager::AnimateUIIn(Callback onComplete) {
    uIAnimatedOut = false;
    if (onComplete) onComplete();
}

void CultureDishSwapManager::UnlockFeeding(bool unlocked) { SetAndSave(hasUnlockedFeeding, unlocked); }
void CultureDishSwapManager::UnlockSplitting(bool unlocked) { SetAndSave(hasUnlockedSplitting, unlocked); }
void CultureDishSwapManager::UnlockFreezing(bool unlocked) { SetAndSave(hasUnlockedFreezing, unlocked); }
void CultureDishSwapManager::UnlockDifferentiate(bool unlocked) { SetAndSave(hasUnlockedDifferentiate, unlocked); }

void CultureDishSwapManager::ShowDragTutorial(ButtonActions buttonToTutorial, Callback onActionUsed) {
    (void)buttonToTutorial;
    if (onActionUsed) onActionUsed();
}

UI::DishActionUI* CultureDishSwapManager::GetDishActionButton(ButtonActions dishActionButton) const {
    switch (dishActionButton) {
        case ButtonActions::Feed: return feedButton.Get();
        case ButtonActions::Split: return splitButton.Get();
        case ButtonActions::Differentiate: return differentiationButton.Get();
        case ButtonActions::Freeze: return freezeButton.Get();
    }
    return nullptr;
}

void CultureDishSwapManager::DisableAllButtonsBarOne(ButtonActions buttonToKeepActive, bool isBackButtonActive) {
    (void)buttonToKeepActive;
    SetBackButtonShown(isBackButtonActive);
}

void CultureDishSwapManager::DisableAllButtons(bool isBackButtonActive) {
    (void)isBackButtonActive;
    SetBackButtonShown(false);
}

void CultureDishSwapManager::EnableUnwantedTutorialObjects(bool withDelay) {
    if (!withDelay) {
        SetBackButtonShown(true);
        return;
    }
    Qev::SceneBehaviourExtensions::Invoke(this, [this] { SetBackButtonShown(true); }, 1.0f);
}

void CultureDishSwapManager::SetBackButtonShown(bool shown) {
    if (backbutton) backbutton->SetActive(shown);
}

}  // namespace Vornel::Farm
