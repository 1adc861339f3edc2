/*
 * Runs the splash screen as one coroutine. It plays the intro, starts loading the next scene with
 * activation held back, sits out the minimum time, plays the outro and then releases the scene.
 * Each co_await hands control back to the engine, so frames keep running while it waits.
 */
#include "presentation/xr/SplashScreenController.h"

#include "engine/anim/AnimationClip.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/platform/XRDevice.h"
#include "foundation/log/ConsoleLog.h"

namespace Qev {

void SplashScreenController::OnStarted() { StartRoutine(ShowSplash()); }

float SplashScreenController::OutroLength() const {
    const Engine::Animator* animator = splashAnimiator.Get();
    if (!animator) return 0.0f;
    // The outro is the controller's second clip; with fewer, the clip the outro state plays.
    const std::vector<Engine::AnimationClip*> clips = animator->AnimationClips();
    // A null second clip gives 0, which makes ShowSplash skip the wait for the outro.
    if (clips.size() >= 2) return clips[1] ? clips[1]->length : 0.0f;
    return animator->GetCurrentClipLength();
}

Engine::Routine SplashScreenController::ShowSplash() {
    splashScreenStart = Engine::Time::GameTime();
    Engine::XRDevice::RecenterTracking();
    const double end = Engine::Time::GameTime() + minimumTimeToShowLogo;
    if (Engine::Animator* animator = splashAnimiator.Get()) animator->Play(introFlagName);

    // A missing scene is not replaced by this one again: that would show the logo for ever.
    if (nextSceneToLoad.empty() || !Engine::SceneRegistry::HasScene(nextSceneToLoad)) {
        ConsoleLog::PrintError(nextSceneToLoad.empty() ? "The splash screen has no scene to load next."
                                                       : "The splash screen's next scene '" + nextSceneToLoad + "' is not in the build.");
        co_return;
    }
    std::shared_ptr<Engine::SceneLoadOperation> load = GetWorld().LoadSceneAsync(nextSceneToLoad);
    if (!load) co_return;
    // Set before the first wait, so that a quick load cannot bring the scene in while the logo
    // shows.
    load->allowSceneActivation = false;

    // With a start at 2.0 and a minimum of 5, end is 7.0 and the wait 5 seconds; a minimum of 0
    // skips it.
    if (splashScreenStart < end) co_await Engine::WaitSeconds(end - splashScreenStart);
    if (Engine::Animator* animator = splashAnimiator.Get()) {
        animator->Play(outroFlagName);
        const float outro = OutroLength();
        if (outro > 0.0f) co_await Engine::WaitSeconds(outro);
    }
    load->allowSceneActivation = true;
}

}  // namespace Qev
