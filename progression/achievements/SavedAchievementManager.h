#pragma once

#include <vector>

#include "foundation/saveload/SaveableSceneBehaviour.h"
#include "base/achievements/AchivementDataAssetEnum.h"
#include "base/achievements/AchivementLinkedTypeEnum.h"
#include "progression/achievements/SavedAchivement.h"

namespace Vornel::SaveLoad {

// The achievements' progress saved with the slot, one record per achievement. It loads its records
// once: when it is created, or earlier when the achievement manager asks for them first.
class SavedAchievementManager : public Qev::SaveLoad::SaveableSceneBehaviour {
public:
    using SavedAchivement = Achivements::SavedAchivement;

    SavedAchievementManager() { needSaving = true; }
    ~SavedAchievementManager() override = default;

    std::vector<SavedAchivement>& SavedAchievements() { return savedAchivements; }
    // Loads the records now unless they are loaded already.
    void EnsureLoaded();
    bool IsLoaded() const { return loaded_; }
    // Binds every record to its asset; records without one are dropped.
    void Initialize();
    void AddAchivement(Achivements::AchivementDataAsset* achievement);
    bool ContainsAchievement(const Achivements::AchivementDataAsset* achievement) const;
    SavedAchivement* GetAchievement(const Achivements::AchivementDataAsset* achievement);
    std::vector<SavedAchivement*> GetAllAchievements(Achivements::AchivementDataAssetEnum key);
    // Only the records of achievements that count linked events.
    std::vector<SavedAchivement*> GetAllAchievements(Achivements::AchivementLinkedTypeEnum type);
    // Which records the two above hand out.
    static bool Matches(const SavedAchivement& record, Achivements::AchivementDataAssetEnum key);
    static bool Matches(const SavedAchivement& record, Achivements::AchivementLinkedTypeEnum type);
    void IncrementAchievement() {}
    void RemoveAchivement() {}

    void OnCreated() override;
    void VisitFields(Engine::FieldVisitor& v) override;
    void Reset() override { savedAchivements.clear(); }

    std::vector<SavedAchivement> savedAchivements{};

private:
    bool loaded_ = false;
};

}  // namespace Vornel::SaveLoad
