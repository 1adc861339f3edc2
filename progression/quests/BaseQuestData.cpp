/*
 * Finds project definitions by id, tests whether their prerequisites hold and reads their fields.
 * On load, VisitFields fills the fields together with the nested spreadsheet row, and OnAfterRead
 * then lets a row that was present set the definition's fields.
 */
#include "progression/quests/BaseQuestData.h"

#include "engine/data/Assets.h"
#include "progression/quests/QuestExcellImport.h"
#include "progression/quests/QuestManager.h"

namespace Vornel::Quests {

ENGINE_REGISTER_ASSET(BaseQuestData);

bool BaseQuestData::QuestPreRequisite::Holds() const { return preRequisite && preRequisite->Value() == target; }

void BaseQuestData::QuestPreRequisite::VisitFields(Engine::FieldVisitor& v) {
    v("target", target);
    v("preRequisite", preRequisite);
}

BaseQuestData* BaseQuestData::FindByID(int ID) {
    // Scans the whole folder on each call, so callers that need the definition repeatedly should
    // keep the pointer.
    for (BaseQuestData* quest : Engine::Assets::LoadAll<BaseQuestData>(QuestManager::QuestLocation))
        if (quest->ID == ID) return quest;
    return nullptr;
}

bool BaseQuestData::MetPrerequisites() const {
    // One failing entry is enough to refuse; an empty list passes.
    for (const QuestPreRequisite& entry : preRequisites)
        if (!entry.Holds()) return false;
    return true;
}

void BaseQuestData::ValidateReward() {
    completeRewards.ValidateReward();
    failRewards.ValidateReward();
}

void BaseQuestData::VisitFields(Engine::FieldVisitor& v) {
    Util::ExcelDataAsset::VisitFields(v);
    v("title", title);
    v("description", description);
    v("lockedByDefault", lockedByDefault);
    v("difficulty", difficulty);
    v("timeLimitToCompleteQuest", timeLimitToCompleteQuest);
    v("questType", questType);
    v("requirements", requirements);
    v("preRequisites", preRequisites);
    v("onAcceptRewards", onAcceptRewards);
    v("completeRewards", completeRewards);
    v("failRewards", failRewards);
    v("canBeAborted", canBeAborted);
    v("preTutorialTrigger", preTutorialTrigger);
    v("postTutorialTrigger", postTutorialTrigger);
    v("storyTrigger", storyTrigger);
    v("excellRow", excellRow);
}

void BaseQuestData::OnAfterRead() {
    // The row marks itself as read in its own OnAfterRead, so that has to run before this one.
    // Without a row, the fields visited directly stand.
    if (excellRow.WasRead()) QuestExcellImport::Apply(excellRow, *this);
}

}  // namespace Vornel::Quests
