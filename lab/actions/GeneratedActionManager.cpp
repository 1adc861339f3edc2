/*
 * Looks up generated actions by trigger name, raises them and keeps a running total for each.
 * SendTrigger finds the action in the dictionary and invokes it; the raise then comes back through
 * IncreaseCallCount on the singleton, so SendTrigger adds nothing itself. A trigger is found only
 * once the dictionary holds it, which LoadAllActions sees to. Totals are keyed by the action, not
 * by its trigger.
 */
#include "lab/actions/GeneratedActionManager.h"

#include "engine/data/Assets.h"
#include "foundation/log/ConsoleLog.h"
#include "foundation/util/StringExtension.h"
#include "base/debug/DebugTools.h"

namespace Vornel {

using Qev::ConsoleLog;

void GeneratedActionManager::OnCreated() {
    Singleton::OnCreated();
    if (DebugTools::IsDebugMode()) {
        ConsoleLog::Print("Generated Action Manager Starting in Debug Mode");
        callTotal = ActionCallTotal{};
    }
}

std::string GeneratedActionManager::TriggerName(const std::string& assetName) {
    return Qev::Extensions::StringExtension::Remove(assetName, GeneratedAction::PREFIX);
}

// Takes the bare trigger, in the form TriggerName gives; a prefix is not stripped here, while
// GetActionCallCount does strip it.
bool GeneratedActionManager::SendTrigger(const std::string& trigger, float amount) {
    Engine::Ref<GeneratedAction> found;
    if (!actions.TryGetValue(trigger, found) || !found) {
        ConsoleLog::PrintError("Unable to find " + trigger + "  trigger in action manager");
        return false;
    }
    found->Invoke(amount);
    return true;
}

bool GeneratedActionManager::SendTrigger(const std::string& trigger, bool value) {
    Engine::Ref<GeneratedAction> found;
    if (!actions.TryGetValue(trigger, found) || !found) {
        ConsoleLog::PrintError("Unable to find trigger in action manager");
        return false;
    }
    found->Invoke(value);
    return true;
}

bool GeneratedActionManager::SendTrigger(GeneratedAction* action, float amount) {
    if (action == nullptr || action->IsDestroyed()) {
        ConsoleLog::PrintError("Trying to send a null generated action", this);
        return false;
    }
    // Goes by name through the dictionary, so the action raised is the one registered under that
    // trigger, and a trigger that is not registered is reported and gives false.
    return SendTrigger(TriggerName(action->GetName()), amount);
}

bool GeneratedActionManager::IncreaseCallCount(GeneratedAction* action, float amount) {
    if (action == nullptr || action->IsDestroyed()) {
        ConsoleLog::PrintWarning("Trying to add a null actions in IncreaseCallCount ", this);
        return false;
    }
    const Engine::Ref<GeneratedAction> key(action);
    // An action with no entry yet starts from 0: amounts of 2 and then 3 leave 5.
    float total = 0.0f;
    callTotal.TryGetValue(key, total);
    callTotal.Item(key, total + amount);
    return true;
}

float GeneratedActionManager::GetActionCallCount(GeneratedAction* action) const {
    if (action == nullptr || action->IsDestroyed()) return 0.0f;
    float total = 0.0f;
    callTotal.TryGetValue(Engine::Ref<GeneratedAction>(action), total);
    return total;
}

float GeneratedActionManager::GetActionCallCount(const std::string& action) const {
    Engine::Ref<GeneratedAction> found;
    // An unknown name reads as 0 and logs nothing, unlike SendTrigger.
    if (!actions.TryGetValue(TriggerName(action), found)) return 0.0f;
    return GetActionCallCount(found.Get());
}

void GeneratedActionManager::ClearAllGeneratedActions() {
    for (const auto& [trigger, action] : actions) {
        if (!action) continue;
        // Only existing entries are set to 0, so an action that was never counted gets no entry.
        if (callTotal.ContainsKey(action)) callTotal.Item(action, 0.0f);
        action->RemoveAll();
    }
}

void GeneratedActionManager::LoadAllActions() {
    ConsoleLog::Print("Loading in All GeneratedAction in ");
    // Replaces the whole dictionary; callTotal is left as it was.
    actions = LoadAll();
}

GeneratedActionManager::ActionDictionary GeneratedActionManager::LoadAll() {
    ActionDictionary loaded;
    for (GeneratedAction* action : Engine::Assets::LoadAll<GeneratedAction>(ActionsLocation)) {
        if (action == nullptr) continue;
        const std::string trigger = TriggerName(action->GetName());
        // Two names that reduce to one trigger would collide on the same key, so the first in load
        // order stays and a later one is left out of the dictionary.
        if (loaded.ContainsKey(trigger)) {
            ConsoleLog::PrintError("Two generated actions share the trigger " + trigger + "; keeping the first");
            continue;
        }
        loaded.Add(trigger, Engine::Ref<GeneratedAction>(action));
    }
    return loaded;
}

}  // namespace Vornel
