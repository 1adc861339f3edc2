/*
 * Keeps the text labels in step with the dish the farm displays. Events from the dish, from its
 * capacity upgrade and from a change of displayed dish all end in OnUpdate, which rewrites the
 * labels from the current state. ListenTo moves the dish subscriptions along when another dish is
 * displayed.
 */
#include "lab/farm/ui/CurrentCultureDishUI.h"

#include <cmath>

#include <fmt/format.h>

#include "foundation/log/ConsoleLog.h"
#include "lab/farm/FarmManager.h"

namespace Vornel::Farm {

CultureDish* CurrentCultureDishUI::Shown() const {
    return farmManager ? farmManager->displayCultureDish.Get() : nullptr;
}

void CurrentCultureDishUI::ListenTo(CultureDish* dish) {
    // The old subscriptions go first, so the previous dish no longer triggers redraws. A null dish
    // leaves none in place.
    dishListeners_.Clear();
    currentCultureDish = dish;
    if (dish == nullptr) return;
    dishListeners_ += dish->OnVariableChange().Add([this] { OnUpdate(); });
    dishListeners_ += dish->OnCellNumberChange().Add([this] { OnUpdate(); });
}

void CurrentCultureDishUI::OnStarted() {
    if (!farmManager) return;
    if (CultureDish* dish = Shown()) {
        ListenTo(dish);
        displayListener_ = farmManager->OnDisplayDishChanged().Add([this] { OnDisplayDishChanged(); });
    } else {
        Qev::ConsoleLog::Print("Unable to setup UI update method", Qev::VerboseLevel::FATAL);
    }
    if (currentUpgrade)
        upgradeListener_ = currentUpgrade->OnVariableChange().Add([this] { OnUpdate(); });
    else
        Qev::ConsoleLog::Print("Unable to load in current dish upgrade", Qev::VerboseLevel::FATAL);
    OnUpdate();
}

void CurrentCultureDishUI::OnDestroyed() {
    dishListeners_.Clear();
    upgradeListener_.Reset();
}

void CurrentCultureDishUI::OnDisplayDishChanged() {
    ListenTo(Shown());
    OnUpdate();
}

void CurrentCultureDishUI::Write(const Engine::Ref<Engine::Text>& label, const std::string& text) {
    // Any event refreshes all the labels, so text that has not changed is not assigned again.
    if (label && label->text != text) label->text = text;
}

void CurrentCultureDishUI::OnUpdate() {
    DisplayPercentFilled();
    DisplayNumberAliveCells();
    DisplayNumberDeadCells();
    DisplayFeedLevel();
    if (const CultureDish* dish = Shown()) Write(TEMP_CultureDishName, dish->GetName());
}

void CurrentCultureDishUI::DisplayPercentFilled() {
    const CultureDish* dish = Shown();
    const int capacity = currentUpgrade ? currentUpgrade->MaxNumberOfCells() : 0;
    // Also keeps a zero capacity, or a missing upgrade, out of the division below.
    if (capacity <= 0 || dish == nullptr) {
        Write(percentFilledText, "0%");
        return;
    }
    const double percent = static_cast<double>(dish->TotalNumberOfCells()) / capacity * 100.0;
    // nearbyint follows the current rounding mode, by default halves to even: 1 cell of 8 is 12.5
    // and shows 12%, 3 of 8 is 37.5 and shows 38%.
    Write(percentFilledText, fmt::format("{}%", static_cast<long long>(std::nearbyint(percent))));
}

void CurrentCultureDishUI::DisplayNumberAliveCells() {
    if (const CultureDish* dish = Shown()) Write(aliveCellsText, std::to_string(dish->AliveCells()));
}

void CurrentCultureDishUI::DisplayNumberDeadCells() {
    if (const CultureDish* dish = Shown()) Write(deadCellsText, std::to_string(dish->DeadCells()));
}

void CurrentCultureDishUI::DisplayFeedLevel() {
    // Rounded down, so a feed of 0.999 shows 99% rather than a full 100%.
    if (const CultureDish* dish = Shown())
        Write(feedText, fmt::format("{}%", static_cast<int>(std::floor(dish->FeedPercent() * 100.0f))));
}

}  // namespace Vornel::Farm
