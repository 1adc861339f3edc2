/*
 * Supplies the saved facts of one differentiation and finds its dish.
 */
#include "lab/stations/DifferentiationStats.h"

#include "lab/farm/FarmManager.h"

namespace Vornel::Lab::Station {

Farm::CultureDish* DifferentiationStats::CultureDish() const {
    // The dish is looked up by name at each call, so callers must expect null when there is no
    // farm manager.
    return Farm::FarmManager::Exist() ? Farm::FarmManager::instance->GetCultureDishByName(cultureDishName) : nullptr;
}

void DifferentiationStats::VisitFields(Engine::FieldVisitor& v) {
    v("cellType", cellType);
    v("cultureDishName", cultureDishName);
    v("numCellsDifferentiating", numCellsDifferentiating);
    v("fillAmmount", fillAmmount);
    v("staffMemberExperience", staffMemberExperience);
    v("differentiationStartTime", differentiationStartTime);
    v("shouldSucceed", shouldSucceed);
}

}  // namespace Vornel::Lab::Station
