#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/variables/RangedFloat.h"

namespace Vornel {
class DaySimulator;
}

namespace Vornel::UI {

// The plainer of the two lab clocks: the time as two-digit hour and minute labels over a dial that
// turns with the day, and one speed button at a time that stands for the speed in force; a press
// moves to the next speed in the cycle. The working day's clock hours and dial angles are set by
// the scene; at the day's end the clock runs through the night, past midnight, to the next day's
// first hour in the night's length.
class ClockUIController : public Engine::Component {
public:
    struct SpeedButton {
        Engine::Ref<Engine::Button> button{};
        float timeModifier = 1.0f;
    };

    ClockUIController() = default;
    ~ClockUIController() override = default;

    void UpdateTime();
    // "09" and "05" for 9.0833; a minute that rounds up to 60 carries into the hour.
    void SetTime(float time);
    void SetRadialClock(float angle);
    void DayEnd();
    void SpeedButtonClicked(const SpeedButton& clicked);

    Engine::Ref<Engine::RectTransform> clockTransform{};
    Engine::Ref<Engine::Text> hourText{};
    Engine::Ref<Engine::Text> minuteText{};
    Qev::Variables::RangedFloat workingHours{9.0f, 17.0f};
    Qev::Variables::RangedFloat dayTimeAngleRange{0.0f, 0.0f};
    std::vector<SpeedButton> speedButtons{};
    float dayHours = 23.0f;
    Engine::Ref<DaySimulator> daySimulator{};

protected:
    void OnStarted() override;

private:
    Engine::Routine Night();

    Engine::RoutineHandle night_{};
    // The labels are rewritten only when what they show changes.
    int shownHour_ = -1;
    int shownMinute_ = -1;
};

}  // namespace Vornel::UI
