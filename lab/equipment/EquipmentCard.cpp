/*
 * Runs one shop card from its state: the saved level, the career and the needed room decide
 * cardState, UpdateUI draws it, and a press acts on it. A press reaches OnPurchased or OnUpgraded
 * directly, or hands them to the request as a callback. Both leave the payment and the decision to
 * EquipmentManager and change the card only when it accepts. They end by raising the item's
 * onUpdate, which wakes the cards that wait on this item. The state has to be set before UpdateUI,
 * because the button is drawn from cardState while stars and price come from the manager.
 */
#include "lab/equipment/EquipmentCard.h"

#include <algorithm>

#include "engine/core/World.h"
#include "foundation/analytics/AnalyticsWrapper.h"
#include "foundation/util/SceneBehaviourExtensions.h"
#include "lab/clock/DaySimulator.h"
#include "lab/equipment/EquipmentManager.h"
#include "lab/equipment/EquipmentPopupUI.h"
#include "lab/equipment/RequestToPurchase.h"
#include "staff/roster/PlayerStaffMember.h"

namespace Vornel::Lab::Equipment {

namespace {
using Qev::Analytics::AnalyticsWrapper;

::CareerLevel PlayerCareer() { return Staff::PlayerStaffMember::GetPlayerCareerLevel(); }
// Compares by enum value, so it relies on CareerLevel rising with rank: PI and whatever stands
// above it buy without asking.
bool BuysDirectly() { return static_cast<int>(PlayerCareer()) >= static_cast<int>(::CareerLevel::PI); }
float Now() { return DaySimulator::Exist() ? DaySimulator::instance->CurrentDayTime() : 0.0f; }
}  // namespace

void EquipmentCard::OnStarted() {
    if (EquipmentManager::Exist()) {
        const int level = EquipmentManager::instance->GetUpgradeLevel(linkedEquipment.Get());
        // -1 means not owned, so the requirements choose between Locked and CanPurchase. An owned
        // item skips them here and goes by its level: with a highest level of 3, level 2 is
        // Upgraded and level 3 FullyUgraded.
        if (level == -1) {
            CheckRequirmentNeeds();
        } else {
            cardState = level >= MaxLevel() ? PurchaseButtonStates::FullyUgraded : PurchaseButtonStates::Upgraded;
        }
        UpdateUI();
    }
    cardAnim = GetComponent<Engine::Animator>();
}

// Redraws from the state the card already has; the requirements are not checked again here.
void EquipmentCard::OnEnabled() { UpdateUI(); }

int EquipmentCard::MaxLevel() const {
    // The fallback of 3 is the one the manager itself uses when its variable is not set.
    return EquipmentManager::Exist() ? EquipmentManager::instance->MaxEquipmentUpgradeLevel() : 3;
}

void EquipmentCard::CheckRequirmentNeeds() {
    if (!EquipmentManager::Exist() || !linkedEquipment) return;
    const EquipmentManager& shop = *EquipmentManager::instance;
    const int level = shop.GetUpgradeLevel(linkedEquipment.Get());
    // Starts with no overlay and no reason shown, so a requirement met since the last check leaves
    // nothing behind. The two tests below turn back on what still applies, and as both run, a card
    // can show both reasons and listen for both.
    if (unlockOverlay) unlockOverlay->SetActive(false);
    if (careerLevelNeededImage) careerLevelNeededImage->SetActive(false);
    if (roomNeededImage) roomNeededImage->SetActive(false);
    // An owned item at its top stays done, whatever asked for the check.
    cardState = level == -1            ? PurchaseButtonStates::CanPurchase
                : level >= MaxLevel() ? PurchaseButtonStates::FullyUgraded
                                      : PurchaseButtonStates::Upgraded;
    if (static_cast<int>(PlayerCareer()) < static_cast<int>(linkedEquipment->CareerLevelNeededToUnlock())) {
        cardState = PurchaseButtonStates::Locked;
        ShowRequirement(careerLevelNeededImage);
        // The manager raises onUpdate on the items for sale when the player's career changes,
        // which brings the card back here.
        careerCheck_ = linkedEquipment->onUpdate.Add([this] { Recheck(); });
    }
    EquipmentBase* room = linkedEquipment->RoomNeededToUnlock();
    if (room != nullptr && !shop.HasPurchasedEquipment(room)) {
        cardState = PurchaseButtonStates::Locked;
        ShowRequirement(roomNeededImage);
        // Listens to the room, not to this card's item: the room's own card raises the room's
        // onUpdate once it is bought.
        roomCheck_ = room->onUpdate.Add([this] { Recheck(); });
    }
}

void EquipmentCard::Recheck() {
    CheckRequirmentNeeds();
    UpdateUI();
}

void EquipmentCard::ShowRequirement(const Engine::Ref<Engine::Node>& reason) {
    if (unlockOverlay) unlockOverlay->SetActive(true);
    if (reason) reason->SetActive(true);
}

void EquipmentCard::OnUnlocked() {
    if (unlockOverlay) unlockOverlay->SetActive(false);
}

// ---------------------------------------------------------------- the look

void EquipmentCard::UpdateUI() {
    // The look shared by the two states that can be pressed. The cast skips a target graphic that
    // is not an image, and without a material the label keeps its colour.
    auto face = [this](const Engine::Ref<Engine::Sprite>& picture, const Engine::Ref<Engine::Material>& mat,
                       const std::string& label) {
        if (button) {
            button->SetInteractable(true);
            if (auto* image = dynamic_cast<Engine::Image*>(button->targetGraphic.Get())) image->sprite = picture;
        }
        if (buttonText) {
            buttonText->SetText(label);
            if (mat) buttonText->color = mat->GetMainColor();
        }
        if (costHoldingUI) costHoldingUI->SetActive(true);
    };
    switch (cardState) {
        case PurchaseButtonStates::CanPurchase:
            face(purchaseButtonImage, purchaseMat, BuysDirectly() ? "PURCHASE" : "REQUEST");
            break;
        // Nothing to draw for the button: CheckRequirmentNeeds has already set the overlay and the
        // reasons.
        case PurchaseButtonStates::Locked: break;
        case PurchaseButtonStates::Upgraded: face(upgradeButtonImage, upgradeMat, "UPGRADE"); break;
        // Undoes what face sets up: the button goes dead under the tick, the label is emptied and
        // the cost hidden.
        case PurchaseButtonStates::FullyUgraded:
            if (button) {
                if (auto* image = dynamic_cast<Engine::Image*>(button->targetGraphic.Get())) image->sprite = completedTickimage;
                button->SetInteractable(false);
            }
            if (buttonText) buttonText->SetText("");
            if (costHoldingUI) costHoldingUI->SetActive(false);
            break;
    }
    SetStarLevel();
    SetUpgradeCostText();
}

void EquipmentCard::SetStarLevel() {
    if (!EquipmentManager::Exist()) return;
    SetStars(EquipmentManager::instance->GetUpgradeLevel(linkedEquipment.Get()), MaxLevel());
}

void EquipmentCard::SetStars(int level, int maxLevel) {
    // As many stars as the list holds, whatever the highest level says.
    const int shown = std::min(maxLevel, static_cast<int>(stars.size()));
    // Counts from 1 to match the levels, hence the i - 1 for the list. With five stars, a highest
    // level of 3 and level 2, stars 1 and 2 are lit, 3 is unlit, 4 and 5 are hidden; level -1
    // lights none.
    for (int i = 1; i <= static_cast<int>(stars.size()); ++i) {
        Engine::Image* star = stars[static_cast<std::size_t>(i - 1)].Get();
        if (star == nullptr) continue;
        star->GetNode().SetActive(i <= shown);
        star->color = level >= i ? litStarColor : unlitStarColor;
    }
}

void EquipmentCard::SetUpgradeCostText() {
    if (!EquipmentManager::Exist() || !linkedEquipment || !costText) return;
    const int level = EquipmentManager::instance->GetUpgradeLevel(linkedEquipment.Get());
    // The same choice as in EquipmentManager::CanAffordEquipment, so the price shown is the price
    // tested. Keep the two in step.
    const int price = level <= 0 ? linkedEquipment->InitialPrice() : linkedEquipment->GetUpgradeCost(level);
    costText->SetText(std::to_string(price));
}

// ---------------------------------------------------------------- pressing

void EquipmentCard::OnButtonPressed() {
    // Leaves before the state is looked at, so a held card neither buys nor asks.
    if (forceLock) {
        Shake();
        return;
    }
    // Only the request uses this answer. The manager tests the price again when the callback runs,
    // since the grant may have changed by then.
    const bool affordable = EquipmentManager::Exist() && EquipmentManager::instance->CanAffordEquipment(linkedEquipment.Get());
    // The request may answer later, so the callback holds a Ref and tests it instead of capturing
    // a bare this.
    Engine::Ref<EquipmentCard> self = this;
    switch (cardState) {
        case PurchaseButtonStates::Upgraded:
            if (!BuysDirectly() && purchaseRequest)
                purchaseRequest->RequestUpgrade([self] { if (self) self->OnUpgraded(); }, affordable);
            else
                OnUpgraded();
            break;
        case PurchaseButtonStates::CanPurchase:
            if (!BuysDirectly() && purchaseRequest)
                purchaseRequest->RequestPurchase([self] { if (self) self->OnPurchased(); }, affordable);
            else
                OnPurchased();
            break;
        case PurchaseButtonStates::Locked:
        case PurchaseButtonStates::FullyUgraded: break;
    }
    // A direct purchase or upgrade has charged the grant by now, so the popup's figure can be
    // brought up to date.
    if (equipmentUI) equipmentUI->ForceUpdateGrantText();
}

void EquipmentCard::OnPurchased() {
    if (!EquipmentManager::Exist()) return;
    // The false asks for a paid purchase. A refusal shakes the card and leaves its state alone.
    if (!EquipmentManager::instance->EquipmentPurchase(linkedEquipment.Get(), false)) {
        Shake();
        return;
    }
    AnalyticsWrapper::SendDesignEventUpdate(EQUIPMENT_TOP_LEVEL_EVENT, EQUIPMENT_PURCHASE_DESCRIPTOR,
                                            linkedEquipment->EquipmentName(), Now());
    cardState = PurchaseButtonStates::Upgraded;
    UpdateUI();
    if (linkedEquipment->OnEquipmentPurchased) linkedEquipment->OnEquipmentPurchased->Invoke();
    // Raised last, when the record holds the item: cards that need this room check again and must
    // find it owned.
    linkedEquipment->onUpdate.Raise();
}

void EquipmentCard::OnUpgraded() {
    if (!EquipmentManager::Exist()) return;
    bool wasUpgraded = false;
    // A refused upgrade returns the unchanged level, so only wasUpgraded tells the two outcomes
    // apart.
    const int level = EquipmentManager::instance->UpgradeEquipment(linkedEquipment.Get(), wasUpgraded);
    if (!wasUpgraded) {
        Shake();
        return;
    }
    AnalyticsWrapper::SendDesignEventUpdate(EQUIPMENT_TOP_LEVEL_EVENT, EQUIPMENT_UPGRADE_DESCRIPTOR,
                                            linkedEquipment->EquipmentName(), Now());
    // Before UpdateUI, so that the upgrade which reaches the highest level draws the finished look
    // at once.
    CheckAndRemoveButtonIfFullyUpgraded(level);
    if (linkedEquipment->OnEquipmentUpgraded) linkedEquipment->OnEquipmentUpgraded->Invoke();
    UpdateUI();
    OnUpgradedAnimation();
    linkedEquipment->onUpdate.Raise();
}

void EquipmentCard::CheckAndRemoveButtonIfFullyUpgraded(int upgradeLevel) {
    if (upgradeLevel >= MaxLevel()) cardState = PurchaseButtonStates::FullyUgraded;
}

void EquipmentCard::OnUpgradedAnimation() {
    if (upgradeAnimationTemplate.empty() || !button) return;
    Engine::Node* cardParent = GetNode().Parent();
    Engine::Node* grandparent = cardParent != nullptr ? cardParent->Parent() : nullptr;
    // Hung from the card's grandparent, outside the card's own subtree, which is why the button's
    // position is copied over afterwards.
    Engine::Node* burst = GetWorld().Instantiate(upgradeAnimationTemplate, grandparent);
    if (burst == nullptr) return;
    burst->GetTransform().SetPosition(button->GetTransform().Position());
    // The constructor takes w first, so this is the identity: no rotation, whatever the template
    // had.
    burst->GetTransform().SetRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    Engine::World* world = &GetWorld();
    Engine::Ref<Engine::Node> made = burst;
    // By the time this runs the burst may be gone already, so the Ref is tested before the
    // destroy.
    Qev::SceneBehaviourExtensions::Invoke(
        this, [world, made] { if (made) world->Destroy(made.Get()); }, 1.0f);
}

void EquipmentCard::OnCantPurchaseItemAnimation() { Shake(); }

void EquipmentCard::Shake() {
    // A shake can be asked for before OnStarted has fetched the animator. A card without one just
    // does not shake.
    if (!cardAnim) cardAnim = GetComponent<Engine::Animator>();
    if (cardAnim) cardAnim->SetTrigger(SHAKE_TRIGGER);
}

}  // namespace Vornel::Lab::Equipment
