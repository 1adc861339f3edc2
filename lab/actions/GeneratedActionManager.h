#pragma once

#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "foundation/containers/SerializableDictionaryBase.h"
#include "foundation/singleton/Singleton.h"
#include "lab/actions/GeneratedAction.h"

namespace Vornel {

// Finds a generated action by its trigger name (asset name less "GA_") and raises it, and keeps
// how much each action has been raised by for as long as it lives (not saved).
class GeneratedActionManager : public Qev::Singleton<GeneratedActionManager> {
public:
    class ActionDictionary : public SerializableDictionaryBase<std::string, Engine::Ref<GeneratedAction>> {};
    class ActionCallTotal : public SerializableDictionaryBase<Engine::Ref<GeneratedAction>, float> {};

    static inline const std::string ActionsLocation = "Data/GeneratedActions";

    GeneratedActionManager() = default;
    ~GeneratedActionManager() override = default;

    bool SendTrigger(const std::string& trigger, float amount);
    bool SendTrigger(const std::string& trigger, bool value);
    bool SendTrigger(GeneratedAction* action, float amount);

    bool IncreaseCallCount(GeneratedAction* action, float amount);
    float GetActionCallCount(GeneratedAction* action) const;
    float GetActionCallCount(const std::string& action) const;

    void ClearAllGeneratedActions();
    // Fills the dictionary from the action assets; the scene's builder calls it, as nothing else
    // fills it while the game runs.
    void LoadAllActions();
    static ActionDictionary LoadAll();

    // The trigger name of an action asset: its name with every "GA_" removed.
    static std::string TriggerName(const std::string& assetName);

    ActionDictionary actions{};
    ActionCallTotal callTotal{};
    // Authoring aids; the game does not read them.
    bool loadActionOnStart = true;
    std::vector<Engine::Ref<GeneratedAction>> listOfUnattached{};

protected:
    void OnCreated() override;
};

}  // namespace Vornel
