#pragma once

#include <cstdint>
#include <string>

#include "engine/data/Fields.h"
#include "lab/farm/BaseCellDataEnum.h"

namespace Vornel::Farm {
class CultureDish;
}

namespace Vornel::Lab::Station {

// The differentiation under way, saved: what the dish is becoming, how full it was and who worked on it.
class DifferentiationStats : public Engine::Serializable {
public:
    DifferentiationStats() = default;

    // The farm's dish of that name; none without a farm.
    Farm::CultureDish* CultureDish() const;

    void VisitFields(Engine::FieldVisitor& v) override;

    Farm::BaseCellDataEnum cellType = Farm::BaseCellDataEnum::CELL_NULL;
    std::string cultureDishName{};
    std::int32_t numCellsDifferentiating = 0;
    // Alive cells over the dish's capacity at the start.
    float fillAmmount = 0.0f;
    float staffMemberExperience = 0.0f;
    float differentiationStartTime = 0.0f;
    // Set on a restart from the staff picker; not read.
    bool shouldSucceed = false;
};

}  // namespace Vornel::Lab::Station
