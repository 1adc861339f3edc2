#pragma once

#include <vector>

#include "progression/quests/BaseQuestData.h"
#include "tutorial/TutorialPopUpSettings.h"
#include "tutorial/TutorialState.h"

namespace Vornel::Tutorial {

// The chain's last step: the full game opens (every station and menu button, the dish screen's own
// buttons, the clock, day skipping, the offers and the dilemmas) and the main tutorial ends.
class CompleteTutorialState : public TutorialState {
public:
    bool ValidationCheck() override;
    void PostRequsite() override;
    void Enter() override;
    void VisitFields(Engine::FieldVisitor& v) override;

    Engine::Ref<TutorialPopUpSettings> endOfTutorialStoryPopUp{};
    std::vector<Engine::Ref<Quests::BaseQuestData>> questToUnlockAfterCompletion{};
};

// The managers the last steps need, each with its own warning when missing.
bool TheLastStepsManagersAreThere();

}  // namespace Vornel::Tutorial
