#pragma once

#include <vector>

#include "lab/farm/BaseCellData.h"
#include "lab/farm/DifferentiationAttempt.h"

namespace Vornel::Farm {

// A cell type that can be differentiated into others, with its authored attempts. The extra fields
// are authoring data only.
class BlankCellData : public BaseCellData {
public:
    BlankCellData() = default;
    ~BlankCellData() override = default;

    void VisitFields(Engine::FieldVisitor& v) override;

    // Edited within 0..1.
    float minimumPercentToDifferentiate = 0.5f;
    std::vector<DifferentiationAttempt> differentiationAttempt{};
};

}  // namespace Vornel::Farm
