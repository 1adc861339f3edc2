#pragma once

#include "engine/core/Event.h"
#include "engine/data/DataAsset.h"
#include "foundation/variables/IOnVarribleUpdate.h"

namespace Vornel::Farm {

// A differentiation enzyme's price and success range. Authored data, not saved; nothing in the lab
// reads or sets one yet.
class EnzymeUpgrade : public Engine::DataAsset, public Qev::Utils::IOnVarribleUpdate {
public:
    EnzymeUpgrade() = default;
    ~EnzymeUpgrade() override = default;

    float MinimumSuccessRate() const { return minimumSuccessRate; }
    void MinimumSuccessRate(float value);
    float MaximumSuccessRate() const { return maximumSuccessRate; }
    void MaximumSuccessRate(float value);

    Engine::Event<>& OnVariableChange() override { return onVariableChange_; }

    void VisitFields(Engine::FieldVisitor& v) override;

    float costToBuy = 0.0f;
    float minimumSuccessRate = 0.0f;
    float maximumSuccessRate = 0.0f;

private:
    Engine::Event<> onVariableChange_{};
};

}  // namespace Vornel::Farm
