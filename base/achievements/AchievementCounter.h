#pragma once

#include "base/LiveInstance.h"
#include "base/achievements/AchivementDataAssetEnum.h"
#include "base/achievements/AchivementLinkedTypeEnum.h"

namespace Vornel::Achivements {

// What the lab and the staff report towards the achievements, which sit above them: they call the
// live counter, and the achievements are it while they exist.
class AchievementCounter : public LiveInstance<AchievementCounter> {
public:
    // Adds the amount to every unfinished achievement linked to the kind.
    virtual void IncrementAchivement(AchivementLinkedTypeEnum achivement, float amount) = 0;
    // Adds the amount to every unfinished achievement with the key.
    virtual void IncrementAchivement(AchivementDataAssetEnum achivement, float amount) = 0;
    // Completes every achievement linked to the kind.
    virtual void UnlockAchivement(AchivementLinkedTypeEnum achivement) = 0;
    // Completes every unfinished achievement with the key.
    virtual void UnlockAchivement(AchivementDataAssetEnum achivement) = 0;

protected:
    ~AchievementCounter() = default;
};

}  // namespace Vornel::Achivements
