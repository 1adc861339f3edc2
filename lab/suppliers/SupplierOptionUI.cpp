/*
 * Fills a card from its supplier and turns a click on its button into a purchase. Creation and
 * SetSupplier share one fill routine, so a card can be given another supplier later. The click
 * subscription lasts only while the card is enabled.
 */
#include "lab/suppliers/SupplierOptionUI.h"

#include <fmt/format.h>

#include "foundation/log/ConsoleLog.h"
#include "lab/suppliers/SupplierManager.h"
#include "staff/roster/PlayerStaffMember.h"

namespace Vornel::Lab::Suppliers {

void SupplierOptionUI::OnCreated() { InitializeSupplierOption(); }

void SupplierOptionUI::OnEnabled() {
    if (purchaseButton) clicked_ = purchaseButton->onClick.Add([this] { Purchase(); });
    // Only levels above PostDoc read PURCHASE; PostDoc itself still reads REQUEST. The wording is
    // all that changes, as both lead to the same Purchase.
    const bool direct = static_cast<int>(Staff::PlayerStaffMember::GetPlayerCareerLevel()) > static_cast<int>(::CareerLevel::PostDoc);
    if (purchaseButtonText) purchaseButtonText->SetText(direct ? "PURCHASE" : "REQUEST");
}

void SupplierOptionUI::OnDisabled() { clicked_.Reset(); }

void SupplierOptionUI::SetSupplier(Supplier* value) {
    supplier = value;
    InitializeSupplierOption();
}

void SupplierOptionUI::InitializeSupplierOption() {
    // Without a supplier the card keeps the texts and picture it had.
    if (!supplier) {
        Qev::ConsoleLog::PrintError("Couldn't initialize supplier option, supplier was null.");
        return;
    }
    if (supplierNameText) supplierNameText->SetText(supplier->SupplierName());
    if (supplierImage) supplierImage->sprite = supplier->SupplierImage();
    if (totalCostText) totalCostText->SetText(fmt::format("{:g}", supplier->UnitCost()));
}

float SupplierOptionUI::GetTotalCost() const { return supplier ? supplier->UnitCost() : 0.0f; }

void SupplierOptionUI::Purchase() {
    if (!SupplierManager::Exist()) return;
    SupplierManager& manager = *SupplierManager::instance;
    if (!manager.CanPurchaseFromSupplier(supplier.Get())) {
        // Looked up on the card's own node when none was assigned, then kept for later refusals.
        if (!anim) anim = GetComponent<Engine::Animator>();
        if (anim) anim->SetTrigger("Shake");
        return;
    }
    manager.PurchaseFromSupplier(supplier.Get());
    onPurchaseEvent.Raise();
}

}  // namespace Vornel::Lab::Suppliers
