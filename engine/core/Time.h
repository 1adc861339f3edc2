#pragma once

#include <cstdint>

namespace Engine {

namespace detail {
struct TimeState {
    float deltaTime = 0.0f;
    float unscaledDeltaTime = 0.0f;
    float timeScale = 1.0f;
    float fixedDeltaTime = 0.02f;
    double gameTime = 0.0;
    double realTime = 0.0;
    std::uint64_t frameCount = 0;
};
}  // namespace detail

// The frame clock. Each world has its own and advances it once a frame; these read the clock of
// the current world (of the world being stepped, while it steps), or an idle one when there is no
// world. Tests and headless runs step fixed deltas.
class Time {
public:
    // Scaled seconds of the current frame.
    static float DeltaTime() { return state_->deltaTime; }
    static float UnscaledDeltaTime() { return state_->unscaledDeltaTime; }
    static float TimeScale() { return state_->timeScale; }
    static void SetTimeScale(float scale) { state_->timeScale = scale < 0.0f ? 0.0f : scale; }
    // Scaled seconds since the world started.
    static double GameTime() { return state_->gameTime; }
    // Unscaled seconds since the world started.
    static double RealTimeSinceStartup() { return state_->realTime; }
    static std::uint64_t FrameCount() { return state_->frameCount; }
    static float FixedDeltaTime() { return state_->fixedDeltaTime; }
    static void SetFixedDeltaTime(float step) { state_->fixedDeltaTime = step > 0.0f ? step : state_->fixedDeltaTime; }

    // Called by the world at the start of a frame.
    static void BeginFrame(double unscaledDelta) {
        state_->unscaledDeltaTime = static_cast<float>(unscaledDelta);
        state_->deltaTime = static_cast<float>(unscaledDelta * state_->timeScale);
        state_->realTime += unscaledDelta;
        state_->gameTime += unscaledDelta * state_->timeScale;
        ++state_->frameCount;
    }
    // Restarts the clock being read.
    static void Reset() { *state_ = detail::TimeState{}; }

    // Which clock the reads show; null: the idle one. The worlds set it.
    static void UseClock(detail::TimeState* clock) { state_ = clock ? clock : &idle_; }
    static detail::TimeState* ActiveClock() { return state_; }

private:
    static inline detail::TimeState idle_{};
    static inline detail::TimeState* state_ = &idle_;
};

}  // namespace Engine
