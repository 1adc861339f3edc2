#include "lab/stations/DifferentiationStats.h"

#include "lab/farm/FarmManager.h"

namespace Vornel::Lab::Station {

Farm::CultureDish* DifferentiationStats::CultureDish() const {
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

void DifferentiationOutcomeStats::VisitFields(Engine::FieldVisitor& v) {
    v("cellType", cellType);
    v("actualCellType", actualCellType);
    v("aliveCells", aliveCells);
    v("deadCells", deadCells);
    v("outcome", outcome);
}

}  // namespace Vornel::Lab::Station
