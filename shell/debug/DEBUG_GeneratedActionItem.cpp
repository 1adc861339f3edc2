/*
 * Fills one line of the menu: Init shows the name, links the button to the action and puts the
 * line at z 0.
 */
#include "shell/debug/DEBUG_GeneratedActionItem.h"

#include "engine/core/Node.h"

namespace Vornel::DebugMenu {

void DEBUG_GeneratedActionItem::Init(GeneratedAction* newAction, const std::string& name) {
    action = newAction;
    if (actionName) actionName->SetText(name);
    if (actionButton)
        press_ = actionButton->onClick.Add([this] {
            // Tested at each press, because Init accepts a null action.
            if (action) action->Invoke();
        });
    glm::vec3 position = GetTransform().LocalPosition();
    position.z = 0.0f;
    GetTransform().SetLocalPosition(position);
}

}  // namespace Vornel::DebugMenu
