#pragma once

#include "foundation/singleton/Singleton.h"
#include "progression/achievements/AchivementDataAssetEnum.h"
#include "progression/achievements/AchivementLinkedTypeEnum.h"

namespace Vornel::Achivements {

// Where game code reports what the player did, for the achievements that count it: by the kind of
// event (every achievement linked to it moves on) or by an achievement's key. A report no
// achievement listens to does nothing; the lab reports whether or not any achievement exists.
class AchivementManager : public Qev::Singleton<AchivementManager> {
public:
    AchivementManager() = default;
    ~AchivementManager() override = default;

    // Adds the amount to every unfinished achievement linked to the kind.
    void IncrementAchivement(AchivementLinkedTypeEnum achivement, float amount);
    // Completes every achievement linked to the kind.
    void UnlockAchivement(AchivementLinkedTypeEnum achivement);
    // Completes every unfinished achievement with the key.
    void UnlockAchivement(AchivementDataAssetEnum achivement);
};

}  // namespace Vornel::Achivements
