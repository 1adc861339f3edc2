/*
 * Compares the active scene with the configured name on entry and moves on if they match.
 * Otherwise Enter does nothing further and the state stays until something else advances it.
 */
#include "tutorial/states/MenuState.h"

#include "engine/core/World.h"
#include "engine/data/Assets.h"

namespace Vornel::Tutorial {

ENGINE_REGISTER_ASSET(MenuState);

void MenuState::Enter() {
    TutorialState::Enter();
    const Engine::Component* owner = stateMachine != nullptr ? stateMachine->OwningClass() : nullptr;
    // Without an owner the current world is asked; with neither, the state stays.
    const Engine::World* world = owner != nullptr ? &owner->GetWorld() : Engine::World::TryCurrent();
    if (world != nullptr && world->ActiveSceneName() == DEBUG_LabScene) NextState();
}

void MenuState::VisitFields(Engine::FieldVisitor& v) {
    TutorialState::VisitFields(v);
    v("DEBUG_LabScene", DEBUG_LabScene);
}

}  // namespace Vornel::Tutorial
