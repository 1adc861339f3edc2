#pragma once

#include "gameui/LabHud.h"
#include "lab/farm/BaseCellData.h"
#include "lab/farm/CultureDish.h"
#include "lab/farm/FarmManager.h"
#include "lab/farm/ui/CultureDishSwapManager.h"
#include "lab/stations/LabStationManager.h"

// What the tutorial's steps reach in the lab, each none while the lab does not have it.
namespace Vornel::Tutorial::TutorialLab {

// The culture-dish screen.
Farm::CultureDishSwapManager* DishScreen();
// The farm behind the dish screen.
Farm::FarmManager* Farm();
// The dish the screen shows.
Farm::CultureDish* DisplayedDish();
Lab::Station::LabStationManager* Stations();
Lab::LabHud* Hud();
// The displayed dish emptied, then given that many live cells of the type and no dead ones.
void RefillDisplayedDish(int cells, Farm::BaseCellData* type);
// A shared variable set to its own editor-set maximum, when the lab has it.
void FillToMaximum(const char* key);

}  // namespace Vornel::Tutorial::TutorialLab
