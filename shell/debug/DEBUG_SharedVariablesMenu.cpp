/*
 * Fills the page once at start with an editable line for each loaded shared variable, leaving out
 * keys that contain TOTAL_KEY at any position.
 */
#include "shell/debug/DEBUG_SharedVariablesMenu.h"

#include "shell/debug/DebugMenuLine.h"
#include "lab/variables/SharedVariablesManager.h"
#include "shell/debug/DEBUG_SharedVariableItem.h"

namespace Vornel::DebugMenu {

void DEBUG_SharedVariablesMenu::OnStarted() {
    // Without a container the lines have no parent, so nothing is loaded.
    if (!contentViewContainer) return;
    const SharedVariablesManager::VariableDictionary variables = SharedVariablesManager::LoadAll();
    for (const auto& [key, variable] : variables) {
        // Totals follow their base; they are not for editing.
        if (key.find(SharedVariablesManager::TOTAL_KEY) != std::string::npos) continue;
        Engine::Node* line = MakeDebugMenuLine(GetWorld(), shareVarTemplate, *contentViewContainer);
        // The lines share one template, so a failure here would repeat for the rest.
        if (line == nullptr) return;
        if (auto* item = line->GetComponentInChildren<DEBUG_SharedVariableItem>(true)) item->Init(variable.Get(), key);
    }
}

}  // namespace Vornel::DebugMenu
