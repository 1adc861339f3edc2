#pragma once

#include <functional>
#include <vector>

#include "engine/core/Component.h"

namespace Qev {

// A shown number that glides to the number it is given instead of jumping. Each glide covers its
// whole start-to-target distance in 1 / animationTime seconds of scaled frame time, whatever the
// distance; on arrival the glide's callbacks run once, in order, and are dropped. A new SetNumber
// mid-glide starts again from the number shown and drops the old callbacks unrun. A set that
// leaves nothing to glide (forced, or to the number already shown) runs its callbacks at once.
// Views (text, slider, fill) derive from it and show currentNumber after each step.
class LerpToNumber : public Engine::Component {
public:
    using Callback = std::function<void()>;

    LerpToNumber() = default;
    ~LerpToNumber() override = default;

    float CurrentNumber() const { return currentNumber; }

    // Without a callback the glide has none; force jumps there at once.
    virtual void SetNumber(float value, bool force = false, Callback onCompleteAction = {});
    // Empty entries are not kept.
    virtual void SetNumber(float value, bool force, const std::vector<Callback>& onCompleteAction);

    void OnFrame() override;

    float desiredNumber = 0.0f;
    float initialNumber = 0.0f;
    float currentNumber = 0.0f;
    // Share of the start-to-target distance covered per second.
    float animationTime = 1.5f;
    std::vector<Callback> onComplete{};

protected:
    // The glide of one frame; views call it first, then show the number.
    void GlideStep();
    // At rest on the value at once, leaving the callbacks alone.
    void JumpTo(float value) { initialNumber = currentNumber = desiredNumber = value; }

private:
    void Retarget(float value, bool force);
    void RunCompletion();
};

}  // namespace Qev
