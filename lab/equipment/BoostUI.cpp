/*
 * Shows the boost price, the owned count and the running boost, and passes the two button presses
 * to the boost manager. It keeps no boost state: everything is read afresh when the panel is
 * enabled and after each press.
 */
#include "lab/equipment/BoostUI.h"

#include <cmath>

#include <fmt/format.h>

#include "foundation/log/ConsoleLog.h"
#include "lab/boosts/BoostManager.h"
#include "lab/equipment/EquipmentPopupUI.h"

namespace Vornel::Lab::Equipment {

void BoostUI::OnEnabled() { UpdateUI(); }

void BoostUI::UpdateUI() {
    auto interactable = [](const Engine::Ref<Engine::Button>& button, bool on) {
        if (button) button->SetInteractable(on);
    };
    if (!BoostManager::Exist()) {
        Qev::ConsoleLog::PrintError("No boost manager instance");
        if (boostCostText) boostCostText->SetNumber(0.0f);
        if (boostCountText) boostCountText->SetNumber(0.0f);
        interactable(purchaseButton, false);
        interactable(useBoostButton, false);
        return;
    }
    const BoostManager& boosts = *BoostManager::instance;
    if (boostCostText) boostCostText->SetNumber(boosts.BoostCost(), false);
    if (boostCountText) boostCountText->SetNumber(static_cast<float>(boosts.BoostCount()), false);
    // The same checks guard PurchaseBoost and ApplyBoost in the manager, so an enabled button
    // matches what a press would be allowed to do.
    interactable(purchaseButton, boosts.CanPurchaseBoost());
    interactable(useBoostButton, boosts.CanUseBoost());
    if (statusText)
        statusText->SetText(boosts.UsingBoost()
                                ? fmt::format("A boost is running until day {}", static_cast<int>(std::floor(boosts.BoostEndTime())) + 1)
                                : "No boost is running");
}

void BoostUI::PurchaseBoost() {
    if (BoostManager::Exist()) BoostManager::instance->PurchaseBoost();
    UpdateUI();
    // The grant text belongs to the surrounding popup, so UpdateUI does not reach it.
    if (equipmentUI) equipmentUI->ForceUpdateGrantText();
}

void BoostUI::UseBoost() {
    if (BoostManager::Exist()) BoostManager::instance->ApplyBoost();
    UpdateUI();
}

}  // namespace Vornel::Lab::Equipment
