/*
 * Gives the tutorial states one place to reach the lab's live objects. Each lookup checks that its
 * manager exists and otherwise returns null, so callers must test the result before use.
 */
#include "tutorial/states/TutorialLab.h"

#include "lab/variables/SharedVariablesManager.h"

namespace Vornel::Tutorial::TutorialLab {

Farm::CultureDishSwapManager* DishScreen() {
    return Farm::CultureDishSwapManager::Exist() ? Farm::CultureDishSwapManager::instance.Get() : nullptr;
}

// The dish screen's own farm comes first; the shared instance is used when there is no screen or
// the screen has no farm.
Farm::FarmManager* Farm() {
    Farm::CultureDishSwapManager* screen = DishScreen();
    if (screen != nullptr && screen->FarmManager() != nullptr) return screen->FarmManager();
    return Farm::FarmManager::Exist() ? Farm::FarmManager::instance.Get() : nullptr;
}

Farm::CultureDish* DisplayedDish() {
    Farm::FarmManager* farm = Farm();
    return farm != nullptr ? farm->displayCultureDish.Get() : nullptr;
}

Lab::Station::LabStationManager* Stations() {
    return Lab::Station::LabStationManager::Exist() ? Lab::Station::LabStationManager::instance.Get() : nullptr;
}

Lab::LabHud* Hud() { return Lab::LabHud::Live(); }

void RefillDisplayedDish(int cells, Farm::BaseCellData* type) {
    Farm::CultureDish* dish = DisplayedDish();
    if (dish == nullptr) return;
    // Emptied first, so the dish ends with the given cells and not those added to the old ones.
    dish->ClearDish();
    dish->AddCells(cells, 0, type);
}

void FillToMaximum(const char* key) {
    if (!SharedVariablesManager::Exist()) return;
    // An unknown key that yields null changes nothing.
    if (Qev::Variables::FloatVariable* variable = SharedVariablesManager::instance->Get(key))
        variable->SetValue(variable->maxValue);
}

}  // namespace Vornel::Tutorial::TutorialLab
