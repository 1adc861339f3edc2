/*
 * Hands the five lists of spreadsheet lines to the field visitor as plain text, without parsing or
 * checking a line.
 */
#include "progression/quests/RandomQuestExcellData.h"

namespace Vornel::Quests {

void RandomQuestExcellData::VisitFields(Engine::FieldVisitor& v) {
    v("titleChoices", titleChoices);
    v("descriptionChoices", descriptionChoices);
    v("randomRewardComplete", randomRewardComplete);
    v("randomRewardFail", randomRewardFail);
    v("randomRequirement", randomRequirement);
}

}  // namespace Vornel::Quests
