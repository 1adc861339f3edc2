/*
 * Glides the credits from where they stand to the top; a new start stops the glide before it, so
 * two of them do not write the position at once.
 */
#include "shell/menu/MainMenuAnimationEventHandler.h"

#include "engine/core/Time.h"

void MainMenuAnimationEventHandler::AboutScreenLoaded() {
    if (!creditsScrollRect) return;
    creditsScrollRect->StopMovement();
    scroll_.Stop();
    scroll_ = StartRoutine(LerpToTopOfCredits());
}

Engine::Routine MainMenuAnimationEventHandler::LerpToTopOfCredits() {
    constexpr float kTime = 0.25f;
    if (!creditsScrollRect) co_return;
    // Starts the clock in proportion to the present position: from 0.5 it begins at 0.125 and runs
    // the remaining 0.125 seconds.
    float timer = creditsScrollRect->VerticalNormalizedPosition() * kTime;
    while (timer < kTime) {
        co_await Engine::NextFrame();
        if (!creditsScrollRect) co_return;
        timer += Engine::Time::DeltaTime();
        creditsScrollRect->SetVerticalNormalizedPosition(timer / kTime);
    }
    // The last frame can overshoot kTime, so the end is set exactly.
    if (creditsScrollRect) creditsScrollRect->SetVerticalNormalizedPosition(1.0f);
}
