/*
 * Keeps one record's value within its asset's goal and finds that asset again by id through the
 * manager after a load.
 */
#include "progression/achievements/SavedAchivement.h"

#include <algorithm>

#include "progression/achievements/AchivementDataAsset.h"
#include "progression/achievements/AchivementManager.h"

namespace Vornel::Achivements {

SavedAchivement::SavedAchivement(AchivementDataAsset* asset) : achivement(asset) {
    // Without an asset the id stays -1, which Initialize refuses.
    if (asset != nullptr) id = asset->id;
}

bool SavedAchivement::Initialize() {
    if (achivement) return true;
    if (id < 0 || !AchivementManager::Exist()) return false;
    achivement = AchivementManager::instance->GetAchivement(id);
    return achivement.Get() != nullptr;
}

float SavedAchivement::Goal() const { return achivement ? achivement->incrementalGoal : 0.0f; }

void SavedAchivement::CurrentValue(float value) {
    if (!achivement) return;
    // The inner max keeps the upper bound from falling below the lower, which std::clamp does not
    // allow: a goal of -5 gives the range 0 .. 0.
    currentValue = std::clamp(value, 0.0f, std::max(0.0f, achivement->incrementalGoal));
}

std::string SavedAchivement::GetID() const { return achivement ? achivement->googlePlayID : std::string(); }

void SavedAchivement::VisitFields(Engine::FieldVisitor& v) {
    v("id", id);
    v("isCompleted", isCompleted);
    v("currentValue", currentValue);
}

}  // namespace Vornel::Achivements
