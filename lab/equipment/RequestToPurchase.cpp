/*
 * Picks one of four story lists by the kind of request and by approval, and plays a story drawn
 * from it at random. Approval chooses only the story: the action is called after a refusal too.
 */
#include "lab/equipment/RequestToPurchase.h"

#include "engine/core/Random.h"
#include "lab/equipment/EquipmentPopupUI.h"
#include "progression/story/StoryManager.h"

namespace Vornel::Lab::Equipment {

void RequestToPurchase::RequestPurchase(Action approvedAction, bool approved) {
    Request(approved ? purchaseApprovedStories : purchaseDeniedStories, std::move(approvedAction));
}

void RequestToPurchase::RequestUpgrade(Action approvedAction, bool approved) {
    Request(approved ? upgradeApprovedStories : upgradeDeniedStories, std::move(approvedAction));
}

void RequestToPurchase::Request(const std::vector<Engine::Ref<Story::StoryDataDataAsset>>& stories, Action approvedAction) {
    // An empty list is caught before the draw, so no index is taken from it. An empty reference at
    // the drawn place gives null as well.
    const Story::StoryDataDataAsset* story =
        stories.empty() ? nullptr : stories[static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(stories.size())))].Get();
    if (story == nullptr || !Story::StoryManager::Exist()) {
        if (approvedAction) approvedAction();
        return;
    }
    // The callback holds copies of the menu reference and the action, not this component, so it
    // does not depend on the component still being there.
    Engine::Ref<EquipmentPopupUI> menu = equipmentUI;
    Story::StoryManager::instance->InitStory(
        *story, false,
        [menu, action = std::move(approvedAction)] {
            if (menu) menu->OpenMenu();
            if (action) action();
        },
        0.0f);
}

}  // namespace Vornel::Lab::Equipment
