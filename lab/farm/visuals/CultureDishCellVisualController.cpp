/*
 * Matches the pictures on screen to the shown dish by comparing counts and changing only the
 * difference. Two lists share the pool, currentCells for pictures in use and unusedCells for spare
 * ones; CreateNewCellVisual and Retire move single pictures between them, ChangeDish all at once.
 * ChangeDish also subscribes to the dish, whose events run UpdateVisuals: it settles dead
 * pictures, then the live number, then hungry, then unhappy, each step building on the one before.
 * A tap goes the other way, from picture to dish.
 */
#include "lab/farm/visuals/CultureDishCellVisualController.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "foundation/log/ConsoleLog.h"
#include "lab/farm/FarmManager.h"
#include "lab/variables/SharedVariablesManager.h"
#include "base/achievements/AchievementCounter.h"

namespace Vornel::Farm {

namespace {

using Achivements::AchivementDataAssetEnum;
using Achivements::AchievementCounter;
using Qev::ConsoleLog;

// Rounding to whole pictures: a half goes to the even neighbour.
int RoundEven(float value) { return static_cast<int>(std::nearbyint(value)); }

// Tests the node's own flag, not the whole hierarchy, so the counts stay the same when a parent of
// the screen is hidden.
bool InUse(const Engine::Ref<CellVisual>& cell) { return cell && cell->GetNode().IsActiveSelf(); }

}  // namespace

void CultureDishCellVisualController::OnCreated() {
    // A fresh random order of the pool's places, so a dish does not always fill the same ones.
    std::vector<std::pair<float, Engine::Ref<CellVisual>>> keyed;
    keyed.reserve(currentCells.size());
    for (auto& cell : currentCells) keyed.emplace_back(Engine::Random::Value(), cell);
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (std::size_t i = 0; i < keyed.size(); ++i) currentCells[i] = keyed[i].second;
    scratch_.reserve(currentCells.size() + unusedCells.size());
}

// New pictures enter currentCells switched off, so InUse leaves them out; CreateNewCellVisual can
// take them once ChangeDish has moved them to unusedCells. The pictures therefore have to be made
// before the ChangeDish that is to show them.
void CultureDishCellVisualController::SpawnCellsTemplates() {
    for (int i = 0; i < maxNumberOfCellsDisplayedAtOnce; ++i) {
        Engine::Node* made = GetWorld().Instantiate(cellVisualTemplate, &GetNode());
        if (made == nullptr) continue;
        if (auto* cell = made->GetComponent<CellVisual>())
            currentCells.emplace_back(cell);
        else
            ConsoleLog::PrintError("Cell visuals not intializing properly");
        made->SetActive(false);
    }
}

int CultureDishCellVisualController::Capacity() const {
    const CultureDishUpgrade* upgrade = farmManager ? farmManager->CurrentCultureDishUpgrade() : nullptr;
    return upgrade != nullptr ? upgrade->MaxNumberOfCells() : 0;
}

int CultureDishCellVisualController::CellCount() const {
    const CultureDish* dish = currentDishDisplayed.Get();
    if (dish == nullptr) return 0;
    const int capacity = Capacity();
    if (capacity <= 0) {
        ConsoleLog::PrintWarning("The cell pictures have no dish capacity to measure against; none are counted");
        return 0;
    }
    // Scales the dish's fill to pictures: with 20 pictures and a capacity of 1000, 250 cells give
    // 5, and 125 give 2.5, which rounds to 2. The clamp holds a dish above its capacity at the
    // maximum.
    const float max = static_cast<float>(maxNumberOfCellsDisplayedAtOnce);
    const float share = max * static_cast<float>(dish->TotalNumberOfCells()) / static_cast<float>(capacity);
    return RoundEven(std::clamp(share, 0.0f, max));
}

int CultureDishCellVisualController::GetCellStateCount(CellState state) const {
    return static_cast<int>(std::count_if(currentCells.begin(), currentCells.end(), [state](const Engine::Ref<CellVisual>& c) {
        return InUse(c) && c->CurrentCellState() == state;
    }));
}

int CultureDishCellVisualController::GetCurrentCellVisualCount() const {
    return static_cast<int>(std::count_if(currentCells.begin(), currentCells.end(), InUse));
}

int CultureDishCellVisualController::AliveCount() const {
    return GetCellStateCount(CellState::Happy) + GetCellStateCount(CellState::Hungry) +
           GetCellStateCount(CellState::UnHappy);
}

void CultureDishCellVisualController::ChangeDish(CultureDish* newDish) {
    ConsoleLog::Print("Changing dish to: " + (newDish != nullptr ? newDish->GetName() : std::string("none")));
    // Showing the same dish again keeps its subscriptions, so no listener is added twice, yet the
    // pictures below are still rebuilt.
    if (newDish != currentDishDisplayed.Get()) {
        dishListeners_.Clear();
        currentDishDisplayed = newDish;
        if (newDish != nullptr) {
            dishListeners_ += newDish->OnCellNumberChange().Add([this] { UpdateVisuals(); });
            dishListeners_ += newDish->OnVariableChange().Add([this] { UpdateVisuals(); });
        }
    }
    // Every picture goes back to the pool and is switched off, since CreateNewCellVisual takes
    // only inactive ones; UpdateVisuals then fills the screen from zero, or leaves it empty
    // without a dish.
    for (auto& cell : currentCells) unusedCells.push_back(std::move(cell));
    currentCells.clear();
    for (const auto& cell : unusedCells) {
        if (!cell) continue;
        cell->GetNode().SetActive(false);
        cell->AnimateOut();
        cell->SetCurrentCellsInDish(newDish);
    }
    ConsoleLog::Print("Updating visuals of all cells");
    UpdateVisuals();
}

void CultureDishCellVisualController::UpdateVisuals() {
    const CultureDish* dish = currentDishDisplayed.Get();
    // A change that comes while the screen is hidden is passed over; the next run catches up,
    // because it works out every count from the dish afresh.
    if (dish == nullptr || !GetNode().IsActiveInHierarchy()) return;
    const int alive = dish->AliveCells();
    const int total = dish->TotalNumberOfCells();
    int n = CellCount();
    if (n == 0 && total > 0) n = 1;
    const float share = total > 0 ? static_cast<float>(alive) / static_cast<float>(total) : 0.0f;
    const int wanted = RoundEven(static_cast<float>(n) * share);

    const int deadShown = GetCellStateCount(CellState::Dead);
    // Dead pictures come first because they are made out of Happy ones. Going from 10 Happy to 7
    // live and 3 dead, three are turned and the live count already fits; settling the live ones
    // first would remove three and then turn three more.
    if (deadShown != n - wanted) UpdateDeadCellVisuals(deadShown, n - wanted);
    if (AliveCount() != wanted) AutoAddOrRemoveCells(wanted);

    // With 7 live and half of them well fed, 3.5 rounds to 4 hungry and leaves 3 fed; at a
    // happiness of 0.6, 1.8 rounds to 2, so 1 looks unhappy.
    const int hungry = RoundEven(static_cast<float>(wanted) * (1.0f - dish->WellFedPercentage()));
    const int hungryShown = GetCellStateCount(CellState::Hungry);
    if (hungryShown != hungry) UpdateAliveCellVisuals(CellState::Hungry, hungryShown, hungry);

    const auto* happiness = SharedVariablesManager::Exist() ? SharedVariablesManager::instance->CellHappiness() : nullptr;
    const float cellHappiness = happiness != nullptr ? happiness->Value() : 0.0f;
    const int fed = wanted - hungry;
    const int unhappy = fed - RoundEven(static_cast<float>(fed) * cellHappiness);
    const int unhappyShown = GetCellStateCount(CellState::UnHappy);
    if (unhappyShown != unhappy) UpdateAliveCellVisuals(CellState::UnHappy, unhappyShown, unhappy);
}

// At most one of the two loops runs. A missing dead picture is made from a Happy one where there
// is one, so the crowd keeps its size, and otherwise from the pool.
void CultureDishCellVisualController::UpdateDeadCellVisuals(int shown, int wanted) {
    const CellState happy = CellState::Happy;
    for (int i = shown; i < wanted; ++i)
        if (!ChangeCell(CellState::Dead, &happy)) CreateNewCellVisual(CellState::Dead);
    // Dead cells that went some other way (split, cleaned out) fade away like tapped ones.
    for (int i = wanted; i < shown; ++i) {
        auto it = std::find_if(currentCells.begin(), currentCells.end(), [](const Engine::Ref<CellVisual>& c) {
            return InUse(c) && c->CurrentCellState() == CellState::Dead;
        });
        if (it == currentCells.end()) break;
        CellVisual* cell = it->Get();
        // Retired before the fade starts, so the counts drop at once while the picture can still
        // be seen. The raw pointer is taken beforehand because Retire moves the Ref away.
        Retire(cell);
        cell->RemoveCell();
    }
}

// The difference is fixed before the loop, as each pass changes AliveCount. New pictures start
// Happy, the state from which the later steps make hungry and unhappy ones.
void CultureDishCellVisualController::AutoAddOrRemoveCells(int wanted) {
    const int d = wanted - AliveCount();
    for (int i = 0; i < std::abs(d); ++i) {
        if (d < 0)
            DestroyRandomCell();
        else
            CreateNewCellVisual(CellState::Happy);
    }
}

// Happy is the middle ground: raising a count turns Happy pictures, lowering it turns them back,
// and Hungry never goes straight to UnHappy. From 4 hungry to 1, three become Happy.
void CultureDishCellVisualController::UpdateAliveCellVisuals(CellState state, int current, int target) {
    const int d = target - current;
    const CellState happy = CellState::Happy;
    for (int i = 0; i < std::abs(d); ++i) {
        if (d > 0)
            ChangeCell(state, &happy);
        else
            ChangeCell(CellState::Happy, &state);
    }
}

bool CultureDishCellVisualController::ChangeCell(CellState to, const CellState* from) {
    for (const auto& cell : currentCells) {
        if (!InUse(cell)) continue;
        const bool matches = from != nullptr ? cell->CurrentCellState() == *from : cell->CurrentCellState() != to;
        if (!matches) continue;
        cell->UpdateCellVisual(to);
        return true;
    }
    return false;
}

CellVisual* CultureDishCellVisualController::CreateNewCellVisual(CellState state) {
    // A retired picture still on its way out is active and so passed over until it is hidden; with
    // none spare the result is null and the crowd stays smaller.
    auto it = std::find_if(unusedCells.begin(), unusedCells.end(),
                           [](const Engine::Ref<CellVisual>& c) { return c && !c->GetNode().IsActiveSelf(); });
    if (it == unusedCells.end()) return nullptr;
    CellVisual* cell = it->Get();
    currentCells.push_back(std::move(*it));
    unusedCells.erase(it);
    cell->GetNode().SetActive(true);
    cell->UpdateCellVisual(state);
    cell->AnimateIn();
    cell->Visual(this);
    return cell;
}

// Gathers the live pictures first, so the draw is among those alone; the raw pointers in scratch_
// serve this one call.
void CultureDishCellVisualController::DestroyRandomCell() {
    scratch_.clear();
    for (const auto& cell : currentCells)
        if (InUse(cell) && cell->CurrentCellState() != CellState::Dead) scratch_.push_back(cell.Get());
    if (scratch_.empty()) return;
    CellVisual* chosen = scratch_[static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(scratch_.size())))];
    Retire(chosen);
    chosen->AnimateOut();
}

