/*
 * Feeds the displayed dish when the action is dropped on it, and scales the portion picture to
 * match: down to nothing as a drag begins, back to full size on a miss or a reset. The drop either
 * feeds the cells and plays a sound or tells the player why not.
 */
#include "lab/farm/actions/FeedDishUI.h"

#include "lab/farm/FarmManager.h"
#include "lab/farm/actions/TellPlayer.h"
#include "presentation/audio/QevAudioManager.h"
#include "presentation/easing/TransformRoutineLerps.h"

namespace Vornel::Farm {

namespace {
constexpr float kPortionSpeed = 5.0f;
}  // namespace

void FeedDishUI::OnInteractableChange() {
    if (overlayImage) overlayImage->color = Interactable() ? interactableColor : nonInteractableColor;
    if (image) image->SetEnabled(false);
}

void FeedDishUI::ScalePortion(float to, Qev::EasingLerps::EasingInOutType direction) {
    // Stopped first, so that an earlier scaling still running can't pull the picture towards its
    // old size.
    feedQuantityRoutine.Stop();
    if (!feedQuantityImage || !GetNode().IsActiveInHierarchy()) return;
    feedQuantityRoutine = StartRoutine(Qev::TransformRoutineLerps::Scale(&feedQuantityImage->GetNode(), glm::vec3(to),
                                                                         kPortionSpeed, {}, direction,
                                                                         Qev::EasingLerps::Back));
}

void FeedDishUI::OnBeginDrag(Engine::PointerEventData& eventData) {
    if (!Interactable()) return;
    DishActionUI::OnBeginDrag(eventData);
    ScalePortion(0.0f, Qev::EasingLerps::EaseIn);
}

void FeedDishUI::OnEndDrag(Engine::PointerEventData& eventData) {
    if (!IsInteractable()) return;
    DishActionUI::OnEndDrag(eventData);
    // Over the dish the portion stays shrunk, as it has been given away; ResetButton brings it
    // back.
    if (IsOverlappingDish()) return;
    ScalePortion(1.0f, Qev::EasingLerps::EaseOut);
}

void FeedDishUI::ResetButton() {
    DishActionUI::ResetButton();
    ScalePortion(1.0f, Qev::EasingLerps::EaseOut);
}

void FeedDishUI::OnDroppedOverDish() {
    DishActionUI::OnDroppedOverDish();
    if (!farmManager) return;
    CultureDish* dish = farmManager->displayCultureDish.Get();
    if (dish == nullptr) return;
    if (dish->isDishCleaned()) {
        TellPlayer(EMPTY_DISH);
        return;
    }
    const BaseCellData* type = dish->CurrentCellType();
    // A dish that isn't clean but has no cell type is left alone without a message.
    if (type == nullptr) return;
    if (type->attachedEnum == BaseCellDataEnum::CELL_Unknown) {
        TellPlayer(DIFFERENTIATING);
        return;
    }
    // A refused feed is explained by asking the dish afterwards: full of feed, or else no medium.
    // With no quantity variable set, the amount offered is 0.
    if (dish->FeedCells(dishFeedQuantity ? dishFeedQuantity->Value() : 0.0f, false))
        PlayFedFX();
    else
        TellPlayer(dish->IsFullOfFeed() ? FULL_DISH : NO_MEDIUM);
}

void FeedDishUI::PlayFedFX() {
    if (dishFedEffect && Qev::QevAudioManager::Exist()) Qev::QevAudioManager::instance->PlaySFX(*dishFedEffect);
}

}  // namespace Vornel::Farm
