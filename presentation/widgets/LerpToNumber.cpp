#include "presentation/widgets/LerpToNumber.h"

#include <utility>

#include "engine/core/Time.h"

namespace Qev {

void LerpToNumber::SetNumber(float value, bool force, Callback onCompleteAction) {
    if (onCompleteAction) {
        SetNumber(value, force, std::vector<Callback>{std::move(onCompleteAction)});
        return;
    }
    onComplete.clear();
    Retarget(value, force);
}

void LerpToNumber::SetNumber(float value, bool force, const std::vector<Callback>& onCompleteAction) {
    onComplete.clear();
    for (const Callback& callback : onCompleteAction)
        if (callback) onComplete.push_back(callback);
    Retarget(value, force);
}

void LerpToNumber::Retarget(float value, bool force) {
    desiredNumber = value;
    initialNumber = currentNumber;
    if (force) initialNumber = currentNumber = value;
    // No glide will ever arrive, so the caller's callbacks would wait for a later set that drops them.
    if (currentNumber == desiredNumber) RunCompletion();
}

void LerpToNumber::OnFrame() { GlideStep(); }

void LerpToNumber::GlideStep() {
    if (currentNumber == desiredNumber) return;
    const float step = animationTime * Engine::Time::DeltaTime() * (desiredNumber - initialNumber);
    const float before = currentNumber;
    currentNumber += step;
    const bool falling = desiredNumber < initialNumber;
    // A step too small for the float to hold (a unit's glide near a million) would never move it.
    const bool stuck = step != 0.0f && currentNumber == before;
    const bool arrived = stuck || (falling ? currentNumber <= desiredNumber : currentNumber >= desiredNumber);
    if (!arrived) return;
    currentNumber = desiredNumber;
    RunCompletion();
}

void LerpToNumber::RunCompletion() {
    if (onComplete.empty()) return;
    // Taken out first: a callback may set a new number with callbacks of its own, which must stay.
    std::vector<Callback> running;
    std::swap(running, onComplete);
    for (Callback& callback : running) callback();
}

}  // namespace Qev
