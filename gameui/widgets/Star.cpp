/*
 * Shows a star's fill by switching two nodes and plays a scale pulse as a routine. SetStarFill
 * sets the nodes and may call Animate, which replaces a running pulse with a new DoAnimate.
 */
#include "gameui/widgets/Star.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "presentation/easing/EasingLerps.h"

namespace Vornel::UI {

void Star::OnCreated() { initialScale = GetTransform().LocalScale(); }

void Star::SetStarFill(StarFill fill, bool animate) {
    fill_ = fill;
    if (fullStar) fullStar->SetActive(fill == StarFill::Full);
    if (halfStar) halfStar->SetActive(fill == StarFill::Half);
    if (animate) Animate();
}

void Star::Animate() {
    animationRoutine_.Stop();
    // DoAnimate takes its resting size from the current scale, so a pulse cut short must be undone
    // first, or the enlarged size would become the new resting size.
    GetTransform().SetLocalScale(initialScale);
    animationRoutine_ = StartRoutine(DoAnimate());
}

Engine::Routine Star::DoAnimate() {
    const glm::vec3 start = GetTransform().LocalScale();
    GetNode().SetAsLastSibling();
    const float half = animTime * 0.5f;
    // No time to pulse in: the star is simply back at its size.
    if (half <= 0.0f) {
        GetTransform().SetLocalScale(start);
        co_return;
    }
    for (float timer = 0.0f; timer < animTime;) {
        timer += Engine::Time::DeltaTime();
        co_await Engine::NextFrame();
        // At animTime 0.3 each half lasts 0.15, so a timer of 0.225 is halfway through the shrink.
        // The last step can overshoot, which is why the exact size is set after the loop.
        const float e = timer < half ? Qev::EasingLerps::EasingLerp(inLerpType, timer / half, 0.0f, 1.0f, 1.0f)
                                     : 1.0f - Qev::EasingLerps::EasingLerp(outLerpType, (timer - half) / half, 0.0f, 1.0f, 1.0f);
        GetTransform().SetLocalScale(start + (start * animScaleMultiplier - start) * e);
    }
    GetTransform().SetLocalScale(start);
}

}  // namespace Vornel::UI
