#pragma once

#include "engine/core/Component.h"

namespace Qev {

// How a popup or panel appears and goes: Enter shows it, Exit hides it (and, when asked, switches
// its node off at the end). Each kind runs at most one animation at a time; a new Enter or Exit
// takes over from wherever the running one got to.
class BaseTransition : public Engine::Component {
public:
    BaseTransition() = default;
    ~BaseTransition() override = default;

    // Seconds one Enter or Exit takes.
    virtual float TransitionTime() = 0;
    // A positive defaultTime becomes the transition's length.
    virtual void Initialise(float defaultTime = -1.0f) = 0;
    virtual void Enter() = 0;
    virtual void Exit(bool disableOnComplete = false) = 0;
};

}  // namespace Qev
