#include "shell/debug/DEBUG_SharedVariablesMenu.h"

#include "engine/core/World.h"
#include "lab/variables/SharedVariablesManager.h"
#include "shell/debug/DEBUG_SharedVariableItem.h"

namespace Vornel::DebugMenu {

void DEBUG_SharedVariablesMenu::OnStarted() {
    if (!contentViewContainer) return;
    const SharedVariablesManager::VariableDictionary variables = SharedVariablesManager::LoadAll();
    for (const auto& [key, variable] : variables) {
        // Totals follow their base; they are not for editing.
        if (key.find(SharedVariablesManager::TOTAL_KEY) != std::string::npos) continue;
        Engine::Node* line = GetWorld().Instantiate(shareVarTemplate, contentViewContainer.Get());
        if (line == nullptr) return;
        line->GetTransform().SetLocalPosition(glm::vec3(0.0f));
        line->GetTransform().SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
        if (auto* item = line->GetComponentInChildren<DEBUG_SharedVariableItem>(true)) item->Init(variable.Get(), key);
    }
}

}  // namespace Vornel::DebugMenu
