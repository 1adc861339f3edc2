#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "lab/equipment/EquipmentBase.h"

namespace Vornel::Lab::Equipment {

class EquipmentPopupUI;
class RequestToPurchase;

// One item's card in the equipment shop: its price, its level as stars, and the button that buys
// or upgrades it. A card is Locked while the player's career or a room it needs is missing (it
// listens to the item, or that room, to look again), CanPurchase, Upgraded once owned, and
// FullyUgraded at the item's highest level. Below principal investigator a press asks the lab's
// head first (RequestToPurchase). A refused press, and every press while the tutorial holds the
// card, plays "Shake".
class EquipmentCard : public Engine::Component {
public:
    enum class PurchaseButtonStates : std::int32_t { Locked = 0, CanPurchase = 1, Upgraded = 2, FullyUgraded = 3 };

    static inline const std::string EQUIPMENT_TOP_LEVEL_EVENT = "EQUIPMENT";
    static inline const std::string EQUIPMENT_PURCHASE_DESCRIPTOR = "PURCHASED";
    static inline const std::string EQUIPMENT_UPGRADE_DESCRIPTOR = "UPGRADED";
    static inline const std::string SHAKE_TRIGGER = "Shake";

    EquipmentCard() = default;
    ~EquipmentCard() override = default;

    bool ForceLock() const { return forceLock; }
    void ForceLock(bool value) { forceLock = value; }
    PurchaseButtonStates CardState() const { return cardState; }

    void OnButtonPressed();
    void UpdateUI();
    void CheckRequirmentNeeds();
    void OnPurchased();
    virtual void OnUpgraded();
    void SetUpgradeCostText();
    virtual void SetStarLevel();
    void OnUpgradedAnimation();
    void OnCantPurchaseItemAnimation();
    void OnUnlocked();
    virtual void CheckAndRemoveButtonIfFullyUpgraded(int upgradeLevel);

    Engine::Ref<RequestToPurchase> purchaseRequest{};
    PurchaseButtonStates cardState = PurchaseButtonStates::Locked;
    Engine::Ref<EquipmentPopupUI> equipmentUI{};
    Engine::Ref<Engine::Text> cardTitleText{};
    Engine::Ref<Engine::Text> flavourText{};
    Engine::Ref<Engine::Image> bgimage{};
    Engine::Ref<Engine::Text> costText{};
    Engine::Ref<Engine::Node> costHoldingUI{};
    std::vector<Engine::Ref<Engine::Image>> stars{};
    Engine::Ref<Engine::Button> button{};
    Engine::Ref<Engine::Text> buttonText{};
    // The label takes the material's main colour: our labels draw without materials.
    Engine::Ref<Engine::Material> purchaseMat{};
    Engine::Ref<Engine::Material> upgradeMat{};
    Engine::Ref<Engine::Sprite> purchaseButtonImage{};
    Engine::Ref<Engine::Sprite> upgradeButtonImage{};
    Engine::Ref<Engine::Sprite> completedTickimage{};
    Engine::Ref<Engine::Node> unlockOverlay{};
    Engine::Ref<Engine::Node> careerLevelNeededImage{};
    Engine::Ref<Engine::Node> roomNeededImage{};
    Engine::Ref<EquipmentBase> linkedEquipment{};
    // A template's name: the burst that plays over the button on each upgrade.
    std::string upgradeAnimationTemplate{};
    Engine::Ref<Engine::Animator> cardAnim{};
    bool forceLock = false;
    // A star at or under the level, and one above it.
    Engine::Color litStarColor = Engine::Color::White();
    Engine::Color unlitStarColor = Engine::Color::Black();

protected:
    void OnStarted() override;
    void OnEnabled() override;
    // The card's highest level: the equipment's, or the room's for a room card.
    virtual int MaxLevel() const;
    void SetStars(int level, int maxLevel);

private:
    void Shake();
    void ShowRequirement(const Engine::Ref<Engine::Node>& reason);
    // A re-check asked for by the item or room the card waits on: the card shows its new state.
    void Recheck();

    // One listener each, replaced at every locked check.
    Engine::Subscription careerCheck_{};
    Engine::Subscription roomCheck_{};
};

}  // namespace Vornel::Lab::Equipment
