#pragma once

#include <string>

#include "engine/core/Object.h"
#include "foundation/singleton/Singleton.h"
#include "lab/actions/GeneratedAction.h"
#include "lab/farm/BaseCellData.h"
#include "lab/farm/FarmManager.h"
#include "lab/suppliers/Supplier.h"

namespace Vornel::Lab::Suppliers {

// Sells stem cells for grant: a purchase fills the first clean dish with half its capacity of stem
// cells, some of them dead by the supplier's survival, takes the supplier's price from the grant and
// moves the lab's cell happiness towards the supplier's quality. A purchase that cannot go through
// whole (no clean dish, too little grant, a dish too small, a dish that will not take the cells)
// changes nothing. Nothing is kept between purchases.
class SupplierManager : public Qev::Singleton<SupplierManager> {
public:
    static inline const std::string SUPPLIER_ANALYTICS_TOP_LEVEL_EVENT = "CELL_SUPPLIER";
    static inline const std::string CELLS_PURCHASED_SUCCESS_DESCRIPTOR = "CELLS_PURCHASED_SUCCESS";
    static inline const std::string CELLS_PURCHASE_FAILURE_DESCRIPTOR = "CELLS_PURCHASE_FAILURE";

    SupplierManager() = default;
    ~SupplierManager() override = default;

    bool PurchaseFromSupplier(Supplier* supplier);
    // The card's gate: enough grant (quietly) and a clean dish (or a popup saying there is none).
    bool CanPurchaseFromSupplier(const Supplier* supplier) const;
    bool CanAffordSupplier(const Supplier* supplier, int ammount) const;
    bool CanPurchaseCapacity(int ammount) const;
    bool HasEmptyDish() const;
    void Purchase();
    // Cell happiness after a delivery of that quality: the quality in a lab with none, else the
    // mean of the two, within 0..1.
    static float CellHappinessAfter(float current, float quality);

    Engine::Ref<Farm::BaseCellData> stemCellType{};
    Engine::Ref<Farm::FarmManager> farmManager{};
    std::string noEmptyDishes = "You must have a cleaned, empty culture dish to purchase from a supplier";
    std::string notEnoughCapacity = "Your current culture dishes can't hold the selected capacity of cells";
    Engine::Ref<GeneratedAction> buyCell_ACTION{};
    Engine::Ref<Supplier> debugSupplier{};

private:
    Farm::FarmManager* Farm() const;
    static void Tell(const std::string& text);
    static void SendFailure(const Supplier& supplier);
};

}  // namespace Vornel::Lab::Suppliers
