#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "foundation/singleton/Singleton.h"
#include "lab/actions/GeneratedAction.h"
#include "lab/farm/CultureDish.h"
#include "lab/farm/CultureDishDeathGrowthLevels.h"
#include "lab/farm/CultureDishUpgrade.h"

namespace Vornel::Farm {

// The lab's culture dishes: an ordered list, the main dish first, then one per side slot of the
// dish screen. Every dish reads its capacity (the one dish upgrade) and its growth tuning from
// here. One dish at a time is displayed in the main slot; changing it is blocked for half a second
// after each change. The manager initialises the dishes at scene start, unlocks and locks them,
// answers questions about them and arms the tutorial's two waits for the displayed dish to grow.
// It saves nothing: the dishes save themselves.
class FarmManager : public Qev::Singleton<FarmManager> {
public:
    // What the main-dish panel shows of the displayed dish; the panel's widgets follow it.
    struct MainDishStats {
        float aliveShare = 0.0f;
        float feedPercent = 0.0f;
        float cellHappiness = 0.0f;
        // The bar over the capacity the dish may not use, and the filled part of the rest.
        float maxCapacityFill = 0.0f;
        float capacityFill = 0.0f;
        std::string cellTypeText{};
        int aliveCells = 0;
        bool hasCellType = false;
    };

    static constexpr float SWAP_BLOCK_SECONDS = 0.5f;

    FarmManager() = default;
    ~FarmManager() override = default;

    const std::vector<Engine::Ref<CultureDish>>& CultureDishes() const { return cultureDishes; }
    CultureDishUpgrade* CurrentCultureDishUpgrade() const { return currentCultureDishUpgrade.Get(); }
    CultureDishDeathGrowthLevels* CultureDishGrowthDeathSimulation() const {
        return cultureDishGrowthDeathSimulation.Get();
    }
    // Some unlocked dish has live cells.
    bool ContainsCells() const;
    // ... of a type other than cells under differentiation.
    bool ContainsValidCells() const;
    // The unlocked clean dishes, the displayed one included.
    std::vector<CultureDish*> CleanedCultureDishes() const;
    int NumberOfUnlockedDishes() const;
    std::vector<CultureDish*> UnlockedDishes() const;

    Engine::Event<>& OnDisplayDishChanged() { return onDisplayDishChanged; }
    // Drops the listeners the farm itself put on the display change; other components keep theirs.
    void RemoveDisplayDishChangedDelegates();

    // Puts the main dish back in the main slot and initialises every dish.
    void RefreshSideDishes();
    // Empties and locks every side dish but the displayed one; the main dish stays unlocked.
    void LockDishes();
    // Unlocks and empties the first locked side dish.
    void UnlockNewDish();
    // Never the displayed dish, even an empty one.
    CultureDish* GetEmptySideDish() const;
    CultureDish* GetCultureDishByName(const std::string& cultureDishName) const;
    // Shows the dish in the main slot; the one shown before. During a change the argument comes
    // straight back and nothing changes.
    CultureDish* DisplayCultureDish(CultureDish* sideDishToDisplay);
    void UpdateDishInfo();
    void UpdateMainDishStatsUI(CultureDish* dish);
    // The share of the manager's capacity the dish may use: 1 when they are the same upgrade.
    float CapacityRatio(const CultureDish& dish) const;
    // "Empty", "???" under differentiation, else the type's name without "CELL_".
    static std::string CellTypeLabel(const CultureDish& dish);
    void RemoveDeadCells(float aliveCellsToRemove, float deadCellsToRemove);

    // Runs the callback once, on a change of the displayed dish's counts, when it holds more than
    // cellsBeforeSplitTutorial cells; follows the displayed dish.
    void WaitForSplitTutorial(std::function<void()> onSplitTutorial);
    void WaitForSplitTutorial();
    void CancelWaitForSplitTutorial();
    // Runs the callback once, from timeToWait days on, when the displayed dish has at least
    // cellsBeforeDifferentiateTutorial live cells; tested now, each tick and on count changes.
    void WaitForDifferentiateTutorial(std::function<void()> differentiateAction, float timeToWait);
    void WaitForDifferentiateTutorial();
    void CheckForDifferentiateTutorial();
    void CancelWaitForDifferentiateTutorial();

    // Editor-set.
    std::vector<Engine::Ref<CultureDish>> cultureDishes{};
    Engine::Ref<CultureDishUpgrade> currentCultureDishUpgrade{};
    Engine::Ref<CultureDishDeathGrowthLevels> cultureDishGrowthDeathSimulation{};
    Engine::Ref<GeneratedAction> REMOVE_DEAD_CELLS_ACTION{};
    int cellsBeforeDifferentiateTutorial = 50;
    int cellsBeforeSplitTutorial = 75;

    Engine::Ref<CultureDish> displayCultureDish{};
    MainDishStats mainDishStats{};
    Engine::Event<> onDisplayDishChanged{};
    bool isSwaping = false;
    std::function<void()> splitTutorialAction{};
    std::function<void()> differentiateTutorialAction{};
    float timeToPlayDifferentiateTutorialAt = -1.0f;

protected:
    void OnCreated() override;
    void OnStarted() override;

private:
    static float Now();
    CultureDish* MainDish() const;
    CultureDish* DishAt(std::size_t index) const;

    Engine::Subscriptions displayedDishListeners_{};
    Engine::Subscriptions ownDisplayListeners_{};
    Engine::Subscription splitCheck_{};
    Engine::Subscription differentiateCheck_{};
    Engine::Subscription differentiateTick_{};
};

}  // namespace Vornel::Farm
