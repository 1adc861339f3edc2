/*
 * Carries out a purchase in two stages. All checks come first, for the farm, a clean dish, the
 * grant and the capacity; then the cells are put in the dish, and only when it has accepted them
 * are the grant and cell happiness changed. Grant and happiness live in SharedVariablesManager, so
 * this class holds no running state. The smaller queries serve both the purchase and the card that
 * offers it.
 */
#include "lab/suppliers/SupplierManager.h"

#include <algorithm>
#include <cmath>

#include "base/achievements/AchievementCounter.h"
#include "foundation/analytics/AnalyticsWrapper.h"
#include "foundation/log/ConsoleLog.h"
#include "lab/farm/CultureDish.h"
#include "lab/farm/CultureDishUpgrade.h"
#include "lab/farm/actions/TellPlayer.h"
#include "lab/variables/SharedVariablesManager.h"

namespace Vornel::Lab::Suppliers {

namespace {
using Qev::Analytics::AnalyticsWrapper;

// Null when there is no variables manager, so callers must check before use.
Qev::Variables::FloatVariable* Grant() {
    return SharedVariablesManager::Exist() ? SharedVariablesManager::instance->CurrentGrant() : nullptr;
}
}  // namespace

// A farm assigned to this manager wins over the shared instance, which serves as the fallback and
// may itself be null.
Farm::FarmManager* SupplierManager::Farm() const {
    if (farmManager) return farmManager.Get();
    return Farm::FarmManager::instance.Get();
}

void SupplierManager::Tell(const std::string& text) { Farm::TellPlayer(text); }

void SupplierManager::SendFailure(const Supplier& supplier) {
    AnalyticsWrapper::SendDesignEventUpdate(SUPPLIER_ANALYTICS_TOP_LEVEL_EVENT, CELLS_PURCHASE_FAILURE_DESCRIPTOR,
                                            supplier.SupplierName());
}

// With a current value of 0 the quality counts in full, so 0.75 gives 0.75; otherwise the sum is
// halved, so 0.4 and 0.8 give 0.6. Without the special case a first delivery would count for only
// half.
float SupplierManager::CellHappinessAfter(float current, float quality) {
    return std::clamp((quality + current) * (current == 0.0f ? 1.0f : 0.5f), 0.0f, 1.0f);
}

bool SupplierManager::PurchaseFromSupplier(Supplier* supplier) {
    Farm::FarmManager* farm = Farm();
    if (supplier == nullptr || farm == nullptr) {
        Qev::ConsoleLog::PrintError("Supplier] No supplier or no farm to deliver to");
        return false;
    }
    const std::vector<Farm::CultureDish*> dishes = farm->CleanedCultureDishes();
    if (dishes.empty()) {
        Tell(noEmptyDishes);
        return false;
    }
    Farm::CultureDish* dish = dishes.front();
    // Integer division rounds down: a capacity of 25 orders 12 cells.
    const int cells = dish->Capacity() / 2;
    const float quality = supplier->CellSurvivalRating().Mean();
    // The amount is 1 because the unit cost is the price of a whole delivery, however many cells
    // it brings.
    if (!CanAffordSupplier(supplier, 1)) {
        SendFailure(*supplier);
        Qev::ConsoleLog::PrintError("User can't afford this many cells from the given supplier");
        return false;
    }
    if (!CanPurchaseCapacity(cells)) {
        SendFailure(*supplier);
        Tell(notEnoughCapacity);
        return false;
    }
    // A badly authored range still delivers no negative cells.
    const float survival = std::clamp(supplier->CellSurvivalRating().RandomPointBetween(), 0.0f, 1.0f);
    // Rounds to the nearest whole cell, by default with halves going to the even number: 0.75 of
    // 50 is 37.5 and gives 38. The dead are the remainder, so the two always add up to the cells
    // ordered.
    const int alive = static_cast<int>(std::nearbyint(survival * static_cast<float>(cells)));
    const int dead = cells - alive;
    Qev::ConsoleLog::Print("Purchasing " + std::to_string(cells) + " cells from " + supplier->SupplierName());
    Qev::ConsoleLog::Print("Recieved " + std::to_string(alive) + " alive cells, and " + std::to_string(dead) + " dead cells");
    // The dish takes the cells or the whole purchase is off: nothing is paid for cells never delivered.
    if (!dish->AddCells(alive, dead, stemCellType.Get())) {
        SendFailure(*supplier);
        Qev::ConsoleLog::PrintWarning("Supplier] " + dish->GetName() + " would not take the delivery; nothing was bought");
        return false;
    }
    if (Qev::Variables::FloatVariable* grant = Grant()) grant->Value(grant->Value() - supplier->UnitCost());
    // Happiness follows the mean of the survival range and not the share drawn for this delivery,
    // so an unlucky draw costs cells but no extra happiness.
    if (SharedVariablesManager::Exist())
        if (Qev::Variables::FloatVariable* happiness = SharedVariablesManager::instance->CellHappiness())
            happiness->Value(CellHappinessAfter(happiness->Value(), quality));
    AnalyticsWrapper::SendDesignEventUpdate(SUPPLIER_ANALYTICS_TOP_LEVEL_EVENT, CELLS_PURCHASED_SUCCESS_DESCRIPTOR,
                                            supplier->SupplierName());
    Tell("Recieved " + std::to_string(alive) + " alive cells, and " + std::to_string(dead) + " dead cells");
    if (Achivements::AchievementCounter* counter = Achivements::AchievementCounter::Live())
        counter->IncrementAchivement(Achivements::AchivementLinkedTypeEnum::BUY_SUPPLIER_CELLS, 1.0f);
    // Invoked after the dish, grant and happiness have changed, so listeners find the new values.
    if (buyCell_ACTION) buyCell_ACTION->Invoke();
    return true;
}

bool SupplierManager::CanPurchaseFromSupplier(const Supplier* supplier) const {
    if (supplier == nullptr) return false;
    const Qev::Variables::FloatVariable* grant = Grant();
    // A grant equal to the price is enough; only a smaller one is refused.
    if (grant == nullptr || grant->Value() < supplier->UnitCost()) return false;
    if (!HasEmptyDish()) {
        Tell("THERE ARE NO EMPTY DISHES FOR NEW CELLS!");
        return false;
    }
    return true;
}

bool SupplierManager::CanAffordSupplier(const Supplier* supplier, int ammount) const {
    const Qev::Variables::FloatVariable* grant = Grant();
    return supplier != nullptr && grant != nullptr && grant->Value() >= static_cast<float>(ammount) * supplier->UnitCost();
}

// Measures against the farm's current dish upgrade, not against a particular dish. Without a farm
// or an upgrade the answer is no.
bool SupplierManager::CanPurchaseCapacity(int ammount) const {
    const Farm::FarmManager* farm = Farm();
    const Farm::CultureDishUpgrade* upgrade = farm != nullptr ? farm->CurrentCultureDishUpgrade() : nullptr;
    return upgrade != nullptr && upgrade->MaxNumberOfCells() >= ammount;
}

bool SupplierManager::HasEmptyDish() const {
    const Farm::FarmManager* farm = Farm();
    return farm != nullptr && !farm->CleanedCultureDishes().empty();
}

// Buys from debugSupplier; when none is set, PurchaseFromSupplier logs an error and returns false.
void SupplierManager::Purchase() { PurchaseFromSupplier(debugSupplier.Get()); }

}  // namespace Vornel::Lab::Suppliers
