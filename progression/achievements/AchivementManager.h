#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/ui/Text.h"
#include "foundation/singleton/Singleton.h"
#include "base/achievements/AchievementCounter.h"
#include "base/achievements/AchivementDataAssetEnum.h"
#include "base/achievements/AchivementLinkedTypeEnum.h"
#include "progression/achievements/SavedAchivement.h"

namespace Vornel::SaveLoad {
class SavedAchievementManager;
}

namespace Vornel::Achivements {

class AchivementDataAsset;
class AchivementPopupManager;

// Where game code reports what the player did, for the achievements that count it: by the kind of
// event (every achievement linked to it moves on), by an achievement's key or by its asset. Each
// report adds to an achievement's value, which is held within 0 .. goal; reaching the goal (or an
// unlock) completes it for good, pops it up and tells analytics. The progress lives in the
// SavedAchievementManager on the same node, one record per achievement asset from creation on;
// reports for an achievement without a record, or one already complete, are ignored.
class AchivementManager : public Qev::Singleton<AchivementManager>, public AchievementCounter {
public:
    static inline const std::string ACHIVEMENT_ANALYTICS_TOP_LEVEL_EVENT = "ACHIVEMENT";

    AchivementManager() = default;
    ~AchivementManager() override = default;

    void IncrementAchivement(AchivementLinkedTypeEnum achivement, float amount) override;
    void IncrementAchivement(AchivementDataAssetEnum achivement, float ammount) override;
    // Always false.
    bool IncrementAchivement(AchivementDataAsset* achivement, float ammount);
    void UnlockAchivement(AchivementLinkedTypeEnum achivement) override;
    void UnlockAchivement(AchivementDataAssetEnum achivement) override;
    // True when it was completed now.
    bool UnlockAchivement(AchivementDataAsset* achivement);

    AchivementDataAsset* GetAchivement(int id) const;
    SavedAchivement* GetAchivements(const AchivementDataAsset* achivement) const;
    std::vector<SavedAchivement*> GetAllAchivements(AchivementLinkedTypeEnum achivement) const;
    std::vector<SavedAchivement*> GetAllAchivements(AchivementDataAssetEnum achivement) const;
    // The records; an empty list without the saved progress.
    std::vector<SavedAchivement>& SavedAchievements() const;
    int NumberOfCompleteAchivements() const;
    // Before the lab goes: the assets outlive it, their listeners must not.
    void ClearAchivementInvokes();
    void UnlockedAchivementOnDevice(SavedAchivement& achivement);
    void IncrementAchivementOnDevice(SavedAchivement& achivement);
    void ProcessAuthentication(bool success);

    void OnCreated() override;
    void OnStarted() override;

    std::vector<Engine::Ref<AchivementDataAsset>> loadedAchivements{};
    std::map<int, Engine::Ref<AchivementDataAsset>> achivements{};
    Engine::Ref<Engine::Text> numberOfAchivementUnlocked{};
    Engine::Ref<SaveLoad::SavedAchievementManager> savedAchievementManager{};
    bool hasBeenLoaded = false;
    Engine::Ref<AchivementPopupManager> achivementPopupManager{};

private:
    void LoadAchivements();
    void Completed(AchivementDataAsset& achivement);
    void UpdateCount();
    template <class Key, class Act>
    void ForEachMatch(Key key, Act act);
    static float Now();
};

}  // namespace Vornel::Achivements
