/*
 * Visits the columns of a project's spreadsheet row as plain values and lists of text, without
 * interpreting them; the definition that holds the row applies them later.
 */
#include "progression/quests/QuestExcellData.h"

namespace Vornel::Quests {

// The wasRead_ flag is left out because it records that a read took place and is set by
// OnAfterRead, not by stored data.
void QuestExcellData::VisitFields(Engine::FieldVisitor& v) {
    v("id", id);
    v("title", title);
    v("description", description);
    v("lockedByDefault", lockedByDefault);
    v("difficulty", difficulty);
    v("timeToComplete", timeToComplete);
    v("hasPrerequisite", hasPrerequisite);
    v("preRequisiteVariables", preRequisiteVariables);
    v("preRequisiteTargets", preRequisiteTargets);
    v("questType", questType);
    v("onAcceptReward", onAcceptReward);
    v("requimentOne", requimentOne);
    v("requimentTwo", requimentTwo);
    v("requimentThree", requimentThree);
    v("requimentFour", requimentFour);
    v("completeRewards", completeRewards);
    v("failedRewards", failedRewards);
    v("canBeAborted", canBeAborted);
    v("preTutorialTriggers", preTutorialTriggers);
    v("postTutorialTriggers", postTutorialTriggers);
    v("storyTriggers", storyTriggers);
}

}  // namespace Vornel::Quests
