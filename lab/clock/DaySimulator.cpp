#include "lab/clock/DaySimulator.h"

#include <cmath>
#include <limits>
#include <string>

#include "base/ads/VornelAdsHelper.h"
#include "engine/core/Time.h"
#include "foundation/analytics/AnalyticsWrapper.h"
#include "foundation/log/ConsoleLog.h"
#include "foundation/saveload/SaveLoadManager.h"
#include "gameui/BGFadeMangager.h"
#include "lab/actions/GeneratedActionManager.h"
#include "base/audio/LabMusic.h"

namespace Vornel {

namespace {

using Qev::Analytics::AnalyticsWrapper;

// Nearest whole number, a half going to the even neighbour; kept inside int.
int RoundHalfEven(float value) {
    if (std::isnan(value)) return 0;
    const double whole = std::floor(static_cast<double>(value));
    const double rest = static_cast<double>(value) - whole;
    double rounded = whole;
    if (rest > 0.5 || (rest == 0.5 && std::fmod(whole, 2.0) != 0.0)) rounded = whole + 1.0;
    if (rounded >= static_cast<double>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
    if (rounded <= static_cast<double>(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
    return static_cast<int>(rounded);
}

}  // namespace

// ---------------------------------------------------------------- record

void DaySimulator::VisitFields(Engine::FieldVisitor& v) {
    SaveableSingleton<DaySimulator>::VisitFields(v);
    v("currentTime", currentTime);
    if (v.IsWriting()) {
        float speed = SpeedToSave();
        v("timeModifer", speed);
    } else {
        v("timeModifer", timeModifer);
    }
    if (v.IsReading()) {
        // A day of no length would stop the clock dividing by zero; the length we had stays.
        float length = dayLengthInSeconds;
        v("dayLengthInSeconds", length);
        if (std::isfinite(length) && length > 0.0f)
            dayLengthInSeconds = length;
        else
            Qev::ConsoleLog::PrintError("DaySimulator] dayLengthInSeconds " + std::to_string(length) +
                                        " refused; the day stays " + std::to_string(dayLengthInSeconds) + " s long");
    } else {
        v("dayLengthInSeconds", dayLengthInSeconds);
    }
    v("lengthOfNight", lengthOfNight);
    v("dayStartHour", dayStartHour);
    v("dayEndHour", dayEndHour);
    v("timeBetweenObjectUpdates", timeBetweenObjectUpdates);
    v("daysPassed", daysPassed);
    v("timePastSinceUpdate", timePastSinceUpdate);
    v("canSkipDay", canSkipDay);
}

float DaySimulator::SpeedToSave() const { return timeModifer == 0.0f ? storedTimeModifier : timeModifer; }

bool DaySimulator::NeedSaving() { return !hasReset && SaveableSingleton<DaySimulator>::NeedSaving(); }

// ---------------------------------------------------------------- speed and pausing

void DaySimulator::TimeModifier(float value) {
    if (isForcePaused || timeModifer == 0.0f) {
        storedTimeModifier = value;
        return;
    }
    timeModifer = value;
    onTimeModifierUpdated.Raise();
}

void DaySimulator::Pause() {
    if (isForcePaused || timeModifer == 0.0f) return;
    storedTimeModifier = timeModifer;
    timeModifer = 0.0f;
}

void DaySimulator::UnPause() {
    if (isForcePaused) return;
    // A running clock keeps the speed the player chose; its listeners still hear the unpause.
    if (timeModifer == 0.0f) timeModifer = storedTimeModifier;
    onUnPause.Raise();
}

void DaySimulator::TutorialPause() {
    isForcePaused = true;
    // Over a menu's pause the speed the menu kept is the player's; it comes back afterwards.
    if (timeModifer != 0.0f) storedTimeModifier = timeModifer;
    timeModifer = 0.0f;
}

void DaySimulator::TutorialUnPause() {
    isForcePaused = false;
    timeModifer = storedTimeModifier;
}

// ---------------------------------------------------------------- skipping and remaining time

float DaySimulator::SkipStepSize() const {
    return timeBetweenObjectUpdates > 0.0f ? timeBetweenObjectUpdates : MIN_SKIP_STEP;
}

namespace {
// The screen fade sits below the clock and stops and starts it through this.
// An advert's report carries the time of day; the ads helper sits below the clock.
[[maybe_unused]] const bool adsLinked = (Util::VornelAdsHelper::dayTime = [] {
    return DaySimulator::Exist() ? DaySimulator::instance->CurrentDayTime() : 0.0f;
}, true);

[[maybe_unused]] const bool fadeLinked = (UI::BGFadeMangager::pauseClock = [](bool paused) {
    if (!DaySimulator::Exist()) return;
    if (paused) DaySimulator::instance->Pause();
    else DaySimulator::instance->UnPause();
}, true);
}  // namespace

void DaySimulator::SkipToEndOfDay() {
    if (!canSkipDay) return;
    AnalyticsWrapper::SendDesignEventUpdate("DAY_SIMULATION", "SKIP_DAY", currentTime);
    const float skipped = TIME_END_DAY - currentTime;
    currentTime = TIME_END_DAY;
    onRestOfDaySkip.Raise(skipped);
}

int DaySimulator::GetRoughRemainingTime(float completionTime) const {
    const float r = completionTime - CurrentDayTime();
    if (r < 0.0f) return 0;
    if (r < 1.0f) return 1;
    return RoundHalfEven(r);
}

int DaySimulator::GetRemainingTime(float completionTime) const {
    const float r = completionTime - CurrentDayTime();
    if (!(r >= 1.0f)) return 0;
    return RoundHalfEven(r);
}

// ---------------------------------------------------------------- the day

void DaySimulator::OnStarted() {
    timePastSinceUpdate = 0.0f;
    storedTimeModifier = 1.0f;
    StartRoutine(LateStart(Engine::Time::DeltaTime()));
}

Engine::Routine DaySimulator::LateStart(float waitTime) {
    (void)waitTime;
    co_await Engine::NextFrame();
    // After everything that subscribed at creation or at its start: the scene's own end-of-day
    // work comes first, then the night, then the save of it all.
    Keep(onEndOfDay.Add([this] { EndDay(); }));
    Keep(onEndOfDay.Add([this] { SaveWholeGame(); }));
    if (currentTime >= TIME_END_DAY) {
        // Saved at a day's end or in its night: that end has run and been saved, so the next day starts.
        ++daysPassed;
        StartDay(true);
    } else {
        StartDay(false);
    }
}

void DaySimulator::StartDay(bool isNightCycle) {
    if (isNightCycle) currentTime = 0.0f;
    onStartOfDaySimulations.Raise();
    if (LabMusic* music = LabMusic::Live()) music->FadeVolumeHigh();
    dayRoutine.Stop();
    dayRoutine = StartRoutine(UpdateDay());
    RaiseTick();
}

Engine::Routine DaySimulator::UpdateDay() {
    onStartOfDay.Raise();
    isNightTime = false;
    // Tested at the start of a step: the day ends on the frame after the fraction reached 1.
    while (currentTime < TIME_END_DAY) {
        AdvanceFrame();
        co_await Engine::NextFrame();
    }
    Qev::ConsoleLog::Print(std::to_string(daysPassed) + " Day's Completed", Qev::VerboseLevel::DEBUG);
    AnalyticsWrapper::SendDesignEventUpdate("DAY_SIMULATION", "DAY_COMPLETE", static_cast<float>(daysPassed));
    onEndOfDay.Raise();
    if (fadeScreenToClear) fadeScreenToClear();
    else if (UI::BGFadeMangager::Exist()) UI::BGFadeMangager::instance->FadeToClear();
    if (GeneratedActionManager::Exist()) GeneratedActionManager::instance->SendTrigger("CLOSE_MENU", true);
}

void DaySimulator::AdvanceFrame() {
    const float step = Engine::Time::DeltaTime() * timeModifer;
    currentTime = (currentTime * dayLengthInSeconds + step) / dayLengthInSeconds;
    timePastSinceUpdate += step / dayLengthInSeconds;
    if (timePastSinceUpdate > timeBetweenObjectUpdates) RaiseTick();
}

void DaySimulator::RaiseTick() {
    onUpdateTime.Raise();
    timePastSinceUpdate = 0.0f;
}

void DaySimulator::EndDay() {
    isNightTime = true;
    currentTime = TIME_END_DAY;
    RaiseTick();
    if (LabMusic* music = LabMusic::Live()) music->FadeVolumeOff();
    nightRoutine.Stop();
    nightRoutine = StartRoutine(RestartDay());
}

Engine::Routine DaySimulator::RestartDay() {
    // Game seconds: a stopped clock does not lengthen the night.
    co_await Engine::WaitSeconds(lengthOfNight);
    ++daysPassed;
    StartDay(true);
}

// ---------------------------------------------------------------- saving and leaving

void DaySimulator::SaveWholeGame() {
    if (Qev::SaveLoad::SaveLoadManager* manager = saveManager.Get()) manager->SaveGame();
}

void DaySimulator::OnAppPause(bool paused) {
    if (paused) SaveWholeGame();
}

void DaySimulator::OnAppQuit() { SaveWholeGame(); }

void DaySimulator::OnDestroyed() {
    currentTime = 0.0f;
    daysPassed = 0;
    hasReset = true;
}

}  // namespace Vornel
