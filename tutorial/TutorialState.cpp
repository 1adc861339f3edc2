/*
 * Moves the tutorial from one step to the next and wraps the things a step waits for. A finished
 * step calls NextState, which goes on through MoveOnFrom: the next step is given the machine,
 * validated and made current, and then the manager is told. Stories, popups, delays and dilemmas
 * take a continuation that Guarded ties to IsCurrent at the moment it fires. Where the manager or
 * owner a helper needs is absent, the continuation runs at once, so the chain doesn't stall.
 */
#include "tutorial/TutorialState.h"

#include <memory>
#include <utility>

#include "engine/core/UnattendedRun.h"
#include "engine/core/World.h"
#include "foundation/analytics/AnalyticsWrapper.h"
#include "foundation/log/ConsoleLog.h"
#include "foundation/util/SceneBehaviourExtensions.h"
#include "progression/dilemmas/DilemmaDataAssetBase.h"
#include "progression/dilemmas/DilemmaManager.h"
#include "progression/story/StoryManager.h"
#include "tutorial/TutorialManager.h"
#include "tutorial/TutorialPopUp.h"

namespace Vornel::Tutorial {

namespace {
using Analytics = Qev::Analytics::AnalyticsWrapper;
}

void TutorialState::Enter() {
    if (stateMachine == nullptr) Qev::ConsoleLog::PrintWarning(GetName() + " Has not been initilized");
}

bool TutorialState::IsCurrent() const {
    // Without a machine no step counts as current, so a guarded continuation of such a step is
    // dropped.
    if (stateMachine == nullptr || stateMachine->CurrentState() != this) return false;
    // The machine keeps its last step once the tutorial (or a lesson) is over: that step plays no more.
    return !TutorialManager::Exist() || TutorialManager::instance->currentTutorialState;
}

void TutorialState::NextState() {
    // A step that is no longer the one playing moves nothing on.
    if (stateMachine != nullptr && !IsCurrent()) return;
    // Also reached without a machine: the step can't be current then, but it may still hand over
    // to the next one.
    MoveOnFrom();
}

void TutorialState::MoveOnFrom() {
    TutorialState* next = nextState.Get();
    if (next == nullptr) {
        if (TutorialManager::Exist()) TutorialManager::instance->ChainEnded();
        return;
    }
    // Set before the check, so that ValidationCheck and Enter of the next step find their machine.
    next->stateMachine = stateMachine;
    if (!next->ValidationCheck()) {
        Qev::ConsoleLog::PrintError("Couldn't validate tutorail state " + next->GetName() + " please address issues with it");
        // The machine hasn't changed yet and no analytics have gone out, so the manager decides
        // from an untouched state.
        if (TutorialManager::Exist()) TutorialManager::instance->ValidationFailed(*this, *next);
        return;
    }
    Analytics::SendProgressionUpdate(Analytics::ProgressionType::Complete, "Tutorial", GetName());
    Analytics::SendDesignEventUpdate("Tutorial", GetName(), "END");
    // The change sits between this step's end events and the next one's start events, which keeps
    // the analytics in playing order. UpdateState follows it, so the manager finds the new step on
    // the machine.
    if (stateMachine != nullptr) stateMachine->ChangeState(next);
    if (TutorialManager::Exist()) TutorialManager::instance->UpdateState();
    Analytics::SendDesignEventUpdate("Tutorial", next->GetName(), "START");
    Analytics::SendProgressionUpdate(Analytics::ProgressionType::Start, "Tutorial", next->GetName());
}

void TutorialState::VisitFields(Engine::FieldVisitor& v) { v("nextState", nextState); }

// An empty callback stays empty, so callees can still test it. The wrapper holds a plain `this`:
// the step must still exist when the callback fires.
TutorialState::Callback TutorialState::Guarded(Callback then) {
    if (!then) return {};
    return [this, then = std::move(then)] {
        if (IsCurrent()) then();
    };
}

void TutorialState::PlayStory(const Story::StoryData& story, Callback then) {
    if (!Story::StoryManager::Exist()) {
        if (then) then();
        return;
    }
    Story::StoryManager::instance->InitStory(story, false, Guarded(std::move(then)), 0.0f);
}

void TutorialState::FinishStory(Callback then) {
    if (!Story::StoryManager::Exist()) {
        if (then) then();
        return;
    }
    Story::StoryManager::instance->CallTheFinishOnCurrentStory(Guarded(std::move(then)));
}

void TutorialState::ShowPopUp(TutorialPopUpSettings* popUp, Callback then) {
    if (!TutorialPopUp::Exist()) {
        if (then) then();
        return;
    }
    TutorialPopUp::instance->OpenPopUp(popUp, Guarded(std::move(then)));
}

void TutorialState::After(float seconds, Callback then) {
    Engine::Component* owner = stateMachine != nullptr ? stateMachine->OwningClass() : nullptr;
    if (owner == nullptr) {
        // With no owner to carry the delay, the seconds are ignored.
        if (then) then();
        return;
    }
    Qev::SceneBehaviourExtensions::Invoke(owner, Guarded(std::move(then)), seconds);
}

void TutorialState::PlayDilemma(Dilemmas::DilemmaDataAssetBase* dilemma, Callback then) {
    Callback done = Guarded(std::move(then));
    if (!Dilemmas::DilemmaManager::Exist() || dilemma == nullptr) {
        if (dilemma == nullptr) Qev::ConsoleLog::PrintWarning(GetName() + " has no dilemma to play; it goes on");
        if (done) done();
        return;
    }
    // Shared by all attempts, as the lambda can't change a plain int it captured by value.
    auto tries = std::make_shared<int>(0);
    auto attempt = std::make_shared<std::function<void()>>();
    // Each retry holds the attempt; the attempt only names itself, so nothing is kept for ever.
    std::weak_ptr<std::function<void()>> self = attempt;
    Engine::Ref<Dilemmas::DilemmaDataAssetBase> which = dilemma;
    *attempt = [this, tries, self, which, done] {
        if (!IsCurrent()) return;
        // The asset is tested again each time, since it may be gone between retries; that counts
        // as a refused try. Once the manager accepts, `done` is left to it and no retry follows.
        if (Dilemmas::DilemmaManager::Exist() && which &&
            Dilemmas::DilemmaManager::instance->TriggerdDilemma(which.Get(), done, true))
            return;
        // With 10 tries a second apart, attempts fall at about 0, 1, ... 9 seconds, and the tenth
        // refusal gives up. A vanished manager ends it at once.
        if (++*tries >= DILEMMA_TRIES || !Dilemmas::DilemmaManager::Exist()) {
            Qev::ConsoleLog::PrintWarning(GetName() + ": the dilemma could not start; the tutorial goes on without it");
            if (done) done();
            return;
        }
        // The lock succeeds because whoever runs the attempt holds it: first the local pointer,
        // later the pending retry's `again`.
        After(DILEMMA_RETRY_SECONDS, [again = self.lock()] {
            if (again) (*again)();
        });
    };
    (*attempt)();
}

GeneratedAction::PlainListener TutorialState::Listener(const char* method, Callback then) {
    return GeneratedAction::PlainListener(this, method, Guarded(std::move(then)));
}

bool TutorialState::IsUnattended() {
    const Engine::World* world = Engine::World::TryCurrent();
    // No current world counts as attended.
    return world != nullptr && Engine::UnattendedRun::IsMarked(*world);
}

void TutorialState::WhenUnattended(Callback playersPart) {
    if (!IsUnattended() || !playersPart) return;
    // Passes through After and so through Guarded: if the step was left in the meantime, the
    // player's part isn't done.
    After(UNATTENDED_SECONDS, std::move(playersPart));
}

}  // namespace Vornel::Tutorial
