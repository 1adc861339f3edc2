#pragma once

#include <string>

#include "engine/core/Object.h"
#include "foundation/containers/SerializableDictionaryBase.h"
#include "foundation/singleton/Singleton.h"
#include "foundation/variables/FloatVariable.h"
#include "lab/variables/BackgroundTriggerEffect.h"

namespace Vornel {

// Every shared number of the game (grant, reputation, feed stock, happiness...) by key: its asset
// name less "VAR_". A "TOTAL_" variable follows the positive changes of its base, a "MAX_" one is
// its base's cap. The five core variables are also held directly. Saves nothing itself.
class SharedVariablesManager : public Qev::Singleton<SharedVariablesManager> {
public:
    using FloatVariable = Qev::Variables::FloatVariable;
    class VariableDictionary : public SerializableDictionaryBase<std::string, Engine::Ref<FloatVariable>> {};

    static inline const std::string PREFIX = "VAR_";
    static inline const std::string DATA_LOCAITON = "Data/Variables/";
    static inline const std::string TOTAL_KEY = "TOTAL_";
    static inline const std::string MAX_KEY = "MAX_";

    SharedVariablesManager() = default;
    ~SharedVariablesManager() override = default;

    // Reading gives the core variable; writing copies the other's value in through Value (so its
    // change events fire), within 0..largest float for the grant and 0..1 for the others.
    FloatVariable* CurrentGrant() const { return currentGrant.Get(); }
    void CurrentGrant(const FloatVariable& value);
    FloatVariable* LabReputation() const { return labReputation.Get(); }
    void LabReputation(const FloatVariable& value);
    FloatVariable* LabProductivity() const { return labProductivity.Get(); }
    void LabProductivity(const FloatVariable& value);
    FloatVariable* StaffHappiness() const { return staffHappiness.Get(); }
    void StaffHappiness(const FloatVariable& value);
    FloatVariable* CellHappiness() const { return cellHappiness.Get(); }
    void CellHappiness(const FloatVariable& value);

    FloatVariable* Get(const std::string& name) const;
    float ApplyChange(const std::string& varName, float amount);
    FloatVariable* GetTotalVar(const std::string& varName) const;
    FloatVariable* GetTotalVar(const FloatVariable* var) const;

    // Defaults without events: views that show the values must refresh by other means.
    void SetAllVarsToDefaultValues();
    void ClearVariableInvokes();
    void LoadAllVariables();
    static VariableDictionary LoadAll();

    // The key of a variable asset: its name with every "VAR_" removed.
    static std::string KeyOf(const std::string& assetName);

    Engine::Ref<FloatVariable> currentGrant{};
    Engine::Ref<FloatVariable> labReputation{};
    Engine::Ref<FloatVariable> labProductivity{};
    Engine::Ref<FloatVariable> staffHappiness{};
    Engine::Ref<FloatVariable> cellHappiness{};

    Engine::Ref<Lab::BackgroundTriggerEffect> currentGrantTriggerEffect{};
    Engine::Ref<Lab::BackgroundTriggerEffect> labReputationTriggerEffect{};
    Engine::Ref<Lab::BackgroundTriggerEffect> labProductivityTriggerEffect{};
    Engine::Ref<Lab::BackgroundTriggerEffect> staffHappinessTriggerEffect{};
    Engine::Ref<Lab::BackgroundTriggerEffect> cellHappinessTriggerEffect{};

    VariableDictionary variables{};

protected:
    void OnCreated() override;

private:
    void InitVariables();
    // The variable under the key, live; none otherwise.
    FloatVariable* Find(const std::string& key) const;
    static void SetClamped(Engine::Ref<FloatVariable>& core, float value, float maximum);
};

}  // namespace Vornel
