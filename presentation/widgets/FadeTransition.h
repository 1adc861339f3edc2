#pragma once

#include "engine/core/Routine.h"
#include "engine/ui/CanvasGroup.h"
#include "presentation/widgets/BaseTransition.h"

namespace Qev {

// Fades the canvas group on its own node in and out, from whatever alpha it has.
class FadeTransition : public BaseTransition {
public:
    FadeTransition() = default;
    ~FadeTransition() override = default;

    float TransitionTime() override { return fadeDuration; }
    // Also hides the group (alpha 0).
    void Initialise(float defaultTime = -1.0f) override;
    // Fades to alpha 1; the caller activates the node.
    void Enter() override;
    void Exit(bool disableOnComplete = false) override;

    float fadeDuration = 0.4f;

private:
    Engine::CanvasGroup& Group();
    void StartFade(float target, bool disable);
    Engine::Routine Fade(float target, bool disable);

    Engine::RoutineHandle fadeRoutine{};
};

}  // namespace Qev
