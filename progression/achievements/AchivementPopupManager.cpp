/*
 * Fills the achievements menu from the saved records and runs the popup queue. A completion enters
 * at PlayOrQueueAnimation and either shows at once or waits. Waiting popups are started from two
 * places: PopUpAnimationEnded when the one before is over, and OnFrame when the popup's node is on
 * and nothing plays. Both share isAchievementAnimationPlaying and currentAnimData.
 */
#include "progression/achievements/AchivementPopupManager.h"

#include "engine/core/World.h"
#include "engine/ui/RectTransform.h"
#include "presentation/audio/QevAudioManager.h"
#include "progression/achievements/AchievementButton.h"
#include "progression/achievements/AchivementDataAsset.h"
#include "progression/achievements/AchivementManager.h"

namespace Vornel::Achivements {

void AchivementPopupManager::OnStarted() {
    UpdateAchievementsMenu();
    if (animEvent) Keep(animEvent->OnAnimationEnded.Add([this] { PopUpAnimationEnded(); }));
    // The starting state, so that OnFrame reacts only to later changes.
    achivementAnimationActive = PopupNodeActive();
}

// False also when a parent node is off or no animator is set; completions then stay in the queue.
bool AchivementPopupManager::PopupNodeActive() const {
    return achievementAnimation && achievementAnimation->GetNode().IsActiveInHierarchy();
}

// Only adds buttons: call DeleteCurrentAchievementUI first when rebuilding, or the old ones stay
// beside the new.
void AchivementPopupManager::UpdateAchievementsMenu() {
    if (!contentParetForUIMenu || acheivementButtonTemplate.empty() || !AchivementManager::Exist()) return;
    Engine::Node& content = *contentParetForUIMenu;
    std::vector<SavedAchivement>& records = AchivementManager::instance->SavedAchievements();
    for (SavedAchivement& record : records) {
        Engine::Node* node = GetWorld().Instantiate(acheivementButtonTemplate, &content);
        if (node == nullptr) continue;
        if (auto* button = node->GetComponent<AchievementButton>()) button->Init(record);
        if (record.Achievement() != nullptr) node->SetName("Card_" + record.Achievement()->achivementName);
    }
    Engine::RectTransform& rect = Engine::RectTransform::Of(content);
    // Sized by records, not by buttons made: 5 records give 5 / 2 = 2 columns after the first,
    // 1350 wide. The height is kept.
    rect.SetSizeDelta({ContentWidth(static_cast<int>(records.size())), rect.SizeDelta().y});
}

void AchivementPopupManager::DeleteCurrentAchievementUI() {
    if (!contentParetForUIMenu) return;
    // A copy of the list, because SetParent takes each child off the content during the loop.
    const std::vector<Engine::Node*> children = contentParetForUIMenu->Children();
    // Off the content at once, so buttons built next are alone there; freed at the frame's end.
    for (Engine::Node* child : children) {
        child->SetActive(false);
        child->SetParent(nullptr, false);
        GetWorld().Destroy(child);
    }
}

void AchivementPopupManager::PlayOrQueueAnimation(AchivementDataAsset* achievement) {
    if (achievement == nullptr) return;
    if (isAchievementAnimationPlaying || !PopupNodeActive()) {
        achievementAnimationQueue.emplace_back(achievement);
        return;
    }
    AnimateAchievementComplete(achievement);
}

void AchivementPopupManager::AnimateAchievementComplete(AchivementDataAsset* achievement) {
    if (achievement == nullptr) return;
    if (sfx && Qev::QevAudioManager::Exist()) Qev::QevAudioManager::instance->PlaySFX(*sfx);
    if (achievementAnimation) achievementAnimation->SetTrigger("PopUp");
    if (popUpTitle) popUpTitle->text = achievement->achivementName;
    if (popUpDesc) popUpDesc->text = achievement->description;
    // While this is set, new completions queue up.
    isAchievementAnimationPlaying = true;
}

// The queue must not be empty, as front() has no meaning then; both callers check this after
// removing entries whose asset is gone.
void AchivementPopupManager::PlayNextFromQueue() {
    currentAnimData = achievementAnimationQueue.front();
    achievementAnimationQueue.erase(achievementAnimationQueue.begin());
    AnimateAchievementComplete(currentAnimData.Get());
}

void AchivementPopupManager::PopUpAnimationEnded() {
    // Cleared first, so a popup that has ended is not put back in the queue by OnFrame.
    currentAnimData.Reset();
    // An achievement whose asset went meanwhile is passed over.
    std::erase_if(achievementAnimationQueue, [](const Engine::Ref<AchivementDataAsset>& a) { return !a; });
    if (!achievementAnimationQueue.empty()) {
        PlayNextFromQueue();
        // The playing flag stays set from one popup to the next.
        return;
    }
    isAchievementAnimationPlaying = false;
}

void AchivementPopupManager::OnFrame() {
    const bool active = PopupNodeActive();
    if (active != achivementAnimationActive) {
        if (!active && isAchievementAnimationPlaying) {
            // A popup from the queue that is cut off goes back to the front: with B showing and C
            // waiting, the queue becomes B, C and B plays again once the node is on.
            if (currentAnimData) achievementAnimationQueue.insert(achievementAnimationQueue.begin(), currentAnimData);
            isAchievementAnimationPlaying = false;
        }
        achivementAnimationActive = active;
    }
    if (achievementAnimationQueue.empty() || !active || isAchievementAnimationPlaying) return;
    std::erase_if(achievementAnimationQueue, [](const Engine::Ref<AchivementDataAsset>& a) { return !a; });
    if (!achievementAnimationQueue.empty()) PlayNextFromQueue();
}

}  // namespace Vornel::Achivements
