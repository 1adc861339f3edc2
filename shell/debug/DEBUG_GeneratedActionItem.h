#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "lab/actions/GeneratedAction.h"

namespace Vornel::DebugMenu {

// One generated action of the debug menu: its name, and a button that sends it once per tap.
class DEBUG_GeneratedActionItem : public Engine::Component {
public:
    DEBUG_GeneratedActionItem() = default;
    ~DEBUG_GeneratedActionItem() override = default;

    void Init(GeneratedAction* newAction, const std::string& name);

    Engine::Ref<Engine::Text> actionName{};
    Engine::Ref<Engine::Button> actionButton{};
    Engine::Ref<GeneratedAction> action{};

private:
    Engine::Subscription press_{};
};

}  // namespace Vornel::DebugMenu
