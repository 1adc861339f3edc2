/*
 * Switches between the input modules on one node. Creation picks the starting module, SwapInput
 * works out the next one, and ActivateInputModule makes the change and brings the event system up
 * to date.
 */
#include "presentation/input/InputSwap.h"

#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "engine/ui/EventSystem.h"

namespace Qev::UI {

void InputSwap::OnCreated() {
    eventSystem = GetWorld().GetSystem<Engine::EventSystem>();
    GetNode().GetComponents(modules_);
    for (Engine::BaseInputModule* module : modules_) {
        if (activeInputModule)
            module->SetEnabled(false);
        else if (module->IsEnabled())
            activeInputModule = module;
    }
    if (!activeInputModule && !modules_.empty()) ActivateInputModule(modules_.front());
}

void InputSwap::ActivateInputModule(Engine::BaseInputModule* module) {
    if (!module) return;
    // Off first, then on: a module that is already the active one ends up on.
    if (Engine::BaseInputModule* active = activeInputModule.Get()) active->SetEnabled(false);
    activeInputModule = module;
    module->SetEnabled(true);
    if (!eventSystem) eventSystem = GetWorld().GetSystem<Engine::EventSystem>();
    if (eventSystem) {
        eventSystem->UpdateModules();
        if (eventSystem->CurrentSelected()) eventSystem->SetSelected(nullptr);
    }
}

void InputSwap::SwapInput() {
    GetNode().GetComponents(modules_);
    Engine::BaseInputModule* next = nullptr;
    Engine::BaseInputModule* active = activeInputModule.Get();
    for (std::size_t i = 0; i < modules_.size(); ++i) {
        if (modules_[i] == active) {
            // With three modules the last has index 2, and (2 + 1) % 3 leads back to 0. A lone
            // module is followed by itself.
            next = modules_[(i + 1) % modules_.size()];
            continue;
        }
        modules_[i]->SetEnabled(false);
    }
    // The active module is unset or not on this node, so the first one is taken.
    if (!next && !modules_.empty()) next = modules_.front();
    ActivateInputModule(next);
}

}  // namespace Qev::UI
