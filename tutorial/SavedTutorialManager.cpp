/*
 * Hands each piece of tutorial progress to a field visitor under a fixed name, after the base
 * class has visited its own fields.
 */
#include "tutorial/SavedTutorialManager.h"

namespace Vornel::SaveLoad {

void SavedTutorialManager::VisitFields(Engine::FieldVisitor& v) {
    SaveableSceneBehaviour::VisitFields(v);
    // The quoted names are what the visitor sees, so changing one changes the record's layout even
    // when the member stays the same.
    v("currentTutorialState", currentTutorialState);
    v("isMainTutorialComplete", isMainTutorialComplete);
    v("hasCompletedSplitTutorial", hasCompletedSplitTutorial);
    v("hasCompletedDifferentiationTutorial", hasCompletedDifferentiationTutorial);
    v("hasCompletedJournalStationTutorial", hasCompletedJournalStationTutorial);
    v("hasCompletedOutreachTutorial", hasCompletedOutreachTutorial);
    v("hasCompletedStaffMenuTutorial", hasCompletedStaffMenuTutorial);
    v("hasCompletedSuppliersTutorial", hasCompletedSuppliersTutorial);
    v("hasCompletedOfficeTutorial", hasCompletedOfficeTutorial);
}

}  // namespace Vornel::SaveLoad
