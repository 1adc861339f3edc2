#pragma once

#include "staff/roster/StaffMemberActivity.h"

namespace Vornel::Staff {

// What the lab member on a character's node is doing, for the animation that goes with it. The
// lab's staff member component implements it; a character without one (the creation screen, the
// story portraits) stands idle.
class StaffActivitySource {
public:
    virtual ~StaffActivitySource() = default;
    virtual StaffMemberActivity CurrentActivity() const = 0;
};

}  // namespace Vornel::Staff
