/*
 * Keeps one badge in step with one achievement. Init stores the asset, fills in the parts that
 * stay fixed and subscribes to the asset's onUpdate; the handler looks the record up again through
 * AchivementManager and redraws the ring, star and middle. A press hands the asset's texts to
 * AchievementCard, if there is one.
 */
#include "progression/achievements/AchievementButton.h"

#include <algorithm>

#include "progression/achievements/AchievementCard.h"
#include "progression/achievements/AchivementDataAsset.h"
#include "progression/achievements/AchivementManager.h"
#include "progression/achievements/SavedAchivement.h"

namespace Vornel::Achivements {

void AchievementButton::OnCreated() {
    if (button) Keep(button->onClick.Add([this] { OnButtonPressed(); }));
}

SavedAchivement* AchievementButton::LinkedAchievement() const {
    if (!linkedAsset || !AchivementManager::Exist()) return nullptr;
    return AchivementManager::instance->GetAchivements(linkedAsset.Get());
}

void AchievementButton::Init(SavedAchivement& achievement) {
    linkedAsset = achievement.Achievement();
    AchivementDataAsset* asset = linkedAsset.Get();
    if (asset == nullptr) return;
    // Dropped with the button: the asset outlives it.
    update_ = asset->onUpdate.Add([this] { OnAchievementUpdate(); });
    if (titleText) titleText->text = asset->achivementShortName;
    if (starImage) starImage->sprite = asset->difficulty ? asset->difficulty->starImage.Get() : nullptr;
    if (typeImage && asset->type) typeImage->sprite = asset->type->typeImage;
    // The event tells only of later changes, so the first drawing is made here. It comes after the
    // star's sprite is set, because the star is shown only if it has one.
    OnAchievementUpdate();
}

void AchievementButton::OnAchievementUpdate() {
    const SavedAchivement* record = LinkedAchievement();
    const bool complete = record != nullptr && record->isCompleted;
    // A difficulty without a star shows none rather than an empty patch.
    if (starImage) starImage->GetNode().SetActive(complete && starImage->sprite);
    if (midCircleItem) midCircleItem->SetActive(!complete);
    if (!greenCircle) return;
    if (complete) {
        greenCircle->fillAmount = 1.0f;
        return;
    }
    // A goal of 0 (or less) counts as nothing done, never as a division by it.
    const float goal = record != nullptr ? record->Goal() : 0.0f;
    // 3 of 4 fills the ring to 0.75 and 6 of 4 is held at 1. A full ring alone does not bring the
    // star: that hangs on isCompleted.
    greenCircle->fillAmount = goal > 0.0f ? std::clamp(record->CurrentValue() / goal, 0.0f, 1.0f) : 0.0f;
}

void AchievementButton::OnButtonPressed() {
    const AchivementDataAsset* asset = linkedAsset.Get();
    if (asset != nullptr && AchievementCard::Exist()) AchievementCard::instance->UpdateCard(asset->achivementName, asset->description);
}

}  // namespace Vornel::Achivements