bool CultureDishCellVisualController::Retire(CellVisual* cell) {
    auto it = std::find_if(currentCells.begin(), currentCells.end(),
                           [cell](const Engine::Ref<CellVisual>& c) { return c.Get() == cell; });
    if (it == currentCells.end()) return false;
    unusedCells.push_back(std::move(*it));
    currentCells.erase(it);
    return true;
}

void CultureDishCellVisualController::OpenDish() {
    for (const auto& cell : currentCells)
        if (cell) cell->AnimateIn();
}

void CultureDishCellVisualController::CloseDish() {
    for (const auto& cell : currentCells)
        if (cell) cell->AnimateOut();
}

void CultureDishCellVisualController::DeadCellTapped(CellVisual* tappedCell) {
    if (tappedCell == nullptr) return;
    CultureDish* dish = currentDishDisplayed.Get();
    // Counted before Retire, which takes the tapped picture out of the count.
    const bool lastPicture = GetCurrentCellVisualCount() <= 1;
    // A picture already on its way out is no longer in use: a second tap on it takes nothing.
    if (!Retire(tappedCell)) return;
    tappedCell->RemoveCell();
    if (dish == nullptr) return;
    if (maxNumberOfCellsDisplayedAtOnce <= 0) {
        ConsoleLog::PrintWarning("No cell pictures are shown at once; tapping one removes nothing");
        return;
    }
    // The last picture clears what it stands for: every dead cell, never the live ones.
    const int slice = static_cast<int>(std::ceil((1.0f / static_cast<float>(maxNumberOfCellsDisplayedAtOnce)) *
                                                 static_cast<float>(Capacity())));
    // A slice rounds up: a capacity of 250 over 20 pictures is 12.5, so 13 cells go, and a small
    // positive capacity still gives 1. The picture is already retired here, so an update set off
    // by the dish does not count it.
    dish->RemoveCells(0, lastPicture ? dish->DeadCells() : slice);
    if (AchievementCounter::Live() != nullptr)
        AchievementCounter::Live()->UnlockAchivement(AchivementDataAssetEnum::A__5_SPRINGCLEANING);
    if (onDeadCellRemoved) onDeadCellRemoved->Invoke();
}

}  // namespace Vornel::Farm
