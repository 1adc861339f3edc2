#pragma once

#include "engine/core/Object.h"
#include "foundation/singleton/Singleton.h"
#include "foundation/variables/IntVariable.h"

namespace Vornel::Lab {

// The boosts the lab owns. A boost, once used, lifts every lab member's energy, happiness and
// productivity for a few days; research projects and dilemmas hand them out as rewards.
//
// Only the store is here yet: boosts can be received and counted, not bought or used.
class BoostManager : public Qev::Singleton<BoostManager> {
public:
    BoostManager() = default;
    ~BoostManager() override = default;

    // 0 without a count variable.
    int BoostCount() const;
    // A number of 0 or less does nothing.
    void AddBoost(int number);

    Engine::Ref<Qev::Variables::IntVariable> boostCount{};
};

}  // namespace Vornel::Lab
