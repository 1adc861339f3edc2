/*
 * Holds the saved progress records and finds them by a scan of the list. The calls build on each
 * other: EnsureLoaded reads the save, AddAchivement appends what is missing, and Initialize binds
 * records to assets. Pointers handed out lead into savedAchivements and hold only until it
 * changes.
 */
#include "progression/achievements/SavedAchievementManager.h"

#include "progression/achievements/AchivementDataAsset.h"

namespace Vornel::SaveLoad {

using Achivements::AchivementDataAsset;

void SavedAchievementManager::OnCreated() { EnsureLoaded(); }

void SavedAchievementManager::EnsureLoaded() {
    if (loaded_) return;
    // Set before the base call, so the component's own OnCreated does not load a second time over
    // records already in use.
    loaded_ = true;
    SaveableSceneBehaviour::OnCreated();
}

void SavedAchievementManager::Initialize() {
    std::erase_if(savedAchivements, [](SavedAchivement& record) { return !record.Initialize(); });
}

void SavedAchievementManager::AddAchivement(AchivementDataAsset* achievement) {
    if (achievement == nullptr || ContainsAchievement(achievement)) return;
    savedAchivements.emplace_back(achievement);
}

bool SavedAchievementManager::ContainsAchievement(const AchivementDataAsset* achievement) const {
    if (achievement == nullptr) return false;
    // Compared by id, because a record fresh from the save has no asset until Initialize.
    for (const SavedAchivement& record : savedAchivements)
        if (record.id == achievement->id) return true;
    return false;
}

Achivements::SavedAchivement* SavedAchievementManager::GetAchievement(const AchivementDataAsset* achievement) {
    if (achievement == nullptr) return nullptr;
    for (SavedAchivement& record : savedAchivements)
        if (record.id == achievement->id) return &record;
    return nullptr;
}

bool SavedAchievementManager::Matches(const SavedAchivement& record, Achivements::AchivementDataAssetEnum key) {
    // A record that is not bound matches no key.
    return record.Achievement() != nullptr && record.Achievement()->attachedEnum == key;
}

bool SavedAchievementManager::Matches(const SavedAchivement& record, Achivements::AchivementLinkedTypeEnum type) {
    const AchivementDataAsset* asset = record.Achievement();
    // The linked kind counts only with isLinkedAchivement set; otherwise its value is ignored.
    return asset != nullptr && asset->isLinkedAchivement && asset->linkedAchivementType == type;
}

std::vector<Achivements::SavedAchivement*> SavedAchievementManager::GetAllAchievements(Achivements::AchivementDataAssetEnum key) {
    std::vector<SavedAchivement*> out;
    for (SavedAchivement& record : savedAchivements)
        if (Matches(record, key)) out.push_back(&record);
    return out;
}

std::vector<Achivements::SavedAchivement*> SavedAchievementManager::GetAllAchievements(Achivements::AchivementLinkedTypeEnum type) {
    std::vector<SavedAchivement*> out;
    for (SavedAchivement& record : savedAchivements)
        if (Matches(record, type)) out.push_back(&record);
    return out;
}

void SavedAchievementManager::VisitFields(Engine::FieldVisitor& v) {
    SaveableSceneBehaviour::VisitFields(v);
    v("savedAchivements", savedAchivements);
}

}  // namespace Vornel::SaveLoad
