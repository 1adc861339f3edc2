/*
 * Drives a canvas group's alpha towards 1 or 0 with one routine at a time. Enter and Exit both go
 * through StartFade, which stops the running fade before it starts the next, so two fades do not
 * write the same alpha.
 */
#include "presentation/widgets/FadeTransition.h"

#include "engine/core/Node.h"
#include "engine/core/Time.h"

namespace Qev {

Engine::CanvasGroup& FadeTransition::Group() {
    if (auto* group = GetComponent<Engine::CanvasGroup>()) return *group;
    return *GetNode().AddComponent<Engine::CanvasGroup>();
}

void FadeTransition::Initialise(float defaultTime) {
    // The default of -1, like 0, keeps the fadeDuration already set.
    if (defaultTime > 0.0f) fadeDuration = defaultTime;
    Group().alpha = 0.0f;
}

void FadeTransition::Enter() { StartFade(1.0f, false); }

void FadeTransition::Exit(bool disableOnComplete) { StartFade(0.0f, disableOnComplete); }

void FadeTransition::StartFade(float target, bool disable) {
    fadeRoutine.Stop();
    if (!IsActiveAndEnabled()) {
        // Nothing on screen to fade: end where the fade would.
        Group().alpha = target;
        if (disable) GetNode().SetActive(false);
        return;
    }
    fadeRoutine = StartRoutine(Fade(target, disable));
}

Engine::Routine FadeTransition::Fade(float target, bool disable) {
    const Engine::Ref<Engine::CanvasGroup> group = &Group();
    // Starting from the present alpha keeps an interrupted fade from jumping.
    const float from = group->alpha;
    float elapsed = 0.0f;
    while (elapsed < fadeDuration) {
        // The group may be destroyed while the routine waits for a frame, so the reference is
        // checked on each pass.
        if (!group) co_return;
        group->alpha = from + (target - from) * (elapsed / fadeDuration);
        elapsed += Engine::Time::DeltaTime();
        co_await Engine::NextFrame();
    }
    if (!group) co_return;
    // The last step in the loop falls short of the target, and with a fadeDuration of 0 the loop
    // does not run at all.
    group->alpha = target;
    if (disable) GetNode().SetActive(false);
}

}  // namespace Qev
