#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/BaseInputModule.h"

namespace Engine {
class EventSystem;
}

namespace Qev::UI {

// Keeps exactly one of the input modules on its node on, and moves on to the next on request
// (back to the first after the last).
class InputSwap : public Engine::Component {
public:
    InputSwap() = default;
    ~InputSwap() override = default;

    void ActivateInputModule(Engine::BaseInputModule* module);
    void SwapInput();

    void OnCreated() override;

    Engine::Ref<Engine::BaseInputModule> activeInputModule;
    Engine::EventSystem* eventSystem = nullptr;

private:
    std::vector<Engine::BaseInputModule*> modules_;
};

}  // namespace Qev::UI
