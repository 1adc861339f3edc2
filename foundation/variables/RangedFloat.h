#pragma once

#include "engine/data/Fields.h"

namespace Qev::Variables {

// A min..max pair: random waits, pitches, survival ratings, rewards. The ends are not checked,
// so min may exceed max.
class RangedFloat : public Engine::Serializable {
public:
    RangedFloat() = default;
    RangedFloat(float min, float max) : minValue(min), maxValue(max) {}

    float Mean() const;
    // Not clamped: 1.5 lies beyond max.
    float Lerp(float lerp) const;
    // Uniform between the ends, both of them included.
    float RandomPointBetween() const;
    // Both ends excluded; false for a value that is not a number.
    bool WithinRange(float value) const;

    void VisitFields(Engine::FieldVisitor& v) override;

    float minValue = 0.0f;
    float maxValue = 0.0f;
};

}  // namespace Qev::Variables
