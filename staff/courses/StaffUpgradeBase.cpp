/*
 * Registers the course asset type and hands its fields to a visitor, each under its own name.
 */
#include "staff/courses/StaffUpgradeBase.h"

#include "engine/data/Assets.h"

namespace Vornel::Staff {

ENGINE_REGISTER_ASSET(StaffUpgradeBase);

// StaffSentHomeUpgrade inherits this list, so its timeToComplete is visited too, although its
// length comes from the clock.
void StaffUpgradeBase::VisitFields(Engine::FieldVisitor& v) {
    v("upgradeName", upgradeName);
    v("textName", textName);
    v("description", description);
    v("upgradeImage", upgradeImage);
    v("timeToComplete", timeToComplete);
    v("upgradeType", upgradeType);
    v("cost", cost);
    v("experienceEffect", experienceEffect);
    v("productivityEffect", productivityEffect);
    v("individualHappinessEffect", individualHappinessEffect);
    v("globalHappinessEffect", globalHappinessEffect);
    v("energyEffect", energyEffect);
    v("labReputationEffect", labReputationEffect);
    v("attachedEnum", attachedEnum);
}

}  // namespace Vornel::Staff
