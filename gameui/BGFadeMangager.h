#pragma once

#include "engine/core/Color.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/input/TouchLayer.h"
#include "engine/ui/Image.h"
#include "foundation/singleton/Singleton.h"

namespace Vornel::UI {

// The grey overlay over the whole lab while a modal view is up, and the one switch that stops the
// lab behind it. Fading to grey pauses the day clock and switches the 3D touch layer off; fading
// to clear undoes both. Calls are not counted: one fade to clear undoes any number of fades to
// grey. The overlay swallows presses from the end of a fade in to the end of a fade out. A fade
// always starts from the colour on screen.
class BGFadeMangager : public Qev::Singleton<BGFadeMangager> {
public:
    BGFadeMangager() = default;
    ~BGFadeMangager() override = default;

    void FadeToBlack();
    void FadeToClear();
    void DisableTapSense();
    void EnableTapSense();
    bool IsFading() const { return fadeRoutine.IsRunning(); }

    Engine::Ref<Engine::Image> backgroundImage{};
    Engine::Color blackColor{0.33f, 0.33f, 0.33f, 0.33f};
    Engine::Color clearColor{0.0f, 0.0f, 0.0f, 0.0f};
    bool startFaded = false;
    float fadeTime = 0.25f;
    Engine::Ref<Engine::TouchLayer> touchLayer{};

    // Stops the lab's clock on the way to grey and starts it on the way to clear: set once at
    // start-up by the clock, which sits above the fade (a plain pointer, so never initialised later).
    static inline void (*pauseClock)(bool paused) = nullptr;

protected:
    void OnCreated() override;
    void OnDisabled() override;

private:
    void StartFade(Engine::Color to, bool blocksAtEnd);
    Engine::Routine Fade(Engine::Color to, bool blocksAtEnd);
    bool IsClear() const;

    Engine::RoutineHandle fadeRoutine{};
    // Where the running fade ends, and whether it has yet (its routine stops, unfinished, when
    // the node goes off).
    Engine::Color fadeTarget_{};
    bool fadeBlocks_ = false;
    bool fadeUnfinished_ = false;
};

}  // namespace Vornel::UI
