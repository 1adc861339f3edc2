#pragma once

#include <cstdint>

#include <glm/glm.hpp>

#include "engine/data/Fields.h"

namespace Qev {

// A value that is spent and comes back: spending never clamps, the next Recover does. It comes
// back at a steady rate per second, or by fixed amounts at most once per time step. Its owner
// edits it in the inspector and calls Update each frame.
class DepletionSystem : public Engine::Serializable {
public:
    enum class RegenType : std::int32_t { kByTime = 0, kByRate = 1 };

    void Init();
    void Update() { Recover(); }
    void Recover();
    float GetCurrentValue() const { return currentValue; }
    void Deplete(float numberToDepleteBy) { currentValue -= numberToDepleteBy; }
    void Deplete() { currentValue -= depletionRate; }
    void DepleteWithAdjustment(float adj) { currentValue -= depletionRate * adj; }

    void VisitFields(Engine::FieldVisitor& v) override;

    // x the minimum, y the maximum.
    glm::vec2 numberRange{0.0f, 1.0f};
    float startingValue = 1.0f;
    float depletionRate = 0.4f;
    RegenType regenerationType = RegenType::kByRate;
    float regenerationRate = 1.0f;
    float regenerationAmount = 1.0f;
    float regenerationTimeIncrement = 1.0f;
    float nextRegenTime = 0.0f;
    float adjustedMin = -1.0f;
    float adjustedMax = -1.0f;
    float currentValue = 0.0f;
};

}  // namespace Qev
