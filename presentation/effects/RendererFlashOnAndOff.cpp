/*
 * Toggles a renderer or an image on a timer kept in game time.
 */
#include "presentation/effects/RendererFlashOnAndOff.h"

#include "engine/core/Node.h"
#include "engine/core/Time.h"

void RendererFlashOnAndOff::OnStarted() {
    rend = GetComponent<Engine::RendererComponent>();
    if (!rend) image = GetComponent<Engine::Image>();
}

void RendererFlashOnAndOff::Show(bool shown) {
    if (Engine::RendererComponent* r = rend.Get())
        r->SetEnabled(shown);
    else if (Engine::Image* i = image.Get())
        i->SetEnabled(shown);
}

void RendererFlashOnAndOff::OnFrame() {
    const double now = Engine::Time::GameTime();
    if (now <= nextflickerTime) return;
    isRendering = !isRendering;
    Show(isRendering);
    // Counted from now rather than from the time that was due, so a long frame delays the rhythm
    // instead of causing several switches in a row.
    nextflickerTime = now + (isRendering ? onRate : offRate);
}
