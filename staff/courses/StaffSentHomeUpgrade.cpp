/*
 * Gives a rest at home a length that depends on the time of day.
 */
#include "staff/courses/StaffSentHomeUpgrade.h"

#include "engine/data/Assets.h"
#include "foundation/log/ConsoleLog.h"
#include "lab/clock/DaySimulator.h"

namespace Vornel::Staff {

ENGINE_REGISTER_ASSET(StaffSentHomeUpgrade);

float StaffSentHomeUpgrade::TimeToComplete() const {
    if (!DaySimulator::Exist()) {
        Qev::ConsoleLog::Print("Day simulator not found, returning 1 as sent home time to complete");
        return 1.0f;
    }
    // Sent home at 0.75 of the day, a member is away for 0.25 days.
    return 1.0f - DaySimulator::instance->CurrentTime();
}

}  // namespace Vornel::Staff
