/*
 * Keeps two views of a dish in step: a fractional record that growth, feeding and cell moves
 * change, and whole counts that the read-outs and checks use. An operation edits the record, then
 * UpdateDishValues clamps it, reports growth and rounds it into the counts. Growth comes from the
 * day clock, which Init subscribes to; DayUpdate and OnDaySkip both pass through SimulateTick.
 * AddCells, RemoveCells and MoveCells call TakeAliveCountFromSimulation before the refresh, so
 * their changes are not reported as growth. The farm manager supplies the capacity, and without it
 * the refresh leaves the counts alone.
 */
#include "lab/farm/CultureDish.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/data/Assets.h"
#include "foundation/analytics/AnalyticsWrapper.h"
#include "foundation/log/ConsoleLog.h"
#include "foundation/variables/FloatVariable.h"
#include "lab/actions/GeneratedActionManager.h"
#include "lab/clock/DaySimulator.h"
#include "lab/farm/CultureDishDeathGrowthLevels.h"
#include "lab/farm/CultureDishUpgrade.h"
#include "lab/farm/FarmManager.h"
#include "lab/variables/SharedVariablesManager.h"
#include "base/achievements/AchievementCounter.h"
#include "base/debug/DebugTools.h"

namespace Vornel::Farm {

ENGINE_REGISTER_ASSET(CultureDish);

namespace {

using Achivements::AchivementDataAssetEnum;
using Achivements::AchivementLinkedTypeEnum;
using Achivements::AchievementCounter;
using Qev::ConsoleLog;
using Qev::VerboseLevel;
using Qev::Variables::FloatVariable;

const std::string kFeedStock = "FEED_COUNT";

// Rounded down and kept within 0..capacity.
int WholeCount(float value, int capacity) {
    const float whole = std::floor(value);
    // Written as a negated test so that a NaN also ends up as 0; a plain "whole <= 0" would let it
    // through to the cast.
    if (!(whole > 0.0f)) return 0;
    // The cap comes before the cast because converting a float too large for an int is undefined.
    // With a capacity of 100, 7.9 gives 7 and 250.0 gives 100.
    if (whole >= static_cast<float>(capacity)) return capacity;
    return static_cast<int>(whole);
}

// Null when the shared variables have no manager, so callers must test the result before they read
// or charge the stock.
FloatVariable* FeedStock() {
    return SharedVariablesManager::Exist() ? SharedVariablesManager::instance->Get(kFeedStock) : nullptr;
}

// Without an action manager the trigger is dropped silently; the dish operation that sent it still
// succeeds.
void SendAction(const std::string& trigger, bool value) {
    if (GeneratedActionManager::Exist()) GeneratedActionManager::instance->SendTrigger(trigger, value);
}

}  // namespace

// ---------------------------------------------------------------- type and unlock

BaseCellData* CultureDish::CurrentCellType() const {
    // Looks the asset up on first use, since only the key is among the visited fields and the
    // cached reference may still be empty. A key without an asset leaves the cache empty, so the
    // folder is scanned again on each call.
    if (!storedCellData && dishCellType != BaseCellDataEnum::CELL_NULL)
        storedCellData = BaseCellData::GetByEnum(dishCellType);
    return storedCellData.Get();
}

// Clearing the type returns before the event, so a caller that empties the dish raises it itself
// where listeners must know. Setting a type raises it at once, before the caller has changed any
// counts.
void CultureDish::CurrentCellType(BaseCellData* type) {
    if (type == nullptr) {
        storedCellData.Reset();
        dishCellType = BaseCellDataEnum::CELL_NULL;
        return;
    }
    SetCellTypeKey(type->attachedEnum);
    onVariableChange_.Raise();
}

void CultureDish::SetCellTypeKey(BaseCellDataEnum key) {
    dishCellType = key;
    // The asset that carries the key, which need not be the one handed in.
    storedCellData = BaseCellData::GetByEnum(key);
}

// Listeners run before the save, so a change they make to the dish's saved fields is in place when
// SaveObj is called.
void CultureDish::HasBeenUnlocked(bool value) {
    hasBeenUnlocked = value;
    onVariableChange_.Raise();
    SaveObj();
}

// ---------------------------------------------------------------- what the farm gives every dish

CultureDishUpgrade* CultureDish::DishUpgrade() const {
    return FarmManager::Exist() ? FarmManager::instance->CurrentCultureDishUpgrade() : nullptr;
}

CultureDishDeathGrowthLevels* CultureDish::CellSimulationModifiers() const {
    return FarmManager::Exist() ? FarmManager::instance->CultureDishGrowthDeathSimulation() : nullptr;
}

// Read from the farm manager on every call and not kept, so a new dish upgrade takes effect at the
// next refresh or check.
int CultureDish::Capacity() const {
    const CultureDishUpgrade* upgrade = DishUpgrade();
    return upgrade != nullptr ? upgrade->MaxNumberOfCells() : 0;
}

float CultureDish::ShareOfCapacity(float amount) const {
    const int capacity = Capacity();
    if (capacity <= 0) {
        ConsoleLog::PrintWarning("Culture dish " + GetName() + " has a capacity of " + std::to_string(capacity) +
                                 " to measure against");
        return 0.0f;
    }
    return amount / static_cast<float>(capacity);
}

// ---------------------------------------------------------------- read-outs

bool CultureDish::isDishCleaned() const {
    return dishCellType == BaseCellDataEnum::CELL_NULL && aliveCellsInDish == 0 && deadCellsInDish == 0;
}

float CultureDish::FeedPercent() const {
    // Leaves early without an upgrade, which avoids the warning ShareOfCapacity would print; the
    // warning is left for an upgrade whose capacity is not positive.
    if (DishUpgrade() == nullptr) return 0.0f;
    return std::clamp(ShareOfCapacity(dishFeedQuantity), 0.0f, 1.0f);
}

// The result can pass 1 because the refresh caps live and dead cells one by one: 80 live and 50
// dead in a dish for 100 give 1.3.
float CultureDish::FilledPercentage() const {
    if (DishUpgrade() == nullptr) return 0.0f;
    return ShareOfCapacity(static_cast<float>(TotalNumberOfCells()));
}

float CultureDish::PercentageOfAliveCells() const {
    const int total = TotalNumberOfCells();
    return total > 0 ? static_cast<float>(aliveCellsInDish) / static_cast<float>(total) : 0.0f;
}

float CultureDish::PercentageOfDeadCells() const {
    const int total = TotalNumberOfCells();
    return total > 0 ? static_cast<float>(deadCellsInDish) / static_cast<float>(total) : 0.0f;
}

// One unit of feed per live cell counts as enough, so the live count over the capacity is the feed
// level to aim for: 40 live cells in a dish for 200 give 0.2.
float CultureDish::OptimalFeedPercentage() const { return ShareOfCapacity(static_cast<float>(aliveCellsInDish)); }

float CultureDish::OverUnderFeed() const {
    const float live = static_cast<float>(aliveCellsInDish);
    // 30 feed for 50 live cells gives -20, while 60 feed gives 0, as a surplus is not reported.
    return dishFeedQuantity > live ? 0.0f : dishFeedQuantity - live;
}

float CultureDish::WellFedPercentage() const {
    // Guards the division; a dish with no live cells reads as 0 however much feed it holds.
    // Otherwise 30 feed for 40 cells gives 0.75, and any surplus stops at 1.
    if (aliveCellsInDish == 0) return 0.0f;
    return std::clamp(dishFeedQuantity / static_cast<float>(aliveCellsInDish), 0.0f, 1.0f);
}

// ---------------------------------------------------------------- life cycle

bool CultureDish::Init() {
    ConsoleLog::Print("Init " + GetName() + " Culture Dish Updating Day", VerboseLevel::TRACE);
    if (DaySimulator::Exist()) {
        DaySimulator* clock = DaySimulator::instance.Get();
        // However often a dish is initialised, it hears each tick and each skip once.
        if (subscribedClock_.Get() != clock || !tickSubscription_.IsActive() || !skipSubscription_.IsActive()) {
            tickSubscription_ = clock->onUpdateTime.Add([this] { DayUpdate(); });
            skipSubscription_ = clock->onRestOfDaySkip.Add([this](float skipped) { OnDaySkip(skipped); });
            subscribedClock_ = clock;
        }
    }
    if (DebugTools::IsDebugMode()) {
        ConsoleLog::PrintWarning("Entering Starting data to culture dish " + GetName(), VerboseLevel::INFO);
        // In debug mode the starting values replace whatever the dish held, on every Init and so
        // on every Reset too.
        SetDebugValues();
    }
    // The type field defaults to stem cells, so a dish without cells has to be set to the empty
    // key here; otherwise AddRefusal would treat it as not clean and turn cells away.
    if (aliveCellsInDish == 0 && deadCellsInDish == 0) CurrentCellType(nullptr);
    // Fractions of a cell are not carried across a reload: the record restarts from the counts.
    dishSimulationValues = CultureDishSimulation(aliveCellsInDish, deadCellsInDish, dishFeedQuantity);
    onVariableChange_.Raise();
    return true;
}

void CultureDish::Reset() {
    SaveableDataAsset::Reset();
    Init();
    // Init raises only the variable event, so the cell count event has to be raised here.
    onCellNumberChange_.Raise();
    onVariableChange_.Raise();
}

// Drops the listeners of this dish's own events only; its subscriptions to the clock stay, and it
// keeps growing.
void CultureDish::ClearDelegates() {
    onCellNumberChange_.Clear();
    onVariableChange_.Clear();
}

void CultureDish::SetDebugValues() {
    aliveCellsInDish = startingAliveCells;
    deadCellsInDish = startingDeadCells;
    CurrentCellType(startingCellType.Get());
    hasBeenUnlocked = startingHasBeenUnlocked;
    dishFeedQuantity = startingFeedLevel;
    dishSimulationValues = CultureDishSimulation(aliveCellsInDish, deadCellsInDish, dishFeedQuantity);
}

// The numbers are also written to the starting fields, so a later Init in debug mode starts from
// them again. The starting type and unlock state are not changed, and a null type keeps the
// present one.
void CultureDish::DEBUG_SetDebugValues(int alive, int dead, float feed, BaseCellData* cellType) {
    startingAliveCells = alive;
    startingDeadCells = dead;
    startingFeedLevel = feed;
    if (cellType != nullptr) CurrentCellType(cellType);
    dishSimulationValues = CultureDishSimulation(alive, dead, feed);
    UpdateDishValues();
}

// ---------------------------------------------------------------- the refresh

void CultureDish::UpdateDishValues() {
    const int capacity = Capacity();
    if (capacity <= 0) {
        // Without a capacity every count would be clamped to nothing: keep what the dish holds.
        ConsoleLog::PrintWarning("Culture dish " + GetName() + " has a capacity of " + std::to_string(capacity) +
                                 "; its counts are left as they are");
        return;
    }
    CultureDishSimulation::Clamp(dishSimulationValues, capacity, capacity, capacity);

    // Growth is the record's whole part minus the old count, so it must be taken before the counts
    // are overwritten. With a count of 12, a record of 12.9 reports nothing and 13.1 reports one
    // cell. Deaths give a negative number and are not reported.
    const int grown = static_cast<int>(std::trunc(dishSimulationValues.numberOfAliveCells)) - aliveCellsInDish;
    if (grown > 0) {
        if (AchievementCounter::Live() != nullptr)
            AchievementCounter::Live()->IncrementAchivement(AchivementLinkedTypeEnum::GROW_CELLS,
                                                              static_cast<float>(grown));
        if (GeneratedActionManager::Exist() && GeneratedActionManager::instance->actions.ContainsKey("GROW_CELLS"))
            GeneratedActionManager::instance->SendTrigger("GROW_CELLS", static_cast<float>(grown));
    }

    const int aliveBefore = aliveCellsInDish;
    const int deadBefore = deadCellsInDish;
    aliveCellsInDish = WholeCount(dishSimulationValues.numberOfAliveCells, capacity);
    deadCellsInDish = WholeCount(dishSimulationValues.numberOfDeadCells, capacity);
    // The shown feed is whole as well, though its type is float: a record of 9.8 shows 9, and the
    // fraction stays in the record.
    dishFeedQuantity = static_cast<float>(WholeCount(dishSimulationValues.feedLevel, capacity));

    // Compares whole counts, so ticks that move only the fraction raise nothing. A live count
    // already taken from the record by the caller looks unchanged here.
    if (aliveCellsInDish != aliveBefore || deadCellsInDish != deadBefore) onCellNumberChange_.Raise();
    // Losing the last cell frees the dish for another type. Feed is not touched, so it remains for
    // the next cells.
    if (aliveCellsInDish == 0 && deadCellsInDish == 0) CurrentCellType(nullptr);
}

// Brings the live count level with the record before a refresh, so that the growth found there is
// 0. Calling it after a growth tick would hide that growth from the achievements and actions.
void CultureDish::TakeAliveCountFromSimulation() {
    aliveCellsInDish = static_cast<int>(std::trunc(dishSimulationValues.numberOfAliveCells));
}

bool CultureDish::ForceUpdateDish() {
    onVariableChange_.Raise();
    return true;
}

bool CultureDish::UpdateDish(CultureDish* newDish) {
    if (newDish == nullptr) {
        ConsoleLog::PrintWarning("Unable to update cell to a invalid cell type");
        return false;
    }
    // Checked before anything is written, so a refused copy leaves this dish as it was.
    if (newDish->aliveCellsInDish < 0 || newDish->deadCellsInDish < 0) {
        ConsoleLog::PrintWarning("Unable to update cell ");
        return false;
    }
    if (newDish->dishCellType == BaseCellDataEnum::CELL_NULL) {
        CurrentCellType(nullptr);
    } else {
        // Copies the key directly, so the type carries over even if no asset is found for it.
        SetCellTypeKey(newDish->dishCellType);
        onVariableChange_.Raise();
    }
    hasBeenUnlocked = newDish->hasBeenUnlocked;
    dishSimulationValues =
        CultureDishSimulation(newDish->aliveCellsInDish, newDish->deadCellsInDish, newDish->dishFeedQuantity);
    TakeAliveCountFromSimulation();
    UpdateDishValues();
    onVariableChange_.Raise();
    return true;
}

bool CultureDish::ClearDish() {
    CurrentCellType(nullptr);
    dishSimulationValues = CultureDishSimulation();
    // The counts are zeroed by hand as well as the record, because the refresh returns early
    // without a capacity and would leave the old cells standing.
    aliveCellsInDish = 0;
    deadCellsInDish = 0;
    dishFeedQuantity = 0.0f;
    UpdateDishValues();
    onVariableChange_.Raise();
    onCellNumberChange_.Raise();
    return true;
}

// ---------------------------------------------------------------- feeding

bool CultureDish::IsFullOfFeed() const {
    const int capacity = Capacity();
    // A dish without a capacity is never full; FeedCells turns it away for its own reason.
    return capacity > 0 && dishFeedQuantity >= static_cast<float>(capacity);
}

int CultureDish::CapacityForFeed() const {
    if (DishUpgrade() == nullptr) {
        ConsoleLog::PrintWarning("No dish upgrade present to test against", VerboseLevel::FATAL);
        return 0;
    }
    const int capacity = Capacity();
    if (capacity <= 0)
        ConsoleLog::PrintWarning("Culture dish " + GetName() + " has no room for feed: its capacity is " +
                                 std::to_string(capacity));
    return std::max(capacity, 0);
}

// Feeds up to the room left and charges for what went in. With a capacity of 100, 95 in the dish,
// 10 requested and 8 in stock, 8 is offered, 5 is taken, and the stock is charged 5.
bool CultureDish::FeedCells(float feed, bool force) {
    if (feed < 0.0f) {
        ConsoleLog::PrintWarning("Trying to feed dish negative food", VerboseLevel::FATAL);
        return false;
    }
    const int capacity = CapacityForFeed();
    if (capacity <= 0) return false;
    FloatVariable* stock = force ? nullptr : FeedStock();
    if (!force && stock == nullptr) {
        ConsoleLog::PrintError("Feed variable not found in shared variable manager");
        return false;
    }
    if (!force && stock->Value() <= 0.0f) return false;

    const float k = static_cast<float>(capacity);
    const float had = dishFeedQuantity;
    // A full dish takes nothing: no feed is charged and nobody hears of a feeding.
    if (had >= k) return false;
    const float offered = force ? feed : std::min(feed, stock->Value());
    float taken = offered;
    if (offered + had >= k) {
        taken = k - had;
        dishSimulationValues.feedLevel = k;
    } else {
        // Adds to the record rather than to the shown amount, so the fraction of feed already in
        // the dish is kept.
        dishSimulationValues.feedLevel += offered;
    }
    if (!force) stock->ApplyChange(-taken);

    UpdateDishValues();
    ConsoleLog::Print("Feed " + GetName());
    onVariableChange_.Raise();
    // Reports the amount taken, not the amount asked for; forced feedings are reported too.
    SendDesignEvent(DISH_FED_DESCRIPTOR, taken);
    if (AchievementCounter::Live() != nullptr)
        AchievementCounter::Live()->UnlockAchivement(AchivementDataAssetEnum::A__2_HUNGYHUNGRYSTEMCELLS);
    SendAction("FEED_CELL", true);
    return true;
}

bool CultureDish::SetFeedLevel_Percentage(float newFeedlevel, bool force) {
    const int capacity = CapacityForFeed();
    if (capacity <= 0) return false;
    const float target = static_cast<float>(capacity) * std::clamp(newFeedlevel, 0.0f, 1.0f);
    // With a capacity of 100 and a target share of 0.6 the target is 60; a record of 45 needs 15
    // more, and one of 70 is simply lowered.
    const float toAdd = target - dishSimulationValues.feedLevel;
    if (toAdd <= 0.0f) {
        // Lowering the level gives nothing back to the stock.
        dishSimulationValues.feedLevel = target;
        UpdateDishValues();
        onVariableChange_.Raise();
        return true;
    }
    if (!force) {
        const FloatVariable* stock = FeedStock();
        // Refuses outright when the stock cannot cover the whole rise, where FeedCells alone would
        // put in whatever the stock still had.
        if (stock == nullptr || toAdd > stock->Value()) return false;
    }
    return FeedCells(toAdd, force);
}

// ---------------------------------------------------------------- adding, removing and moving cells

const char* CultureDish::AddRefusal(int numAliveCells, int numDeadCells, const BaseCellData* cellType) const {
    if (dishCellType != BaseCellDataEnum::CELL_NULL || aliveCellsInDish != 0 || deadCellsInDish != 0)
        return "Can not add Cells. Dish wasn't clean";
    if (cellType == nullptr) return "Can not add Cells. Type of cell is invalid";
    // Summed in 64 bits, since two large int counts could overflow and slip under the capacity.
    // For a dish of 100, 70 live and 40 dead are refused.
    if (static_cast<long long>(numAliveCells) + numDeadCells > Capacity())
        return "Can not add Cells. Trying to add more cell that dish has capacity";
    if (numAliveCells < 0 || numDeadCells < 0) return "Can not add Cells. Trying to add negative cells";
    return nullptr;
}

bool CultureDish::AddCells(int numAliveCells, int numDeadCells, BaseCellData* cellType) {
    if (const char* refusal = AddRefusal(numAliveCells, numDeadCells, cellType)) {
        ConsoleLog::PrintWarning(refusal);
        return false;
    }
    CurrentCellType(cellType);
    dishSimulationValues.numberOfDeadCells += static_cast<float>(numDeadCells);
    dishSimulationValues.numberOfAliveCells += static_cast<float>(numAliveCells);
    TakeAliveCountFromSimulation();
    UpdateDishValues();
    // Raised here because the live count was already updated before the refresh, which then sees
    // no live change. If the dead count changed too, listeners hear the event twice.
    onCellNumberChange_.Raise();
    return true;
}

bool CultureDish::RemoveCells(int aliveCellsToRemove, int deadCellsToRemove) {
    // Tested before the removal, so it asks whether the dish had no live cells to begin with, not
    // whether this call took the last ones.
    if (deadCellsToRemove > 0 && aliveCellsInDish == 0 && AchievementCounter::Live() != nullptr)
        AchievementCounter::Live()->UnlockAchivement(AchivementDataAssetEnum::A__5_SPRINGCLEANING);
    // A negative request becomes 0 and an excessive one becomes all there is: asking for 50 of 30
    // removes 30.
    const int alive = std::clamp(aliveCellsToRemove, 0, aliveCellsInDish);
    const int dead = std::clamp(deadCellsToRemove, 0, deadCellsInDish);
    dishSimulationValues.numberOfDeadCells -= static_cast<float>(dead);
    dishSimulationValues.numberOfAliveCells -= static_cast<float>(alive);
    TakeAliveCountFromSimulation();
    UpdateDishValues();
    onCellNumberChange_.Raise();
    onVariableChange_.Raise();
    return true;
}

bool CultureDish::RemoveDeadCells_Percentage(float aliveCellsToRemove, float deadCellsToRemove) {
    SendDesignEvent(DEAD_CELLS_REMOVED_DESCRIPTOR, aliveCellsToRemove + deadCellsToRemove);
    // The shares are fractions of 1 and the cells are cut to whole numbers: 0.25 of 10 cells
    // removes 2. The analytics value above is the sum of the shares, not a number of cells.
    return RemoveCells(static_cast<int>(static_cast<float>(aliveCellsInDish) * aliveCellsToRemove),
                       static_cast<int>(static_cast<float>(deadCellsInDish) * deadCellsToRemove));
}

bool CultureDish::MoveCells(CultureDish* newDish, int aliveCells, int deadCells) {
    if (newDish == nullptr) {
        ConsoleLog::Print("Trying to move cells to a new dish that is null", VerboseLevel::FATAL);
        return false;
    }
    if (newDish == this) {
        ConsoleLog::Print("Trying to move cells to the same dish", VerboseLevel::FATAL);
        return false;
    }
    // Only the sum is tested, so -2 live with 5 dead gets past this point; the target's AddRefusal
    // then rejects the negative count.
    if (static_cast<long long>(aliveCells) + deadCells <= 0) {
        ConsoleLog::Print("Can't move less than 1 cell", VerboseLevel::WARN);
        return false;
    }
    if (aliveCells > aliveCellsInDish) {
        ConsoleLog::Print("Not enough alive cells in dish to move", VerboseLevel::WARN);
        return false;
    }
    if (deadCells > deadCellsInDish) {
        ConsoleLog::Print("Not enough alive dead in dish to move", VerboseLevel::WARN);
        return false;
    }
    // Taken before the source is changed, because moving out its last cells clears its type and
    // the target still needs it.
    BaseCellData* type = CurrentCellType();
    if (const char* refusal = newDish->AddRefusal(aliveCells, deadCells, type)) {
        ConsoleLog::PrintWarning(refusal);
        return false;
    }

    // Cells leave the source only after every check has passed, including the target's own, so a
    // refused move loses none.
    dishSimulationValues.numberOfAliveCells -= static_cast<float>(aliveCells);
    dishSimulationValues.numberOfDeadCells -= static_cast<float>(deadCells);
    TakeAliveCountFromSimulation();
    UpdateDishValues();
    onCellNumberChange_.Raise();

    SendAction("SPLIT_CELLS", true);
    if (AchievementCounter::Live() != nullptr)
        AchievementCounter::Live()->UnlockAchivement(AchivementDataAssetEnum::A__4_DOINGTHESPLITS);
    newDish->AddCells(aliveCells, deadCells, type);
    ConsoleLog::Print(std::to_string(aliveCells) + " moved from culture dish: " + GetName() +
                      " to culture dish: " + newDish->GetName() + ". " + std::to_string(deadCells) + " cells died.");
    return true;
}

bool CultureDish::MoveCells_Percent(CultureDish* newDish, float aliveCells, float deadCells) {
    int cellsMoved = 0;
    return MoveCells_Percent(newDish, aliveCells, deadCells, cellsMoved);
}

bool CultureDish::MoveCells_Percent(CultureDish* newDish, float aliveCells, float deadCells, int& cellsMoved) {
    SendDesignEvent(CELLS_MOVED_DESCRIPTOR, aliveCells + deadCells);
    const int alive = static_cast<int>(static_cast<float>(aliveCellsInDish) * aliveCells);
    const int dead = static_cast<int>(static_cast<float>(deadCellsInDish) * deadCells);
    // Set before the move is tried, so read the return value to learn whether the cells went. A
    // small share can come to nothing: 0.3 of 3 cells is 0, and MoveCells refuses a total of 0.
    cellsMoved = alive + dead;
    return MoveCells(newDish, alive, dead);
}

// ---------------------------------------------------------------- growth

bool CultureDish::HasGrowingCells() const {
    return hasBeenUnlocked && dishCellType != BaseCellDataEnum::CELL_NULL &&
           dishCellType != BaseCellDataEnum::CELL_Unknown;
}

// Without a clock it is never night, so callers that need a clock must test for one themselves.
bool CultureDish::IsNight() const { return DaySimulator::Exist() && DaySimulator::instance->IsNightTime(); }

void CultureDish::DayUpdate() {
    // Nothing is raised when the tick is ignored, so listeners are not woken at night or for a
    // dish that cannot grow.
    if (!DaySimulator::Exist() || IsNight() || !HasGrowingCells()) return;
    SimulateTick(DaySimulator::instance->DayDeltaTime());
    onVariableChange_.Raise();
}

void CultureDish::OnDaySkip(float amountOfTimeSkipped) {
    if (!IsNight() && HasGrowingCells() && amountOfTimeSkipped > 0.0f) {
        const float step = DaySimulator::Exist() ? DaySimulator::instance->SkipStepSize() : DaySimulator::MIN_SKIP_STEP;
        // As many ticks as the skipped fraction holds, each of a whole step.
        const long ticks = std::lround(amountOfTimeSkipped / step);
        // Ticks run one after another, each from the record the last one left, so feed used early
        // in the skip affects the later ticks.
        for (long i = 0; i < ticks; ++i) SimulateTick(step);
    }
    onVariableChange_.Raise();
}

void CultureDish::SimulateTick(float deltaTime) {
    const BaseCellData* type = CurrentCellType();
    if (type == nullptr) {
        ConsoleLog::PrintWarning("Culture dish " + GetName() + " holds a cell type without an asset; it can't grow");
        return;
    }
    const SharedVariablesManager::FloatVariable* happiness =
        SharedVariablesManager::Exist() ? SharedVariablesManager::instance->CellHappiness() : nullptr;
    // Without a happiness variable the middle value 0.5 is used, so the dish still grows.
    const float cellHappiness = happiness != nullptr ? happiness->Value() : 0.5f;
    // The change goes onto the fractional record, not the whole counts, so slow growth adds up: at
    // 0.25 of a cell per tick, four ticks make one cell, which rounding at each tick would lose.
    dishSimulationValues = dishSimulationValues + CultureDishSimulation::CaculateTickChange(
                                                      dishSimulationValues, type->FeedRequiredOverDay(),
                                                      CellSimulationModifiers(), Capacity(), deltaTime,
                                                      cellHappiness, 0.0f);
    UpdateDishValues();
}

// ---------------------------------------------------------------- saving and analytics

void CultureDish::SendDesignEvent(const std::string& descriptor, float value) const {
    Qev::Analytics::AnalyticsWrapper::SendDesignEventUpdate(CULTURE_DISH_TOP_LEVEL_EVENT, descriptor, value);
}

// The cached type asset, the events and the clock subscriptions are left out: the asset is found
// again from the key, and Init joins the clock. The record is listed, but Init rebuilds it from
// the whole counts.
void CultureDish::VisitFields(Engine::FieldVisitor& v) {
    SaveableDataAsset::VisitFields(v);
    v("dishCellType", dishCellType);
    v("aliveCellsInDish", aliveCellsInDish);
    v("deadCellsInDish", deadCellsInDish);
    v("dishFeedQuantity", dishFeedQuantity);
    v("hasBeenUnlocked", hasBeenUnlocked);
    v("startingAliveCells", startingAliveCells);
    v("startingDeadCells", startingDeadCells);
    v("startingFeedLevel", startingFeedLevel);
    v("startingCellType", startingCellType);
    v("startingHasBeenUnlocked", startingHasBeenUnlocked);
    v("dishSimulationValues", dishSimulationValues);
}

}  // namespace Vornel::Farm
