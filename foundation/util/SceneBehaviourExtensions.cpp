/*
 * Delays a callback by running it as a routine on the caller's component, after checking that the
 * component is live.
 */
#include "foundation/util/SceneBehaviourExtensions.h"

#include <utility>

#include "foundation/log/ConsoleLog.h"

namespace Qev {

void SceneBehaviourExtensions::Invoke(Engine::Component* me, std::function<void()> theDelegate, float time) {
    if (!Engine::IsLive(me)) {
        ConsoleLog::PrintError("Invoke needs a live component to run on");
        return;
    }
    me->StartRoutine(ExecuteAfterTime(std::move(theDelegate), time));
}

// Takes the callback by value, so the routine's own frame keeps it alive across the wait.
Engine::Routine SceneBehaviourExtensions::ExecuteAfterTime(std::function<void()> theDelegate, float delay) {
    co_await Engine::WaitSeconds(delay);
    if (theDelegate) theDelegate();
}

}  // namespace Qev
