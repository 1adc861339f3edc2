/*
 * Registers the achievement asset with the engine and ties each stored key to its field through a
 * single visitor function.
 */
#include "progression/achievements/AchivementDataAsset.h"

#include "engine/data/Assets.h"

namespace Vornel::Achivements {

ENGINE_REGISTER_ASSET(AchivementDataAsset);

// The keys are spelled as the data files have them, "achivement" included, so a field can be
// renamed but its key cannot without changing those files. onUpdate is left out, as it holds
// listeners and not data.
void AchivementDataAsset::VisitFields(Engine::FieldVisitor& v) {
    v("isUsed", isUsed);
    v("id", id);
    v("achivementName", achivementName);
    v("achivementShortName", achivementShortName);
    v("description", description);
    // The file's own "type" key names the class, so the category is written under another.
    v("achivementType", type);
    v("isIncremental", isIncremental);
    v("incrementalGoal", incrementalGoal);
    v("isLinkedAchivement", isLinkedAchivement);
    v("linkedAchivementType", linkedAchivementType);
    v("attachedEnum", attachedEnum);
    v("googlePlayID", googlePlayID);
    v("gameCenterID", gameCenterID);
    v("hasStoryEvent", hasStoryEvent);
    v("difficulty", difficulty);
    v("storyOnComplete", storyOnComplete);
}

}  // namespace Vornel::Achivements
