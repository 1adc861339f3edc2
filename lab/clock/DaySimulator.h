#pragma once

#include <functional>

#include "engine/core/Event.h"
#include "engine/core/Routine.h"
#include "foundation/saveload/SaveableSingleton.h"

namespace Vornel {

// The lab's clock. A day is dayLengthInSeconds of frame time at speed 1; its progress is the day
// fraction currentTime, 0 to 1. The clock simulates nothing itself: every timeBetweenObjectUpdates
// of day fraction it raises the tick onUpdateTime, and listeners scale their per-day rates by
// DayDeltaTime. After each day a night of lengthOfNight game seconds, then the next day.
// "Now" for every deadline in the game is CurrentDayTime: daysPassed + currentTime.
class DaySimulator : public Qev::SaveableSingleton<DaySimulator> {
public:
    static constexpr float TIME_END_DAY = 1.0f;
    // Step of a skipped day's simulation when ticks are spaced 0 apart, so the loop still advances.
    static constexpr float MIN_SKIP_STEP = 0.001f;

    DaySimulator() = default;
    ~DaySimulator() override = default;

    float CurrentDayTime() const { return static_cast<float>(daysPassed) + currentTime; }
    float CurrentTime() const { return currentTime; }
    int DaysPassed() const { return daysPassed; }
    // Inside a tick: the day fraction since the previous tick.
    float DayDeltaTime() const { return timePastSinceUpdate; }
    bool IsNightTime() const { return isNightTime; }
    bool IsPaused() const { return timeModifer == 0.0f; }

    bool CanSkipDay() const { return canSkipDay; }
    void CanSkipDay(bool value) { canSkipDay = value; }

    float TimeModifier() const { return timeModifer; }
    // While stopped (or tutorial-paused) the value is kept for the unpause.
    void TimeModifier(float value);

    // The step a listener of onRestOfDaySkip simulates the skipped fraction in: the tick spacing,
    // or MIN_SKIP_STEP when the spacing is not above 0.
    float SkipStepSize() const;

    void SkipToEndOfDay();
    void Pause();
    void UnPause();
    void TutorialPause();
    void TutorialUnPause();
    void TUTORIAL_SetDaysPassed(int passed) { daysPassed = passed; }

    // Whole days left until the absolute day time completionTime.
    int GetRoughRemainingTime(float completionTime) const;
    int GetRemainingTime(float completionTime) const;

    // A destroyed clock has reset its fields: it must never write them over the save.
    bool NeedSaving() override;
    void VisitFields(Engine::FieldVisitor& v) override;

    // Saved, in this order.
    float currentTime = 0.0f;
    float timeModifer = 1.0f;
    float dayLengthInSeconds = 300.0f;
    float lengthOfNight = 4.0f;
    int dayStartHour = 9;
    int dayEndHour = 17;
    float timeBetweenObjectUpdates = 0.0f;
    int daysPassed = 0;
    float timePastSinceUpdate = 0.0f;
    bool canSkipDay = true;

    Engine::Event<> onUpdateTime{};
    Engine::Event<> onStartOfDaySimulations{};
    Engine::Event<> onStartOfDay{};
    Engine::Event<> onEndOfDay{};
    Engine::Event<float> onRestOfDaySkip{};
    Engine::Event<> onUnPause{};
    Engine::Event<> onTimeModifierUpdated{};

    // What the end of a day does to the screen fade instead of clearing it, for tests; empty, the
    // end of a day clears the live fade.
    static inline std::function<void()> fadeScreenToClear{};

protected:
    void OnStarted() override;
    void OnDestroyed() override;
    void OnAppPause(bool paused) override;
    void OnAppQuit() override;

private:
    void StartDay(bool isNightCycle);
    void EndDay();
    Engine::Routine UpdateDay();
    Engine::Routine RestartDay();
    Engine::Routine LateStart(float waitTime);
    // Adds one frame of time; raises the tick once enough has gathered.
    void AdvanceFrame();
    // Every tick hands out the gathered fraction once, then starts gathering afresh.
    void RaiseTick();
    void SaveWholeGame();
    // What the save stores as the speed: the one to return to while the clock is held stopped.
    float SpeedToSave() const;

    bool isNightTime = false;
    float storedTimeModifier = 1.0f;
    bool isForcePaused = false;
    bool hasReset = false;
    Engine::RoutineHandle dayRoutine{};
    Engine::RoutineHandle nightRoutine{};
};

}  // namespace Vornel
