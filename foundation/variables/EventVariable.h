#pragma once

#include <functional>
#include <string>

#include "engine/core/Event.h"
#include "engine/data/DataAsset.h"

namespace Qev {

// A named event channel authored as a data asset: one side raises it, any number listen, and
// neither knows the other. Listeners stay until they drop their subscription or the owner clears
// the lists, across scene loads.
class EventVariable : public Engine::DataAsset {
public:
    using OnEvent = std::function<bool()>;
    using OnEventVoid = std::function<void()>;

    EventVariable() = default;

    // The two lists are alternatives, not stages: while onEventBool has a listener, onEventVoid is
    // not called. True when some listener ran.
    bool Invoke();
    void RemoveAllListeners();

    void VisitFields(Engine::FieldVisitor& v) override;

    std::string DeveloperDescription{};
    // Listeners of the OnEvent kind; their answers are not used.
    Engine::Event<> onEventBool;
    Engine::Event<> onEventVoid;
};

}  // namespace Qev
