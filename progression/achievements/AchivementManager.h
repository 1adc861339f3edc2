#pragma once

#include "base/achievements/AchievementCounter.h"
#include "base/achievements/AchivementDataAssetEnum.h"
#include "base/achievements/AchivementLinkedTypeEnum.h"
#include "foundation/singleton/Singleton.h"

namespace Vornel::Achivements {

// Where game code reports what the player did, for the achievements that count it: by the kind of
// event (every achievement linked to it moves on) or by an achievement's key. A report no
// achievement listens to does nothing; the lab reports whether or not any achievement exists.
class AchivementManager : public Qev::Singleton<AchivementManager>, public AchievementCounter {
public:
    AchivementManager() = default;
    ~AchivementManager() override = default;

    // Adds the amount to every unfinished achievement linked to the kind.
    void IncrementAchivement(AchivementLinkedTypeEnum achivement, float amount) override;
    // Completes every achievement linked to the kind.
    void UnlockAchivement(AchivementLinkedTypeEnum achivement) override;
    // Completes every unfinished achievement with the key.
    void UnlockAchivement(AchivementDataAssetEnum achivement) override;
};

}  // namespace Vornel::Achivements
