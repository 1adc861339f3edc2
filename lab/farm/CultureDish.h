#pragma once

#include <string>

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "foundation/saveload/SaveableDataAsset.h"
#include "foundation/variables/IOnVarribleUpdate.h"
#include "lab/farm/BaseCellData.h"
#include "lab/farm/BaseCellDataEnum.h"
#include "lab/farm/CultureDishSimulation.h"

namespace Vornel {
class DaySimulator;
}

namespace Vornel::Farm {

class CultureDishDeathGrowthLevels;
class CultureDishUpgrade;

// One population of one cell type. Its state is the float record dishSimulationValues (live, dead,
// feed), which each clock tick advances by the growth rules; the whole counts the game shows and
// tests against are that record rounded down, refreshed after every change, each within 0..K, K
// being the capacity of the farm manager's dish upgrade. A dish with no live and no dead cells is
// empty (CELL_NULL). Locked dishes, empty ones and ones under differentiation do not grow.
// Everything else changes a dish only through the operations below and follows it by its two
// events. The asset outlives scenes and saves itself.
class CultureDish : public Qev::SaveLoad::SaveableDataAsset, public Qev::Utils::IOnVarribleUpdate {
public:
    static inline const std::string CULTURE_DISH_TOP_LEVEL_EVENT = "CULTURE_DISH";
    static inline const std::string CELLS_MOVED_DESCRIPTOR = "CELLS_MOVED";
    static inline const std::string DEAD_CELLS_REMOVED_DESCRIPTOR = "DEAD_CELLS_REMOVED";
    static inline const std::string DISH_FED_DESCRIPTOR = "DISH_FED";

    CultureDish() = default;
    ~CultureDish() override = default;

    // None for an empty dish. The type's asset is looked up once and kept.
    BaseCellData* CurrentCellType() const;
    // Takes the key of the type given (none empties the type, without an event).
    void CurrentCellType(BaseCellData* type);
    bool HasBeenUnlocked() const { return hasBeenUnlocked; }
    // Saves the dish at once.
    void HasBeenUnlocked(bool value);

    // The farm manager's, when there is one.
    CultureDishUpgrade* DishUpgrade() const;
    CultureDishDeathGrowthLevels* CellSimulationModifiers() const;
    CultureDishDeathGrowthLevels* CellGrowthDeathLevels() const { return CellSimulationModifiers(); }
    // 0 without a dish upgrade.
    int Capacity() const;

    int AliveCells() const { return aliveCellsInDish; }
    int DeadCells() const { return deadCellsInDish; }
    int TotalNumberOfCells() const { return aliveCellsInDish + deadCellsInDish; }
    bool isDishCleaned() const;
    float FeedPercent() const;
    // Not clamped.
    float FilledPercentage() const;
    float PercentageOfAliveCells() const;
    float PercentageOfDeadCells() const;
    float OptimalFeedPercentage() const;
    // 0, or the (negative) shortfall of feed against the live cells.
    float OverUnderFeed() const;
    float WellFedPercentage() const;

    // The whole live or dead count changed.
    Engine::Event<>& OnCellNumberChange() { return onCellNumberChange_; }
    // Anything shown about the dish changed.
    Engine::Event<>& OnVariableChange() override { return onVariableChange_; }

    // Joins the clock (once, however often it is called) and restarts the float record from the
    // whole counts.
    bool Init();
    void Reset() override;
    void ClearDelegates();
    void SetDebugValues();
    void DEBUG_SetDebugValues(int startingAliveCells, int startingDeadCells, float startingFeedLevel,
                              BaseCellData* cellType);

    // The refresh: clamps the record, reports growth, rounds it into the whole counts.
    void UpdateDishValues();
    bool ForceUpdateDish();
    bool UpdateDish(CultureDish* newDish);
    // Discards the cells and the feed.
    bool ClearDish();

    // Takes feed from the medium stock ("FEED_COUNT") into the dish, no more than the stock holds
    // and the dish has room for; forced, it neither reads nor charges the stock.
    bool FeedCells(float feed, bool force);
    // The dish holds all the feed its capacity allows: a feeding would take nothing.
    bool IsFullOfFeed() const;
    // The feed becomes that share of the capacity; the stock pays only for what is added.
    bool SetFeedLevel_Percentage(float newFeedlevel, bool force);

    // Only a clean dish takes cells.
    bool AddCells(int numAliveCells, int numDeadCells, BaseCellData* cellType);
    // More than the dish holds removes all.
    bool RemoveCells(int aliveCellsToRemove, int deadCellsToRemove);
    // Shares of the present counts.
    bool RemoveDeadCells_Percentage(float aliveCellsToRemove, float deadCellsToRemove);
    // All or nothing, into a clean dish.
    bool MoveCells(CultureDish* newDish, int aliveCells, int deadCells);
    bool MoveCells_Percent(CultureDish* newDish, float aliveCells, float deadCells);
    // cellsMoved is what was asked for, moved or not.
    bool MoveCells_Percent(CultureDish* newDish, float aliveCells, float deadCells, int& cellsMoved);

    // The clock's tick and its rest-of-day skip.
    void DayUpdate();
    void OnDaySkip(float amountOfTimeSkipped);

    void VisitFields(Engine::FieldVisitor& v) override;

    // Saved, in this order.
    BaseCellDataEnum dishCellType = BaseCellDataEnum::CELL_Stem;
    int aliveCellsInDish = 0;
    int deadCellsInDish = 0;
    float dishFeedQuantity = 0.0f;
    bool hasBeenUnlocked = false;
    // What debug mode starts the dish with.
    int startingAliveCells = 0;
    int startingDeadCells = 0;
    float startingFeedLevel = 10.0f;
    Engine::Ref<BaseCellData> startingCellType{};
    bool startingHasBeenUnlocked = false;
    CultureDishSimulation dishSimulationValues{};

private:
    // Unlocked, with a type that grows; the clock's night checked by the caller.
    bool HasGrowingCells() const;
    bool IsNight() const;
    // One tick of the growth rules over the day fraction, then the refresh.
    void SimulateTick(float deltaTime);
    // Why the dish would refuse these cells; none when it takes them.
    const char* AddRefusal(int numAliveCells, int numDeadCells, const BaseCellData* cellType) const;
    // Cells put in or taken out by hand are never growth.
    void TakeAliveCountFromSimulation();
    // What feed is measured against; 0, with a warning, for a dish without a capacity.
    int CapacityForFeed() const;
    // The amount as a share of the capacity; 0, with a warning, for a dish without one.
    float ShareOfCapacity(float amount) const;
    void SetCellTypeKey(BaseCellDataEnum key);
    void SendDesignEvent(const std::string& descriptor, float value) const;

    mutable Engine::Ref<BaseCellData> storedCellData{};
    Engine::Event<> onCellNumberChange_{};
    Engine::Event<> onVariableChange_{};
    Engine::Ref<DaySimulator> subscribedClock_{};
    Engine::Subscription tickSubscription_{};
    Engine::Subscription skipSubscription_{};
};

}  // namespace Vornel::Farm
