#pragma once

#include <string>

#include "engine/core/Object.h"
#include "engine/data/DataAsset.h"
#include "foundation/statemachine/GenericStateMachine.h"
#include "foundation/statemachine/IState.h"

namespace Vornel::Tutorial {

class TutorialStateMachine;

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

    // From this step to the next one.
    void NextState();
    void Init(StateMachine* machine) { stateMachine = machine; }
    TutorialState* FollowingState() const { return nextState.Get(); }

    void VisitFields(Engine::FieldVisitor& v) override;

    Engine::Ref<TutorialState> nextState{};
    // Handed over at run time by the tutorial manager.
    StateMachine* stateMachine = nullptr;
};

// The machine the tutorial plays its steps on (a type of its own, so a step can name it).
class TutorialStateMachine : public Qev::Utils::GenericStateMachine<TutorialState> {};

}  // namespace Vornel::Tutorial
