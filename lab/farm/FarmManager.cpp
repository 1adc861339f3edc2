/*
 * Runs the farm's set of dishes: it starts and unlocks them, chooses which one is on display and
 * keeps the main panel in step with it. The first dish in the list is the main one, and the dish
 * at index i belongs to the side view at i - 1. A swap moves the manager's listeners to the newly
 * displayed dish, and their events lead through UpdateDishInfo to the views, the stats and the
 * particles. Two tutorial waits follow the displayed dish in the same way and run a stored action
 * once their conditions hold.
 */
#include "lab/farm/FarmManager.h"

#include <algorithm>
#include <utility>

#include "foundation/log/ConsoleLog.h"
#include "foundation/util/SceneBehaviourExtensions.h"
#include "engine/render/Material.h"
#include "lab/clock/DaySimulator.h"
#include "lab/farm/ui/SideCultureDishUI.h"
#include "lab/farm/visuals/CultureDishCellVisualController.h"
#include "lab/variables/SharedVariablesManager.h"

namespace Vornel::Farm {

namespace {

using Qev::ConsoleLog;

}  // namespace

// ---------------------------------------------------------------- start

void FarmManager::OnCreated() {
    Singleton::OnCreated();
    // The dishes outlive scenes: nothing of the last lab may still listen to them.
    for (const auto& dish : cultureDishes)
        if (dish) dish->ClearDelegates();
}

// The refresh makes the main dish the displayed one, so the display call after it mostly serves to
// attach listeners and visuals. The stats are then filled once directly, because those listeners
// are attached after the events of the swap were raised.
void FarmManager::OnStarted() {
    RefreshSideDishes();
    DisplayCultureDish(displayCultureDish.Get());
    if (SharedVariablesManager::Exist())
        if (auto* happiness = SharedVariablesManager::instance->Get("CELL_HAPPINESS"))
            Keep(happiness->onUpdate.Add([this] { UpdateDishInfo(); }));
    UpdateMainDishStatsUI(displayCultureDish.Get());
}

// An index past the end and an empty slot both give null, so callers need a single test.
CultureDish* FarmManager::DishAt(std::size_t index) const {
    return index < cultureDishes.size() ? cultureDishes[index].Get() : nullptr;
}

CultureDish* FarmManager::MainDish() const { return DishAt(0); }

// The dish held by the main view takes precedence; the manager's own reference serves only when
// there is no view or the view has no dish.
CultureDish* FarmManager::MainSlotDish() const {
    if (const SideCultureDishUI* view = tempMainCultureDishUI.Get(); view && view->cultureDish) return view->cultureDish.Get();
    return displayCultureDish.Get();
}

// Without a main dish nothing is refreshed, not even the side dishes. Otherwise the main dish is
// back on display afterwards, whichever was shown before.
void FarmManager::RefreshSideDishes() {
    CultureDish* main = MainDish();
    if (main == nullptr) return;
    displayCultureDish = main;
    main->Init();
    if (SideCultureDishUI* view = tempMainCultureDishUI.Get()) view->Init(main, this);
    // All side slots are hidden first, so one that gets no dish below stays hidden.
    for (const auto& view : sideCultureDishsUI)
        if (view)
            if (Engine::Node* parent = view->GetNode().Parent()) parent->SetActive(false);
    // Each dish joins the clock in list order, so the main dish always grows first. A dish grows
    // whether or not the screen has a slot for it.
    for (std::size_t i = 1; i < cultureDishes.size(); ++i) {
        CultureDish* dish = DishAt(i);
        if (dish == nullptr) continue;
        dish->Init();
        // The main dish has no side view, hence the shift by one: the dish at index 3 uses view 2.
        // Beyond the last view this is null, and the dish has already been initialised.
        SideCultureDishUI* view = i - 1 < sideCultureDishsUI.size() ? sideCultureDishsUI[i - 1].Get() : nullptr;
        if (view != nullptr && view->Init(dish, this))
            if (Engine::Node* parent = view->GetNode().Parent()) parent->SetActive(dish->HasBeenUnlocked());
    }
}

// ---------------------------------------------------------------- unlocking

void FarmManager::LockDishes() {
    CultureDish* displayed = displayCultureDish.Get();
    CultureDish* main = MainDish();
    for (const auto& ref : cultureDishes) {
        CultureDish* dish = ref.Get();
        // The displayed dish keeps its contents; every other dish is emptied, the main one
        // included.
        if (dish == nullptr || dish == displayed) continue;
        dish->ClearDish();
        // The refresh below shows the main dish again: it must stay usable.
        if (dish != main) dish->HasBeenUnlocked(false);
    }
    if (displayed != nullptr) displayed->HasBeenUnlocked(true);
    if (main != nullptr && !main->HasBeenUnlocked()) main->HasBeenUnlocked(true);
    RefreshSideDishes();
}

// Unlocks at most one dish per call, the first locked one after the main dish. The refresh at the
// end runs even if none was found, and puts the main dish back on display.
void FarmManager::UnlockNewDish() {
    for (std::size_t i = 1; i < cultureDishes.size(); ++i) {
        CultureDish* dish = DishAt(i);
        if (dish == nullptr || dish->HasBeenUnlocked()) continue;
        dish->HasBeenUnlocked(true);
        SideCultureDishUI* view = i - 1 < sideCultureDishsUI.size() ? sideCultureDishsUI[i - 1].Get() : nullptr;
        // A dish without a view is emptied as well; one whose view refuses it keeps its contents
        // and its slot is not shown here.
        if (view == nullptr || view->Init(dish, this)) {
            dish->ClearDish();
            if (view != nullptr)
                if (Engine::Node* parent = view->GetNode().Parent()) parent->SetActive(true);
        }
        break;
    }
    RefreshSideDishes();
}

// ---------------------------------------------------------------- questions

bool FarmManager::ContainsCells() const {
    return std::any_of(cultureDishes.begin(), cultureDishes.end(), [](const Engine::Ref<CultureDish>& dish) {
        return dish && dish->HasBeenUnlocked() && dish->AliveCells() > 0;
    });
}

// Stricter than ContainsCells: a dish whose type is CELL_Unknown does not count, however many live
// cells it has.
bool FarmManager::ContainsValidCells() const {
    return std::any_of(cultureDishes.begin(), cultureDishes.end(), [](const Engine::Ref<CultureDish>& dish) {
        return dish && dish->HasBeenUnlocked() && dish->AliveCells() > 0 &&
               dish->dishCellType != BaseCellDataEnum::CELL_Unknown;
    });
}

// The pointers are borrowed from the manager's references; the caller does not own them.
std::vector<CultureDish*> FarmManager::CleanedCultureDishes() const {
    std::vector<CultureDish*> out;
    for (const auto& dish : cultureDishes)
        if (dish && dish->HasBeenUnlocked() && dish->isDishCleaned()) out.push_back(dish.Get());
    return out;
}

int FarmManager::NumberOfUnlockedDishes() const {
    int n = 0;
    for (const auto& dish : cultureDishes)
        if (dish && dish->HasBeenUnlocked()) ++n;
    return n;
}

std::vector<CultureDish*> FarmManager::UnlockedDishes() const {
    std::vector<CultureDish*> out;
    for (const auto& dish : cultureDishes)
        if (dish && dish->HasBeenUnlocked()) out.push_back(dish.Get());
    return out;
}

// The search excludes the displayed dish, not the first one, so the main dish can be returned
// while another is on display.
CultureDish* FarmManager::GetEmptySideDish() const {
    for (const auto& dish : cultureDishes)
        if (dish && dish != displayCultureDish && dish->HasBeenUnlocked() && dish->TotalNumberOfCells() == 0)
            return dish.Get();
    return nullptr;
}

// If several dishes share a name, the first in list order is returned.
CultureDish* FarmManager::GetCultureDishByName(const std::string& cultureDishName) const {
    for (const auto& dish : cultureDishes)
        if (dish && dish->GetName() == cultureDishName) return dish.Get();
    return nullptr;
}

// ---------------------------------------------------------------- the displayed dish

CultureDish* FarmManager::DisplayCultureDish(CultureDish* sideDishToDisplay) {
    // The return value tells the cases apart: during the block the requested dish comes back
    // unchanged, a null request gives null, and a completed swap gives the previously displayed
    // dish, which is null the first time.
    if (isSwaping) return sideDishToDisplay;
    if (sideDishToDisplay == nullptr) return nullptr;

    CultureDish* old = displayCultureDish.Get();
    if (old != nullptr) {
        // The manager stops listening to the old dish before the forced events below, so they do
        // not reach UpdateDishInfo through it.
        displayedDishListeners_.Clear();
        ConsoleLog::Print("Swaping " + sideDishToDisplay->GetName() + " and " + old->GetName());
    } else {
        ConsoleLog::Print("Initializing " + sideDishToDisplay->GetName());
    }
    // Set before any event is raised, so a listener that asks for another swap is turned away by
    // the first test.
    isSwaping = true;
    displayCultureDish = sideDishToDisplay;
    // MainSlotDish asks the view first, so the view and the manager's reference must change
    // together before listeners run.
    if (SideCultureDishUI* view = tempMainCultureDishUI.Get()) view->cultureDish = sideDishToDisplay;

    ConsoleLog::Print("Force updating old dish and new dish ");
    sideDishToDisplay->OnVariableChange().Raise();
    if (old != nullptr) old->OnVariableChange().Raise();

    ConsoleLog::Print("Changing visual of dish after swap");
    if (dishVisuals) dishVisuals->ChangeDish(sideDishToDisplay);

    // Attached only after the forced events, so those do not trigger a refresh from here.
    displayedDishListeners_ += sideDishToDisplay->OnCellNumberChange().Add([this] { UpdateDishInfo(); });
    displayedDishListeners_ += sideDishToDisplay->OnVariableChange().Add([this] { UpdateDishInfo(); });

    ConsoleLog::Print("Updating actions for display culture dish");
    onDisplayDishChanged.Raise();
    // An active manager holds the block for SWAP_BLOCK_SECONDS; an inactive one lifts it at once
    // and does not depend on a delayed call.
    if (IsActiveAndEnabled())
        Qev::SceneBehaviourExtensions::Invoke(this, [this] { isSwaping = false; }, SWAP_BLOCK_SECONDS);
    else
        isSwaping = false;
    return old;
}

void FarmManager::UpdateDishInfo() {
    if (tempMainCultureDishUI) tempMainCultureDishUI->UpdateUI();
    for (const auto& view : sideCultureDishsUI)
        if (view) view->UpdateUI();
    UpdateMainDishStatsUI(MainSlotDish());
    UpdateParticleSystem(MainSlotDish());
}

void FarmManager::MoveSlider(const Engine::Ref<Qev::UI::LerpToSlider>& slider, float value) {
    // Asked again for where it is already going, a glide would start over from where it is.
    if (slider && slider->desiredNumber != value) slider->SetNumber(value);
}

// The argument only has to have a cell type; the texture comes from the dish in the main slot. If
// either lacks a type, the particles are switched off.
void FarmManager::UpdateParticleSystem(CultureDish* dish) {
    Engine::UIParticleSystem* particles = mainDishParticles.Get();
    if (particles == nullptr || dish == nullptr) return;
    const CultureDish* mainSlot = MainSlotDish();
    const BaseCellData* type = mainSlot != nullptr ? mainSlot->CurrentCellType() : nullptr;
    if (dish->CurrentCellType() == nullptr || type == nullptr) {
        particles->GetNode().SetActive(false);
        return;
    }
    particles->GetNode().SetActive(true);
    particles->MaterialForEdit()->SetTexture(Engine::Material::kMainTex, type->ParticleTexture());
}

void FarmManager::DisableParticles() {
    if (mainDishParticles) mainDishParticles->GetNode().SetActive(false);
}

void FarmManager::CloseCultureDish() {
    if (dishVisuals) dishVisuals->CloseDish();
}

void FarmManager::RefreshDish() {
    if (dishVisuals) dishVisuals->OpenDish();
}

// Compares the dish's own capacity with that of the farm's current upgrade: 50 against 200 gives
// 0.25. A missing upgrade counts as capacity 0, and -1 tells the caller that there is no usable
// ratio.
float FarmManager::CapacityRatio(const CultureDish& dish) const {
    const int managerCapacity = currentCultureDishUpgrade ? currentCultureDishUpgrade->MaxNumberOfCells() : 0;
    if (managerCapacity <= 0) {
        ConsoleLog::PrintWarning("The farm's dish upgrade has a capacity of " + std::to_string(managerCapacity) +
                                 "; the capacity bar is left as it is");
        return -1.0f;
    }
    return static_cast<float>(dish.Capacity()) / static_cast<float>(managerCapacity);
}

std::string FarmManager::CellTypeLabel(const CultureDish& dish) {
    const BaseCellData* type = dish.CurrentCellType();
    if (type == nullptr) return "Empty";
    if (type->attachedEnum == BaseCellDataEnum::CELL_Unknown) return "???";
    return type->DisplayName();
}

// The values are gathered in mainDishStats first and then passed to whichever widgets are set, so
// the stats are filled even without a screen.
void FarmManager::UpdateMainDishStatsUI(CultureDish* dish) {
    if (dish == nullptr) return;
    MainDishStats& stats = mainDishStats;
    stats.aliveShare = dish->PercentageOfAliveCells();
    stats.feedPercent = dish->FeedPercent();
    const auto* happiness = SharedVariablesManager::Exist() ? SharedVariablesManager::instance->CellHappiness() : nullptr;
    stats.cellHappiness = happiness != nullptr ? happiness->Value() : 0.0f;
    const float ratio = CapacityRatio(*dish);
    // At a ratio of 0.25 the unavailable part fills 0.75 of the bar, and a FilledPercentage of 0.4
    // gives a level of 0.1. A negative ratio leaves the previous values standing.
    if (ratio >= 0.0f) {
        stats.maxCapacityFill = 1.0f - ratio;
        stats.capacityFill = dish->FilledPercentage() * ratio;
    }
    stats.cellTypeText = CellTypeLabel(*dish);
    stats.aliveCells = dish->AliveCells();
    stats.hasCellType = dish->CurrentCellType() != nullptr;

    MoveSlider(aliveSlider, stats.aliveShare);
    MoveSlider(feedSlider, stats.feedPercent);
    MoveSlider(happinessSlider, stats.cellHappiness);
    if (ratio >= 0.0f) {
        if (maxCapacityImage) maxCapacityImage->SetFillAmount(stats.maxCapacityFill);
        MoveSlider(capacitySlider, stats.capacityFill);
    }
    if (cellTypeText && cellTypeText->text != stats.cellTypeText) cellTypeText->text = stats.cellTypeText;
    // The counter follows the same rule as MoveSlider: it is not restarted for a number it is
    // already heading to.
    if (Qev::LerpToNumber* counter = numberOfAliveCellsInMainDish.Get())
        if (counter->desiredNumber != static_cast<float>(stats.aliveCells))
            counter->SetNumber(static_cast<float>(stats.aliveCells));
    // The feed image fades with the feed, since the level is used as its opacity.
    if (Engine::Image* feed = mainDishFeedImage.Get()) feed->color.a = stats.feedPercent;
    if (Engine::Image* icon = cellTypeImageOfMainDish.Get()) {
        const BaseCellData* type = dish->CurrentCellType();
        icon->GetNode().SetActive(type != nullptr);
        icon->sprite = type != nullptr ? type->CellSprite() : cellTypeImageIfAllDeadOrEmpty.Get();
    }
    UpdateParticleSystem(dish);
}

void FarmManager::RemoveDeadCells(float aliveCellsToRemove, float deadCellsToRemove) {
    CultureDish* dish = displayCultureDish.Get();
    if (dish == nullptr) return;
    // The action fires only when the dish reports that the removal took place.
    if (dish->RemoveDeadCells_Percentage(aliveCellsToRemove, deadCellsToRemove) && REMOVE_DEAD_CELLS_ACTION)
        REMOVE_DEAD_CELLS_ACTION->Invoke();
}

// Both tutorial waits keep their display-change subscription in this one list, so clearing it ends
// the subscription of either.
void FarmManager::RemoveDisplayDishChangedDelegates() { ownDisplayListeners_.Clear(); }

// ---------------------------------------------------------------- tutorial waits

float FarmManager::Now() { return DaySimulator::Exist() ? DaySimulator::instance->CurrentDayTime() : 0.0f; }

// Nothing is checked at once: the action waits for the next cell change, even if the dish is
// already past the threshold. When the display changes, the stored action is passed in again and
// the check moves to the new dish. With no dish displayed, only the display subscription remains,
// ready for a later one.
void FarmManager::WaitForSplitTutorial(std::function<void()> onSplitTutorial) {
    splitTutorialAction = std::move(onSplitTutorial);
    RemoveDisplayDishChangedDelegates();
    splitCheck_.Reset();
    if (CultureDish* dish = displayCultureDish.Get())
        splitCheck_ = dish->OnCellNumberChange().Add([this] { WaitForSplitTutorial(); });
    // The wait follows the displayed dish.
    ownDisplayListeners_ += onDisplayDishChanged.Add([this] { WaitForSplitTutorial(splitTutorialAction); });
}

void FarmManager::WaitForSplitTutorial() {
    const CultureDish* dish = displayCultureDish.Get();
    // The total must exceed the threshold; reaching it exactly is not enough.
    if (dish == nullptr || dish->TotalNumberOfCells() <= cellsBeforeSplitTutorial) return;
    // Taken out first because the cancel below clears the stored action. Calling it last lets it
    // start a new wait without having that one cancelled.
    std::function<void()> action = std::move(splitTutorialAction);
    CancelWaitForSplitTutorial();
    if (action) action();
}

void FarmManager::CancelWaitForSplitTutorial() {
    RemoveDisplayDishChangedDelegates();
    splitTutorialAction = nullptr;
    splitCheck_.Reset();
}

// The clock subscription lets the wait end as time passes, even if the cell count stands still.
// The deadline is set before the first check, and a negative wait counts as zero: at time 0.4 a
// wait of 0.25 gives 0.65. If the conditions already hold, the action runs within this call.
void FarmManager::WaitForDifferentiateTutorial(std::function<void()> differentiateAction, float timeToWait) {
    differentiateTutorialAction = std::move(differentiateAction);
    if (DaySimulator::Exist())
        differentiateTick_ = DaySimulator::instance->onUpdateTime.Add([this] { CheckForDifferentiateTutorial(); });
    WaitForDifferentiateTutorial();
    timeToPlayDifferentiateTutorialAt = Now() + std::max(0.0f, timeToWait);
    CheckForDifferentiateTutorial();
}

// Moves only the subscriptions to the displayed dish. The action and the deadline stay as they
// are, so changing dishes does not restart the waiting time.
void FarmManager::WaitForDifferentiateTutorial() {
    RemoveDisplayDishChangedDelegates();
    differentiateCheck_.Reset();
    if (CultureDish* dish = displayCultureDish.Get())
        differentiateCheck_ = dish->OnCellNumberChange().Add([this] { CheckForDifferentiateTutorial(); });
    ownDisplayListeners_ += onDisplayDishChanged.Add([this] { WaitForDifferentiateTutorial(); });
}

void FarmManager::CheckForDifferentiateTutorial() {
    const CultureDish* dish = displayCultureDish.Get();
    // Both the time and the number of live cells must be reached, and equality is enough for each.
    // While no day clock exists Now gives 0, so a wait longer than zero cannot pass.
    if (timeToPlayDifferentiateTutorialAt > Now() || dish == nullptr ||
        dish->AliveCells() < cellsBeforeDifferentiateTutorial)
        return;
    // As in the split wait, the action is taken out before the cancel and called after it, so it
    // runs once and may begin another wait.
    std::function<void()> action = std::move(differentiateTutorialAction);
    CancelWaitForDifferentiateTutorial();
    if (action) action();
}

void FarmManager::CancelWaitForDifferentiateTutorial() {
    differentiateTutorialAction = nullptr;
    timeToPlayDifferentiateTutorialAt = -1.0f;
    differentiateCheck_.Reset();
    RemoveDisplayDishChangedDelegates();
    differentiateTick_.Reset();
}

}  // namespace Vornel::Farm
