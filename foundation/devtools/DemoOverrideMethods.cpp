/*
 * Builds the shared list on first use, so static registrations can run in any order.
 */
#include "foundation/devtools/DemoOverrideMethods.h"

namespace Qev {

std::deque<DemoOverrideMethods::Method>& DemoOverrideMethods::All() {
    static std::deque<Method> methods;
    return methods;
}

}  // namespace Qev
