#pragma once

#include "foundation/saveload/SaveableSceneBehaviour.h"

namespace Vornel::SaveLoad {

// How far the player got through the tutorial, saved with the slot on the tutorial manager's node.
// A new game starts at step 0 with nothing done.
class SavedTutorialManager : public Qev::SaveLoad::SaveableSceneBehaviour {
public:
    SavedTutorialManager() = default;
    ~SavedTutorialManager() override = default;

    void VisitFields(Engine::FieldVisitor& v) override;

    // Index of the current step in the chain; -1 once the main tutorial has ended.
    int currentTutorialState = 0;
    bool isMainTutorialComplete = false;
    // Each lesson's and one-shot popup's flag is set when it starts or shows.
    bool hasCompletedSplitTutorial = false;
    bool hasCompletedDifferentiationTutorial = false;
    bool hasCompletedJournalStationTutorial = false;
    bool hasCompletedOutreachTutorial = false;
    bool hasCompletedStaffMenuTutorial = false;
    bool hasCompletedSuppliersTutorial = false;
    bool hasCompletedOfficeTutorial = false;
};

}  // namespace Vornel::SaveLoad
