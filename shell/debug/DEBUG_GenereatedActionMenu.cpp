#include "shell/debug/DEBUG_GenereatedActionMenu.h"

#include "engine/core/World.h"
#include "lab/actions/GeneratedActionManager.h"
#include "shell/debug/DEBUG_GeneratedActionItem.h"

namespace Vornel::DebugMenu {

void DEBUG_GenereatedActionMenu::OnStarted() {
    if (!contentViewContainer) return;
    const GeneratedActionManager::ActionDictionary actions = GeneratedActionManager::LoadAll();
    for (const auto& [key, action] : actions) {
        Engine::Node* line = GetWorld().Instantiate(generatedActionTemplate, contentViewContainer.Get());
        if (line == nullptr) return;
        line->GetTransform().SetLocalPosition(glm::vec3(0.0f));
        line->GetTransform().SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
        if (auto* item = line->GetComponentInChildren<DEBUG_GeneratedActionItem>(true)) item->Init(action.Get(), key);
    }
}

}  // namespace Vornel::DebugMenu
