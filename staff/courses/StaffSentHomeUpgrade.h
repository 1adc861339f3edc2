#pragma once

#include "staff/courses/StaffUpgradeBase.h"

namespace Vornel::Staff {

// Home to rest: away for what is left of the current day.
class StaffSentHomeUpgrade : public StaffUpgradeBase {
public:
    StaffSentHomeUpgrade() = default;
    ~StaffSentHomeUpgrade() override = default;

    float TimeToComplete() const override;
};

}  // namespace Vornel::Staff
