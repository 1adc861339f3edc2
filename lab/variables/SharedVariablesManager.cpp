/*
 * Loads the float variable assets into one dictionary by key and wires them to each other and to
 * the background effects. OnCreated has to fill the dictionary first, since InitVariables finds
 * the base of each "TOTAL_" or "MAX_" variable by looking it up there. After that the wiring runs
 * on the variables' own events, and callers reach the numbers by key or through the core
 * references.
 */
#include "lab/variables/SharedVariablesManager.h"

#include <algorithm>
#include <limits>

#include "engine/data/Assets.h"
#include "foundation/log/ConsoleLog.h"
#include "foundation/util/StringExtension.h"
#include "base/debug/DebugTools.h"

namespace Vornel {

using Qev::ConsoleLog;
using Qev::Extensions::StringExtension;

namespace {
// A debug run starts from the default values; the debug tools sit below the lab and ask through this.
[[maybe_unused]] const bool resetLinked = (DebugTools::resetSharedVariables = [] {
    // The debug tools may ask while no manager exists, so that is tested before the instance is
    // used.
    if (SharedVariablesManager::Exist()) SharedVariablesManager::instance->SetAllVarsToDefaultValues();
}, true);
}  // namespace

void SharedVariablesManager::OnCreated() {
    variables = LoadAll();
    // Both checks come before the first link, so a missing reference leaves no half-made set of
    // links. Either return also skips InitVariables and Singleton::OnCreated.
    if (!currentGrant || !labReputation || !labProductivity || !staffHappiness || !cellHappiness) {
        ConsoleLog::PrintError("CORE VARIBLES NOT SETUP", this);
        return;
    }
    if (!currentGrantTriggerEffect || !labReputationTriggerEffect || !labProductivityTriggerEffect ||
        !staffHappinessTriggerEffect || !cellHappinessTriggerEffect) {
        ConsoleLog::PrintError("CORE VARIBLES TRIGGER EFFECTS NOT SETUP", this);
        return;
    }
    // Cell happiness has an effect of its own but is left unlinked, as the background expects.
    currentGrantTriggerEffect->LinkToSharedVariable(*currentGrant);
    labReputationTriggerEffect->LinkToSharedVariable(*labReputation);
    labProductivityTriggerEffect->LinkToSharedVariable(*labProductivity);
    staffHappinessTriggerEffect->LinkToSharedVariable(*staffHappiness);
    InitVariables();
    Singleton::OnCreated();
}

void SharedVariablesManager::InitVariables() {
    const bool debug = DebugTools::IsDebugMode();
    if (debug) ConsoleLog::Print("Shared Variable Manager init in DEBUG");
    for (const auto& [key, ref] : variables) {
        FloatVariable* variable = ref.Get();
        if (variable == nullptr) continue;
        // The two flags are opposites: a debug run works from defaults and leaves the variables
        // marked as not needing a save.
        variable->needSaving = !debug;
        variable->hasDefaultValue = debug;

        // The base key is the key without the prefix: "TOTAL_FOOD" listens to "FOOD", and without
        // a "FOOD" it stays unlinked. This test and the next are separate, so "TOTAL_MAX_FOOD"
        // would follow "MAX_FOOD" and also cap "TOTAL_FOOD".
        if (key.find(TOTAL_KEY) != std::string::npos) {
            if (FloatVariable* base = Find(StringExtension::Remove(key, TOTAL_KEY))) {
                Engine::Ref<FloatVariable> total(variable);
                // The listener holds its own reference and tests it on each call, because the
                // total may be gone by the time the base changes.
                Keep(base->onAdd.Add([total](float amount) {
                    if (total) total->ApplyChange(amount);
                }));
            }
        }
        if (key.find(MAX_KEY) != std::string::npos) {
            if (FloatVariable* base = Find(StringExtension::Remove(key, MAX_KEY))) {
                base->hasMaxValue = true;
                // The cap is copied once now because the listener below runs only on later
                // updates. With "MAX_FOOD" at 50, "FOOD" is capped at 50 from the start, and at 80
                // once the cap is updated to 80.
                base->maxValue = variable->Value();
                Engine::Ref<FloatVariable> cap(variable);
                Engine::Ref<FloatVariable> capped(base);
                Keep(variable->onUpdate.Add([cap, capped] {
                    if (cap && capped) capped->maxValue = cap->Value();
                }));
            }
        }
    }
}

std::string SharedVariablesManager::KeyOf(const std::string& assetName) {
    return StringExtension::Remove(assetName, PREFIX);
}

// Quiet on a miss, for callers to whom an absent variable is normal; Get adds the warning.
SharedVariablesManager::FloatVariable* SharedVariablesManager::Find(const std::string& key) const {
    Engine::Ref<FloatVariable> found;
    if (key.empty() || !variables.TryGetValue(key, found)) return nullptr;
    return found.Get();
}

void SharedVariablesManager::SetClamped(Engine::Ref<FloatVariable>& core, float value, float maximum) {
    if (!core) {
        ConsoleLog::PrintError("CORE VARIBLES NOT SETUP");
        return;
    }
    // For a maximum of 1, a value of 1.3 is stored as 1 and -0.5 as 0.
    core->Value(std::clamp(value, 0.0f, maximum));
}

void SharedVariablesManager::CurrentGrant(const FloatVariable& value) {
    SetClamped(currentGrant, value.Value(), std::numeric_limits<float>::max());
}

void SharedVariablesManager::LabReputation(const FloatVariable& value) {
    SetClamped(labReputation, value.Value(), 1.0f);
}

void SharedVariablesManager::LabProductivity(const FloatVariable& value) {
    SetClamped(labProductivity, value.Value(), 1.0f);
}

void SharedVariablesManager::StaffHappiness(const FloatVariable& value) {
    SetClamped(staffHappiness, value.Value(), 1.0f);
}

void SharedVariablesManager::CellHappiness(const FloatVariable& value) {
    SetClamped(cellHappiness, value.Value(), 1.0f);
}

SharedVariablesManager::FloatVariable* SharedVariablesManager::Get(const std::string& name) const {
    FloatVariable* found = Find(name);
    if (found == nullptr) ConsoleLog::PrintWarning("COULD NOT FIND " + name);
    return found;
}

// The name must be the bare key: an asset called "VAR_FOOD" is found as "FOOD" only, since loading
// strips the prefix. The result is read back after the change. An empty or unknown name gives 0,
// which looks the same as a variable that stands at 0.
float SharedVariablesManager::ApplyChange(const std::string& varName, float amount) {
    if (varName.empty()) return 0.0f;
    FloatVariable* variable = Get(varName);
    if (variable == nullptr) return 0.0f;
    variable->ApplyChange(amount);
    return variable->Value();
}

// Accepts an asset name or a key: "VAR_FOOD" and "FOOD" both lead to "TOTAL_FOOD".
SharedVariablesManager::FloatVariable* SharedVariablesManager::GetTotalVar(const std::string& varName) const {
    if (varName.empty()) return nullptr;
    return Find(TOTAL_KEY + KeyOf(varName));
}

SharedVariablesManager::FloatVariable* SharedVariablesManager::GetTotalVar(const FloatVariable* var) const {
    if (var == nullptr || var->IsDestroyed()) {
        ConsoleLog::PrintError("Trying to get the total var of a null var");
        return nullptr;
    }
    return GetTotalVar(var->GetName());
}

void SharedVariablesManager::SetAllVarsToDefaultValues() {
    // Totals and caps sit in the same dictionary, so each goes back to its own default here.
    for (const auto& [key, variable] : variables)
        if (variable) variable->ForceSetValue(variable->DefaultValue);
}

// This also removes the manager's own listeners, so the background links and the "TOTAL_" and
// "MAX_" wiring made in OnCreated stop working.
void SharedVariablesManager::ClearVariableInvokes() {
    for (const auto& [key, variable] : variables) {
        if (!variable) continue;
        variable->onUpdate.Clear();
        variable->onChange.Clear();
        variable->onAdd.Clear();
    }
}

// Replaces the dictionary only; InitVariables is not run again for the variables loaded.
void SharedVariablesManager::LoadAllVariables() { variables = LoadAll(); }

SharedVariablesManager::VariableDictionary SharedVariablesManager::LoadAll() {
    VariableDictionary loaded;
    for (FloatVariable* variable : Engine::Assets::LoadAll<FloatVariable>(DATA_LOCAITON)) {
        if (variable == nullptr) continue;
        const std::string key = KeyOf(variable->GetName());
        // Distinct names can share a key, as "VAR_FOOD" and "FOOD" do; the one loaded first stays.
        if (loaded.ContainsKey(key)) {
            ConsoleLog::PrintError("Two shared variables share the key " + key + "; keeping the first");
            continue;
        }
        loaded.Add(key, Engine::Ref<FloatVariable>(variable));
    }
    return loaded;
}

}  // namespace Vornel
