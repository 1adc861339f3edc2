#pragma once

#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "progression/story/StoryDataDataAsset.h"

namespace Vornel::Lab::Equipment {

class EquipmentPopupUI;

// Below principal investigator the lab's head decides what the lab buys: a request plays a story of
// approval (when the lab can afford it) or of refusal, then opens the shop again and attempts the
// purchase, which the price check refuses after a denial. With no story to play (none authored,
// no story manager) the attempt runs at once.
class RequestToPurchase : public Engine::Component {
public:
    using Action = std::function<void()>;

    RequestToPurchase() = default;
    ~RequestToPurchase() override = default;

    void RequestPurchase(Action approvedAction, bool approved);
    void RequestUpgrade(Action approvedAction, bool approved);

    Engine::Ref<EquipmentPopupUI> equipmentUI{};
    std::vector<Engine::Ref<Story::StoryDataDataAsset>> purchaseApprovedStories{};
    std::vector<Engine::Ref<Story::StoryDataDataAsset>> purchaseDeniedStories{};
    std::vector<Engine::Ref<Story::StoryDataDataAsset>> upgradeApprovedStories{};
    std::vector<Engine::Ref<Story::StoryDataDataAsset>> upgradeDeniedStories{};

private:
    void Request(const std::vector<Engine::Ref<Story::StoryDataDataAsset>>& stories, Action approvedAction);
};

}  // namespace Vornel::Lab::Equipment
