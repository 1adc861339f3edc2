/*
 * Teaches dragging staff by waiting for one drop. Enter plays the story, locks the stations and
 * listens for the drop; the first one removes the listener, and after a delay the story is
 * finished and the next state follows.
 */
#include "tutorial/states/DragAndDropState.h"

#include "engine/data/Assets.h"
#include "foundation/log/ConsoleLog.h"
#include "progression/story/StoryManager.h"
#include "tutorial/states/TutorialLab.h"

namespace Vornel::Tutorial {

ENGINE_REGISTER_ASSET(DragAndDropState);

namespace {
// Adding and removing both use this name; the removal passes an empty callback, so the name has to
// match.
constexpr const char* kOnDrop = "OnUserDropPlayer";
}

bool DragAndDropState::ValidationCheck() {
    if (TutorialLab::Stations() == nullptr) {
        Qev::ConsoleLog::PrintWarning("Lab Station Manager is required for this state");
        return false;
    }
    if (!Story::StoryManager::Exist()) {
        Qev::ConsoleLog::PrintWarning("Story Manager is required for this state");
        return false;
    }
    return true;
}

void DragAndDropState::Enter() {
    TutorialState::Enter();
    // Cleared on entry so that the step can run again.
    triggerDragAndDropOnce = false;
    PlayStory(howToDragPlayersStoryData);
    if (auto* stations = TutorialLab::Stations()) stations->LockAllStations();
    if (ACTION_OnDropAnyStaff) ACTION_OnDropAnyStaff->Add(Listener(kOnDrop, [this] { OnUserDropPlayer(); }));
    WhenUnattended([this] {
        // Invoking the action takes the same path as a real drop; without an action the handler is
        // called directly.
        if (ACTION_OnDropAnyStaff)
            ACTION_OnDropAnyStaff->Invoke();
        else
            OnUserDropPlayer();
    });
}

void DragAndDropState::OnUserDropPlayer() {
    // Removed before the delay starts, so a second drop during it does not schedule another move
    // to the next state.
    if (ACTION_OnDropAnyStaff) ACTION_OnDropAnyStaff->Remove(Listener(kOnDrop, {}));
    if (triggerDragAndDropOnce) return;
    After(delayAfterUserDropsUserBeforeNextState, [this] { FinishStoryAndGoOn(); });
}

void DragAndDropState::FinishStoryAndGoOn() {
    triggerDragAndDropOnce = true;
    FinishStory([this] { NextState(); });
}

void DragAndDropState::VisitFields(Engine::FieldVisitor& v) {
    TutorialState::VisitFields(v);
    v("howToDragPlayersStoryData", howToDragPlayersStoryData);
    v("ACTION_OnDropAnyStaff", ACTION_OnDropAnyStaff);
    v("delayAfterUserDropsUserBeforeNextState", delayAfterUserDropsUserBeforeNextState);
}

}  // namespace Vornel::Tutorial
