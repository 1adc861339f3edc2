/*
 * Shows the simulator's time on two labels and a turning dial, and cycles the simulator's speed
 * through a list of buttons. By day, onUpdateTime drives UpdateTime; onEndOfDay starts the Night
 * routine, which feeds the same SetTime and SetRadialClock with its own values. OnStarted
 * subscribes first and then sets the initial speed.
 */
#include "shell/hud/ClockUIController.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/core/Node.h"
#include "engine/core/Time.h"
#include "lab/clock/DaySimulator.h"

namespace Vornel::UI {

void ClockUIController::OnStarted() {
    if (DaySimulator::Exist()) daySimulator = DaySimulator::instance.Get();
    if (daySimulator) {
        Keep(daySimulator->onUpdateTime.Add([this] { UpdateTime(); }));
        Keep(daySimulator->onEndOfDay.Add([this] { DayEnd(); }));
    }
    for (const SpeedButton& entry : speedButtons)
        if (entry.button) {
            // The handler keeps the button and finds its entry at click time, so it holds no
            // reference into the vector, which could dangle if the list were changed.
            Engine::Ref<Engine::Button> button = entry.button;
            Keep(entry.button->onClick.Add([this, button] {
                for (const SpeedButton& each : speedButtons)
                    if (each.button.Get() == button.Get()) {
                        SpeedButtonClicked(each);
                        return;
                    }
            }));
        }
    // The cycle starts on its first speed, its first button showing.
    if (!speedButtons.empty()) SpeedButtonClicked(speedButtons.back());
}

void ClockUIController::UpdateTime() {
    if (!daySimulator) return;
    const float day = daySimulator->CurrentTime();
    SetTime(workingHours.Lerp(day));
    SetRadialClock(dayTimeAngleRange.Lerp(day));
}

// Takes hours as a fraction, so 13.5 shows 13 and 30. At 9.999 the minutes round to 60, which
// becomes 10 and 00; the same carry from 23 wraps to 0, since dayHours is the last hour of the day
// and not the count.
void ClockUIController::SetTime(float time) {
    int hour = static_cast<int>(std::floor(time));
    // Halves go to the even minute.
    int minute = static_cast<int>(std::nearbyint((time - std::floor(time)) * 60.0f));
    if (minute >= 60) {
        minute -= 60;
        hour = hour + 1 > static_cast<int>(dayHours) ? 0 : hour + 1;
    }
    if (hourText && hour != shownHour_) hourText->SetText(fmt::format("{:02}", hour));
    if (minuteText && minute != shownMinute_) minuteText->SetText(fmt::format("{:02}", minute));
    shownHour_ = hour;
    shownMinute_ = minute;
}

void ClockUIController::SetRadialClock(float angle) {
    if (!clockTransform) return;
    glm::vec3 euler = clockTransform->GetTransform().LocalEulerAngles();
    euler.z = angle;
    clockTransform->GetTransform().SetLocalEulerAngles(euler);
}

void ClockUIController::DayEnd() {
    // A night still running would write the same labels and dial as the new one.
    night_.Stop();
    night_ = StartRoutine(Night());
}

Engine::Routine ClockUIController::Night() {
    // With the defaults this is 23 - 17 + (9 + 1) = 16 hours; the extra 1 is there because
    // dayHours is 23.
    const float nightHours = dayHours - workingHours.maxValue + (workingHours.minValue + 1.0f);
    // The rest of the full turn after the day's share: a day from 0 to 120 degrees leaves 240 for
    // the night.
    const float nightAngle = 360.0f - dayTimeAngleRange.maxValue + dayTimeAngleRange.minValue;
    const float duration = daySimulator ? daySimulator->lengthOfNight : 0.0f;
    float timer = 0.0f;
    while (timer < duration) {
        co_await Engine::NextFrame();
        // The night runs on frame time, whatever speed the day clock is set to.
        timer += Engine::Time::DeltaTime();
        // The cap makes the last step land exactly on the next day's first hour.
        const float p = std::min(timer / duration, 1.0f);
        float time = workingHours.maxValue + nightHours * p;
        // Halfway through a default night the time is 17 + 8 = 25, which wraps to 1.
        if (std::floor(time) > dayHours) time -= dayHours + 1.0f;
        SetTime(time);
        SetRadialClock(dayTimeAngleRange.maxValue + p * nightAngle);
    }
}

// Moves on from the clicked entry to the one after it. Given the last of three, (2 + 1) % 3 = 0
// selects the first, which is how OnStarted begins the cycle. An unknown button changes nothing.
void ClockUIController::SpeedButtonClicked(const SpeedButton& clicked) {
    std::size_t at = speedButtons.size();
    for (std::size_t i = 0; i < speedButtons.size(); ++i)
        if (speedButtons[i].button.Get() == clicked.button.Get()) at = i;
    if (at == speedButtons.size()) return;
    const SpeedButton& next = speedButtons[(at + 1) % speedButtons.size()];
    // Hiding comes before showing, so a list with a single entry keeps its button visible.
    if (speedButtons[at].button) speedButtons[at].button->GetNode().SetActive(false);
    if (next.button) next.button->GetNode().SetActive(true);
    if (daySimulator) daySimulator->TimeModifier(next.timeModifier);
}

}  // namespace Vornel::UI
