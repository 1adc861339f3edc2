#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Node.h"

namespace Qev {

template <class T>
class SubscribeObject;

// Hands one shared item to the subscribers under its node and tells them when it changes.
template <class T>
class SubscribeManager : public Engine::Component {
public:
    using ItemChanged = std::function<void()>;

    SubscribeManager() = default;

    T item{};
    Engine::Event<> onItemChanged{};

    void OnStarted() override {
        SubscribeChildren();
        InvokeEvent();
    }

    // Its own node and active descendants, in hierarchy order.
    void SubscribeChildren() {
        for (SubscribeObject<T>* subscriber : GetNode().template GetComponentsInChildren<SubscribeObject<T>>())
            subscriber->Subscribe(*this);
    }

    // For events bound in scene data; code does not call it.
    void InvokeEvent() {
        if (onItemChanged.HasListeners()) onItemChanged.Raise();
    }
};

}  // namespace Qev

// The two templates use each other; whoever includes one gets both.
#include "foundation/singleton/SubscribeObject.h"
