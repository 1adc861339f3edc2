/*
 * Fills the page once at start: it loads the generated actions, makes a line from the template for
 * each and gives that line's item the action and its key.
 */
#include "shell/debug/DEBUG_GenereatedActionMenu.h"

#include "shell/debug/DebugMenuLine.h"
#include "lab/actions/GeneratedActionManager.h"
#include "shell/debug/DEBUG_GeneratedActionItem.h"

namespace Vornel::DebugMenu {

void DEBUG_GenereatedActionMenu::OnStarted() {
    if (!contentViewContainer) return;
    const GeneratedActionManager::ActionDictionary actions = GeneratedActionManager::LoadAll();
    for (const auto& [key, action] : actions) {
        Engine::Node* line = MakeDebugMenuLine(GetWorld(), generatedActionTemplate, *contentViewContainer);
        // The template is the same for each line, so one failure ends the loop.
        if (line == nullptr) return;
        if (auto* item = line->GetComponentInChildren<DEBUG_GeneratedActionItem>(true)) item->Init(action.Get(), key);
    }
}

}  // namespace Vornel::DebugMenu
