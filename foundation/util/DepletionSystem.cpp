/*
 * Starts the value off and brings it back over time. Init copies the range and starting value into
 * the working fields; Recover then works on those, so a later edit of the range counts only after
 * another Init.
 */
#include "foundation/util/DepletionSystem.h"

#include <algorithm>

#include "engine/core/Time.h"

namespace Qev {

void DepletionSystem::Init() {
    adjustedMin = numberRange.x;
    adjustedMax = numberRange.y;
    currentValue = startingValue;
}

void DepletionSystem::Recover() {
    if (currentValue < adjustedMax) {
        if (regenerationType == RegenType::kByRate) {
            currentValue += regenerationRate * Engine::Time::DeltaTime();
        } else {
            const auto now = static_cast<float>(Engine::Time::GameTime());
            // With an increment of 1, a gain at 5.2 seconds blocks the next until after 6.2.
            if (now > nextRegenTime) {
                currentValue += regenerationAmount;
                nextRegenTime = now + regenerationTimeIncrement;
            }
        }
    }
    // Runs even when nothing was added, lifting an overspent value to the minimum. The inner max
    // keeps the bounds ordered, as std::clamp requires.
    currentValue = std::clamp(currentValue, adjustedMin, std::max(adjustedMin, adjustedMax));
}

void DepletionSystem::VisitFields(Engine::FieldVisitor& v) {
    v("numberRange", numberRange);
    v("startingValue", startingValue);
    v("depletionRate", depletionRate);
    v("regenerationType", regenerationType);
    v("regenerationRate", regenerationRate);
    v("regenerationAmount", regenerationAmount);
    v("regenerationTimeIncrement", regenerationTimeIncrement);
    v("nextRegenTime", nextRegenTime);
    v("adjustedMin", adjustedMin);
    v("adjustedMax", adjustedMax);
    v("currentValue", currentValue);
}

}  // namespace Qev
