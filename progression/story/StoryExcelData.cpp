/*
 * Passes each column of a story row to the visitor under its field name, with the type and
 * background kept as plain text.
 */
#include "progression/story/StoryExcelData.h"

namespace Vornel::Story {

void StoryExcelData::VisitFields(Engine::FieldVisitor& v) {
    v("id", id);
    v("codeName", codeName);
    v("isMainStory", isMainStory);
    v("minCareerLevel", minCareerLevel);
    v("preStoryType", preStoryType);
    v("usePI", usePI);
    v("preStoryBG", preStoryBG);
    v("preStoryText", preStoryText);
    v("sharedOutcomes", sharedOutcomes);
}

}  // namespace Vornel::Story
