/*
 * Holds the settings and the routine behind a timed, uniform scale to 1 or 0. Enter and Exit each
 * pass their own target and easing pair to StartScaling, which runs ScaleToSize over the shared
 * transitionTime.
 */
#pragma once

#include "engine/core/Routine.h"
#include "presentation/easing/EasingLerps.h"
#include "presentation/widgets/BaseTransition.h"

namespace Vornel::Util {

// Grows an element from nothing to full size and shrinks it away again, from whatever scale it has.
class ScaleTransition : public Qev::BaseTransition {
public:
    ScaleTransition() = default;
    ~ScaleTransition() override = default;

    float TransitionTime() override { return transitionTime; }
    void Initialise(float defaultTime = -1.0f) override;
    void Enter() override;
    void Exit(bool disableOnComplete = false) override;

    // Back with EaseOut swells past full size before it settles.
    Qev::EasingLerps::EasingLerpsType enterScaleLerpType = Qev::EasingLerps::Back;
    Qev::EasingLerps::EasingInOutType enterScaleLerpInOutType = Qev::EasingLerps::EaseOut;
    Qev::EasingLerps::EasingLerpsType exitScaleLerpType = Qev::EasingLerps::Cubic;
    Qev::EasingLerps::EasingInOutType exitScaleLerpInOutType = Qev::EasingLerps::EaseIn;
    float transitionTime = 0.5f;
    // One handle serves both directions, which is how either can stop the other.
    Engine::RoutineHandle transitionRoutine{};

private:
    void StartScaling(float scale, Qev::EasingLerps::EasingLerpsType lerpType,
                      Qev::EasingLerps::EasingInOutType inOutType, bool disableOnComplete);
    Engine::Routine ScaleToSize(float scale, Qev::EasingLerps::EasingLerpsType lerpType,
                                Qev::EasingLerps::EasingInOutType inOutType, bool disableOnComplete);
};

}  // namespace Vornel::Util
