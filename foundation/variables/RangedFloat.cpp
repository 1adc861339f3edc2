#include "foundation/variables/RangedFloat.h"

#include <cstdint>
#include <random>

#include "engine/core/Random.h"

namespace Qev::Variables {

float RangedFloat::Mean() const { return (minValue + maxValue) * 0.5f; }

float RangedFloat::Lerp(float lerp) const { return minValue + (maxValue - minValue) * lerp; }

float RangedFloat::RandomPointBetween() const {
    // A whole step count over a closed range, so that both 0 and 1 can come up; the weighted sum
    // gives exactly min at 0 and exactly max at 1.
    constexpr std::uint32_t steps = 1u << 24;
    std::uniform_int_distribution<std::uint32_t> pick(0, steps);
    const double t = static_cast<double>(pick(Engine::Random::Source())) / steps;
    return static_cast<float>(static_cast<double>(minValue) * (1.0 - t) + static_cast<double>(maxValue) * t);
}

bool RangedFloat::WithinRange(float value) const { return minValue < value && value < maxValue; }

void RangedFloat::VisitFields(Engine::FieldVisitor& v) {
    v("minValue", minValue);
    v("maxValue", maxValue);
}

}  // namespace Qev::Variables
