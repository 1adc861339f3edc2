#pragma once

#include "lab/actions/GeneratedAction.h"
#include "progression/story/StoryData.h"
#include "tutorial/TutorialState.h"

namespace Vornel::Tutorial {

// The player learns to carry a lab member: a story asks for a drag, and the first drop of anyone
// anywhere finishes it and moves on. Every station stays locked meanwhile.
class DragAndDropState : public TutorialState {
public:
    bool ValidationCheck() override;
    void Enter() override;
    void VisitFields(Engine::FieldVisitor& v) override;

    Story::StoryData howToDragPlayersStoryData{};
    Engine::Ref<GeneratedAction> ACTION_OnDropAnyStaff{};
    float delayAfterUserDropsUserBeforeNextState = 0.3f;
    // Run-time guard: the story is finished once, however many drops come.
    bool triggerDragAndDropOnce = false;

private:
    void OnUserDropPlayer();
    void FinishStoryAndGoOn();
};

}  // namespace Vornel::Tutorial
