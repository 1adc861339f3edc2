#pragma once

#include "engine/core/Routine.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"
#include "presentation/easing/EasingLerp.h"

namespace Vornel::Lab {

// One slide of a HUD panel's overview numbers: from one height to another over a time on an eased
// curve, fading in when sliding in and out when sliding out. A forced slide lands in one frame.
// The slide ends on the frame after the first one at or past its time.
struct HudSlide {
    bool isIn = true;
    bool force = false;
    float startTime = 0.0f;
    float duration = 0.5f;
    Qev::EasingLerp curve{};
    float from = 0.0f;
    float to = 0.0f;

    // The eased fraction (0..1) at the time; notes when the slide has reached its end.
    float Step(float now);
    bool Done() const { return reachedEnd && stepsAtEnd > 1; }
    float Height(float eased) const { return from + (to - from) * eased; }
    float Alpha(float eased) const { return isIn ? eased : 1.0f - eased; }
    // The text's height (its x kept) and its colour's alpha.
    static void Place(Engine::Text& text, float height, float alpha);

    bool reachedEnd = false;
    int stepsAtEnd = 0;
};

// The panels' overview: slid in for the panel's lenghTextOverviewsShownFor seconds of game time
// (a tap while it is in adds as much again, through timeTextNextDisapear), then slid out.
template <class Panel, void (Panel::*SlideTo)(bool isIn, bool force)>
Engine::Routine ShowOverviewFor(Panel* panel) {
    panel->isShowingOverviewText = true;
    panel->timeTextNextDisapear = static_cast<float>(Engine::Time::GameTime()) + panel->lenghTextOverviewsShownFor;
    (panel->*SlideTo)(true, false);
    while (static_cast<float>(Engine::Time::GameTime()) < panel->timeTextNextDisapear) co_await Engine::NextFrame();
    (panel->*SlideTo)(false, false);
    panel->isShowingOverviewText = false;
}

// Plays one slide, handing each frame's height and alpha to place.
template <class Place>
Engine::Routine PlaySlide(HudSlide slide, Place place) {
    while (true) {
        const float e = slide.Step(static_cast<float>(Engine::Time::GameTime()));
        place(slide.Height(e), slide.Alpha(e));
        if (slide.Done()) co_return;
        co_await Engine::NextFrame();
    }
}

}  // namespace Vornel::Lab
