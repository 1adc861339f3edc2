#pragma once

#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/data/DataAsset.h"
#include "lab/actions/ActionListener.h"
#include "presentation/audio/SimpleAudioEvent.h"

namespace Vornel {

// A named gameplay event ("GA_" + trigger name): a cell was fed, a dish was frozen, a station
// finished. Every raise plays its sound, is logged, adds to its call total in the manager and
// reaches its listeners. Float listeners get the amount; plain listeners run once per raise,
// called through one holder that sits in the float list while there are any.
class GeneratedAction : public Engine::DataAsset {
public:
    using FloatListener = ActionListener<float>;
    using PlainListener = ActionListener<>;

    static inline const std::string DATA_LOCATION = "Data/GeneratedActions/";
    static inline const std::string PREFIX = "GA_";
    static inline const std::string TRIGGER_ACTION = "TRIGGER ";
    static inline const std::string TOTAL_PREFIX = "TOTAL_";
    // The name the holder of the plain listeners goes by in the float list.
    static inline const std::string NON_FLOAT_HOLDER = "NonFloatActionHolder";

    GeneratedAction() = default;
    ~GeneratedAction() override = default;

    bool Add(const FloatListener& newAction);
    bool Add(const PlainListener& newAction);
    bool Remove(const FloatListener& removeAction);
    bool Remove(const PlainListener& removeAction);
    bool RemoveAll();
    // Method names: the float listeners (holder included) in calling order, then the plain ones.
    std::vector<std::string> GetInvocationList() const;

    void Invoke();
    void Invoke(float amount);
    void Invoke(bool value);

    void VisitFields(Engine::FieldVisitor& v) override;

    // The verb a research-project goal shows for this action.
    std::string actionText = "Develop";
    std::string developerDescription{};
    // Authoring note; the game does not read it.
    bool hasBeenAttached = false;
    Engine::Ref<Qev::SimpleAudioEvent> SFX_ToPlayOnInvoke{};

    std::vector<FloatListener> action{};
    std::vector<PlainListener> nonFloatHostkitAction{};

private:
    void Raise(float listenerValue, float countAmount);
    void NonFloatActionHolder(float value);
    FloatListener Holder();
    void RemoveHolder();
    void DropGoneListeners();
};

}  // namespace Vornel
