#pragma once

#include "engine/core/Component.h"
#include "foundation/singleton/SubscribeManager.h"

namespace Qev {

// Receives a SubscribeManager's item and its change notices.
template <class T>
class SubscribeObject : public Engine::Component {
public:
    SubscribeObject() = default;

    void Subscribe(SubscribeManager<T>& manager) {
        // Kept by this component, so the handler goes with it.
        Keep(manager.onItemChanged.Add([this] { OnItemChanged(); }));
        OnSubscribed(manager);
    }

protected:
    virtual void OnSubscribed(SubscribeManager<T>& manager) = 0;
    virtual void OnItemChanged() = 0;
};

}  // namespace Qev
