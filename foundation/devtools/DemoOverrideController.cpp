/*
 * Keeps a list pairing marked methods with live components and polls their keys each frame.
 * GetAllOverriders fills the list at start and after scene loads, and CheckForCommandCalls drops
 * dead entries and makes the calls.
 */
#include "foundation/devtools/DemoOverrideController.h"

#include <algorithm>

#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "foundation/log/ConsoleLog.h"

namespace Qev {

void DemoOverrideController::OnCreated() {
    Singleton::OnCreated();
    // Only the instance that stayed gets here; its subscription goes with it.
    Keep(GetWorld().SceneLoaded().Add([this](const std::string& level) { OnLevelLoad(level); }));
}

void DemoOverrideController::OnStarted() { GetAllOverriders(); }

void DemoOverrideController::OnLevelLoad(const std::string& level) {
    (void)level;
    GetAllOverriders();
}

void DemoOverrideController::OnFrame() { CheckForCommandCalls(); }

void DemoOverrideController::GetAllOverriders() {
    const std::deque<DemoOverrideMethods::Method>& methods = DemoOverrideMethods::All();
    if (methods.empty()) return;
    for (Engine::Component* component : GetWorld().FindObjectsOfType<Engine::Component>()) {
        // A component inactive during this scan is left out until a later scan finds it active.
        if (!component->IsActiveAndEnabled()) continue;
        for (const DemoOverrideMethods::Method& method : methods) {
            if (!method.isOfType(*component)) continue;
            // Scans repeat over components that outlive a scene load, so without this check one
            // key press would call the same method several times.
            const bool listed = std::any_of(overriders.begin(), overriders.end(), [&](const Overriders& o) {
                return o.method == &method && o.sceneBehaviour.Get() == component;
            });
            if (!listed) overriders.push_back({&method, &method.attribute, component});
        }
    }
}

bool DemoOverrideController::Fires(const DemoOverrideMethodAttribute& action) {
    using Engine::Input;
    // With two keys either may go down last: for C and D, holding C and pressing D fires, as does
    // the reverse. It fires on the press, not on each frame held.
    if (!action.combinationKeys) return Input::GetKeyDown(action.firstKey);
    return (Input::GetKeyDown(action.firstKey) && Input::GetKey(action.secondKey)) ||
           (Input::GetKeyDown(action.secondKey) && Input::GetKey(action.firstKey));
}

void DemoOverrideController::CheckForCommandCalls() {
    // Going backwards lets an entry be erased without skipping the next one to visit.
    for (std::size_t i = overriders.size(); i-- > 0;) {
        Engine::Component* component = overriders[i].sceneBehaviour.Get();
        if (component == nullptr) {
            overriders.erase(overriders.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        // A copy, because the called method may cause a new scan that grows the list and would
        // leave a reference dangling.
        const Overriders entry = overriders[i];
        if (!Fires(*entry.action)) continue;
        entry.method->call(*component, entry.action->variables);
        ConsoleLog::Print("Calling Play Test Function for " + entry.method->name + " on object " + component->GetNode().GetName());
    }
}

}  // namespace Qev
