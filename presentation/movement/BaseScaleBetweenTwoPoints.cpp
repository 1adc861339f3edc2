#include "presentation/movement/BaseScaleBetweenTwoPoints.h"

#include "engine/core/Node.h"
#include "engine/core/Time.h"
#include "presentation/easing/TransformRoutineLerps.h"

namespace Qev::Movement {

void BaseScaleBetweenTwoPoints::OnCreated() {
    startingScale = GetTransform().LocalScale();
    endScale = currentTarget = startingScale + scaleOffSet;
}

void BaseScaleBetweenTwoPoints::OnEnabled() { ScaleUp(); }

void BaseScaleBetweenTwoPoints::ScaleUp() {
    chain_.Stop();
    chain_ = StartRoutine(Chain(true));
}

void BaseScaleBetweenTwoPoints::ScaleDown() {
    chain_.Stop();
    chain_ = StartRoutine(Chain(false));
}

Engine::Routine BaseScaleBetweenTwoPoints::Chain(bool up) {
    for (;;) {
        const auto frame = Engine::Time::FrameCount();
        co_await TransformRoutineLerps::Scale(&GetNode(), up ? endScale : startingScale, speed, {},
                                              EasingLerps::EaseInOut, EasingLerps::Lerp);
        up = !up;
        if (startingScale == endScale) co_return;
        // A leg that took no time (a speed that is not a positive number) must not let the next one
        // follow within the same frame, or the chain would never let the frame end.
        if (Engine::Time::FrameCount() == frame) co_await Engine::NextFrame();
    }
}

}  // namespace Qev::Movement
