#pragma once

#include <vector>

#include "engine/core/Object.h"
#include "engine/data/Fields.h"

namespace Vornel::Farm {

class BaseCellData;

// An authored differentiation outcome: the cell type aimed at and the other types it may give,
// each with its chance. Authoring data only; the game does not read it.
class DifferentiationAttempt : public Engine::Serializable {
public:
    class CellAttempt : public Engine::Serializable {
    public:
        CellAttempt() = default;
        void VisitFields(Engine::FieldVisitor& v) override;

        Engine::Ref<BaseCellData> cellToAttempt{};
        float chanceToGet = 0.0f;
    };

    DifferentiationAttempt() { otherCellChance.reserve(10); }
    void VisitFields(Engine::FieldVisitor& v) override;

    CellAttempt aim{};
    std::vector<CellAttempt> otherCellChance{};
};

}  // namespace Vornel::Farm
