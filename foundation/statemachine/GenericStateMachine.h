#pragma once

#include <concepts>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "foundation/log/ConsoleLog.h"
#include "foundation/statemachine/IState.h"

namespace Qev::Utils {

// Holds one current state: a change exits the old state before it enters the new one, and Update
// reaches the current state only when the owner calls it (once per frame while its chain runs).
// States belong to the caller; nothing is saved, so an owner that resumes after a restart keeps its
// own step and calls Init with it.
template <class T>
    requires std::derived_from<T, IState>
class GenericStateMachine {
public:
    GenericStateMachine() = default;

    T* CurrentState() const { return currentState; }

    Engine::Component* OwningClass() const { return owningClass.Get(); }
    void OwningClass(Engine::Component* owner) { owningClass = owner; }

    void Init(Engine::Component* owner, T* startingState) {
        owningClass = owner;
        ChangeState(startingState);
    }

    // Changing to the current state runs its Exit, then its Enter. While the new state's Enter runs,
    // CurrentState already names it, so Enter may change state again.
    void ChangeState(T* newState) {
        if (newState == nullptr) {
            ConsoleLog::PrintError("State machine asked to change to no state; it stays where it is");
            return;
        }
        if (currentState != nullptr) currentState->Exit();
        currentState = newState;
        newState->Enter();
    }

    void Update() {
        if (currentState != nullptr) currentState->Update();
    }

private:
    T* currentState = nullptr;
    Engine::Ref<Engine::Component> owningClass{};
};

}  // namespace Qev::Utils
