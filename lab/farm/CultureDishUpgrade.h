#pragma once

#include "engine/core/Event.h"
#include "engine/data/DataAsset.h"
#include "foundation/variables/IOnVarribleUpdate.h"

namespace Vornel::Farm {

// How many cells a dish holds: the farm manager's current upgrade gives every dish its capacity.
// Authored data, not saved.
class CultureDishUpgrade : public Engine::DataAsset, public Qev::Utils::IOnVarribleUpdate {
public:
    CultureDishUpgrade() = default;
    ~CultureDishUpgrade() override = default;

    int MaxNumberOfCells() const { return maxNumberOfCells; }
    void MaxNumberOfCells(int value);

    Engine::Event<>& OnVariableChange() override { return onVariableChange_; }

    void VisitFields(Engine::FieldVisitor& v) override;

    // Nothing reads the price yet.
    float costToBuy = 0.0f;
    int maxNumberOfCells = 0;

private:
    Engine::Event<> onVariableChange_{};
};

}  // namespace Vornel::Farm
