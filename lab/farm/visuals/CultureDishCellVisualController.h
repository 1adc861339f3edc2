#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "lab/actions/GeneratedAction.h"
#include "lab/farm/CultureDish.h"
#include "lab/farm/visuals/CellVisual.h"

namespace Vornel::Farm {

class FarmManager;

// The displayed dish's cells as a small crowd of pictures from a fixed pool. How many show follows
// the dish's fill (at most maxNumberOfCellsDisplayedAtOnce, at least one while the dish holds any
// cell), the dead share follows its dead cells, and of the live ones those the feed does not reach
// look hungry and, of the rest, those the lab's cell happiness does not reach look unhappy. It
// catches up with the dish on each of the dish's change events. Tapping a dead picture takes a
// slice of dead cells (one picture's worth of the capacity) out of the dish, never live ones.
class CultureDishCellVisualController : public Engine::Component {
public:
    using CellState = CellVisual::CellState;

    CultureDishCellVisualController() = default;
    ~CultureDishCellVisualController() override = default;

    void ChangeDish(CultureDish* newDish);
    void UpdateVisuals();
    void OpenDish();
    void CloseDish();
    void DeadCellTapped(CellVisual* tappedCell);
    // Pictures the dish's fill asks for; 0, with a warning, without a capacity.
    int CellCount() const;
    // Active pictures in use in that state.
    int GetCellStateCount(CellState state) const;
    int GetCurrentCellVisualCount() const;
    void SpawnCellsTemplates();

    void OnCreated() override;

    Engine::Ref<CultureDish> currentDishDisplayed{};
    Engine::Ref<FarmManager> farmManager{};
    int maxNumberOfCellsDisplayedAtOnce = 20;
    // The registered template SpawnCellsTemplates makes pictures from.
    std::string cellVisualTemplate{};
    std::vector<Engine::Ref<CellVisual>> currentCells{};
    std::vector<Engine::Ref<CellVisual>> unusedCells{};
    Engine::Ref<GeneratedAction> onDeadCellRemoved{};

private:
    int Capacity() const;
    int AliveCount() const;
    void AutoAddOrRemoveCells(int wanted);
    void UpdateDeadCellVisuals(int shown, int wanted);
    void UpdateAliveCellVisuals(CellState state, int current, int target);
    bool ChangeCell(CellState to, const CellState* from);
    CellVisual* CreateNewCellVisual(CellState state);
    void DestroyRandomCell();
    // Takes the picture out of use; false when it was not in use.
    bool Retire(CellVisual* cell);

    Engine::Subscriptions dishListeners_{};
    std::vector<CellVisual*> scratch_{};
};

}  // namespace Vornel::Farm
