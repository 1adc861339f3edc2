#pragma once

#include <functional>
#include <string>

#include "engine/core/Object.h"
#include "engine/data/DataAsset.h"
#include "foundation/statemachine/GenericStateMachine.h"
#include "foundation/statemachine/IState.h"
#include "lab/actions/GeneratedAction.h"

namespace Vornel::Story {
class StoryData;
}
namespace Vornel::Dilemmas {
class DilemmaDataAssetBase;
}

namespace Vornel::Tutorial {

class TutorialStateMachine;
class TutorialPopUpSettings;

// One step of the tutorial ("TUT_" assets under Data/Tutorial/): a data asset that knows the step
// after it, played by the tutorial manager's state machine. A step advances itself with NextState
// when it is done. PreRequisite puts the game into the state the step expects when the manager
// starts it; PostRequsite applies the step's lasting effects when the step is passed over without
// being played (the skip of the whole chain, or a step that cannot start).
class TutorialState : public Engine::DataAsset, public Qev::Utils::IState {
public:
    using StateMachine = TutorialStateMachine;

    static inline const std::string PREFIX = "TUT_";

    TutorialState() = default;
    ~TutorialState() override = default;

    virtual void PreRequsite() {}
    virtual void PostRequsite() {}
    // A step that needs managers says here whether it may start.
    virtual bool ValidationCheck() { return true; }
    void Enter() override;
    void Exit() override {}
    virtual void PreRequisite() {}
    // Every frame while the step is current and the main tutorial runs.
    void Update() override {}

    // From this step to the next one; nothing unless this step is the one playing.
    void NextState();
    // The chain moves on to the step after this one, whichever step plays now: for a step passed
    // over without being played.
    void MoveOnFrom();
    void Init(StateMachine* machine) { stateMachine = machine; }
    TutorialState* FollowingState() const { return nextState.Get(); }

    void VisitFields(Engine::FieldVisitor& v) override;
    // This step is the one the tutorial plays now.
    bool IsCurrent() const;

    Engine::Ref<TutorialState> nextState{};
    // Handed over at run time by the tutorial manager.
    StateMachine* stateMachine = nullptr;

    // Seconds before a wait for the player passes by itself in a run nobody watches.
    static constexpr float UNATTENDED_SECONDS = 0.5f;

protected:
    using Callback = std::function<void()>;

    // The step's continuations: each runs only while this step is still the one playing, so a
    // story, popup or delay that ends after the tutorial moved on (or after a reload) changes
    // nothing.
    Callback Guarded(Callback then);
    // Plays the story now (or after the one showing); then, once it has gone.
    void PlayStory(const Story::StoryData& story, Callback then = {});
    // Finishes the story showing, then; with none showing, then runs at once.
    void FinishStory(Callback then = {});
    // Shows the popup; then, once the player has closed it.
    void ShowPopUp(TutorialPopUpSettings* popUp, Callback then = {});
    // After that many scaled seconds, on the tutorial manager.
    void After(float seconds, Callback then);
    // Plays the dilemma through the dilemma manager; then, once it is over. A dilemma the manager
    // will not start now is asked for again a second later, DILEMMA_TRIES times at most; then (and
    // at once without a dilemma manager or a dilemma) the step goes on without it.
    void PlayDilemma(Dilemmas::DilemmaDataAssetBase* dilemma, Callback then);
    static constexpr int DILEMMA_TRIES = 10;
    static constexpr float DILEMMA_RETRY_SECONDS = 1.0f;
    // A plain listener of a generated action, this step's under the method's name.
    GeneratedAction::PlainListener Listener(const char* method, Callback then);
    // In a run nobody watches, what the player would do here is done a moment later, so the
    // tutorial still reaches the end of its days.
    void WhenUnattended(Callback playersPart);
    static bool IsUnattended();
};

// The machine the tutorial plays its steps on (a type of its own, so a step can name it).
class TutorialStateMachine : public Qev::Utils::GenericStateMachine<TutorialState> {};

}  // namespace Vornel::Tutorial
