#pragma once

#include "engine/core/Object.h"
#include "engine/data/Fields.h"
#include "foundation/variables/FloatVariable.h"

namespace Vornel::Lab::Station {

// What a station's task needs in the shared variables: at least requireValue of value, taken
// from it when a fresh task starts if removeOnStart.
class StationRequirements : public Engine::Serializable {
public:
    StationRequirements() = default;
    StationRequirements(Qev::Variables::FloatVariable* variable, float required, bool removed)
        : value(variable), requireValue(required), removeOnStart(removed) {}

    // The variable is live and holds at least the amount.
    bool IsMet() const { return value && value->Value() >= requireValue; }

    void VisitFields(Engine::FieldVisitor& v) override;

    Engine::Ref<Qev::Variables::FloatVariable> value{};
    float requireValue = 0.0f;
    bool removeOnStart = false;
};

}  // namespace Vornel::Lab::Station
