#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"

namespace Vornel::DebugMenu {

// The debug menu's page of every generated action, one button each, in the manager's order.
class DEBUG_GenereatedActionMenu : public Engine::Component {
public:
    DEBUG_GenereatedActionMenu() = default;
    ~DEBUG_GenereatedActionMenu() override = default;

    // The registered template of one line.
    std::string generatedActionTemplate{};
    Engine::Ref<Engine::Node> contentViewContainer{};

protected:
    void OnStarted() override;
};

}  // namespace Vornel::DebugMenu
