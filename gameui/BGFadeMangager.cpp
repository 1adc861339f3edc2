#include "gameui/BGFadeMangager.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Node.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace Vornel::UI {

void BGFadeMangager::OnCreated() {
    if (!backgroundImage) backgroundImage = GetNode().GetComponentInChildren<Engine::Image>(true);
    if (Engine::Image* image = backgroundImage.Get()) {
        image->GetNode().SetActive(true);
        image->color = startFaded ? blackColor : clearColor;
    }
    if (!touchLayer) touchLayer = GetWorld().FindObjectOfType<Engine::TouchLayer>(true);
    Qev::Singleton<BGFadeMangager>::OnCreated();
}

// Its routine stops with it: a fade cut short ends where the last call was going, so the overlay
// agrees with the clock and the touch layer that call set (grey and paused, or clear and running).
void BGFadeMangager::OnDisabled() {
    if (!fadeUnfinished_) return;
    fadeUnfinished_ = false;
    if (Engine::Image* image = backgroundImage.Get()) {
        image->color = fadeTarget_;
        image->raycastTarget = fadeBlocks_;
    }
}

void BGFadeMangager::FadeToBlack() {
    if (pauseClock != nullptr) pauseClock(true);
    DisableTapSense();
    StartFade(blackColor, true);
}

void BGFadeMangager::FadeToClear() {
    if (pauseClock != nullptr) pauseClock(false);
    EnableTapSense();
    // A fade on its way in is not clear, whatever its first frame showed.
    if (IsClear() && !IsFading()) return;
    StartFade(clearColor, false);
}

void BGFadeMangager::DisableTapSense() {
    if (Engine::TouchLayer* layer = touchLayer.Get()) layer->SetEnabled(false);
}

void BGFadeMangager::EnableTapSense() {
    if (Engine::TouchLayer* layer = touchLayer.Get()) layer->SetEnabled(true);
}

bool BGFadeMangager::IsClear() const {
    const Engine::Image* image = backgroundImage.Get();
    if (!image) return true;
    const Engine::Color& c = image->color;
    const float dr = c.r - clearColor.r, dg = c.g - clearColor.g, db = c.b - clearColor.b, da = c.a - clearColor.a;
    return std::sqrt(dr * dr + dg * dg + db * db + da * da) < 0.00001f;
}

void BGFadeMangager::StartFade(Engine::Color to, bool blocksAtEnd) {
    fadeRoutine.Stop();
    fadeUnfinished_ = false;
    Engine::Image* image = backgroundImage.Get();
    if (!image) return;
    fadeTarget_ = to;
    fadeBlocks_ = blocksAtEnd;
    if (!IsActiveAndEnabled()) {
        image->color = to;
        image->raycastTarget = blocksAtEnd;
        return;
    }
    fadeUnfinished_ = true;
    fadeRoutine = StartRoutine(Fade(to, blocksAtEnd));
}

Engine::Routine BGFadeMangager::Fade(Engine::Color to, bool blocksAtEnd) {
    const Engine::Ref<Engine::Image> image = backgroundImage;
    // From what is on screen, so a second fade to grey does not flash clear first.
    const Engine::Color from = image->color;
    float t = 0.0f;
    do {
        if (!image) co_return;
        image->color = Engine::Lerp(from, to, std::clamp(t, 0.0f, 1.0f));
        t = fadeTime > 0.0f ? t + Engine::Time::DeltaTime() / fadeTime : 1.0f;
        co_await Engine::NextFrame();
    } while (t < 1.0f);
    fadeUnfinished_ = false;
    if (!image) co_return;
    image->raycastTarget = blocksAtEnd;
    image->color = to;
}

}  // namespace Vornel::UI
