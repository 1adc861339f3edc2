#pragma once

#include "engine/core/Event.h"

namespace Qev::Extensions {

class HostkitActionExtensions {
public:
    HostkitActionExtensions() = delete;

    // Afterwards the action has no listener; a raise under way skips the ones it has not reached.
    static void ClearAllListeners(Engine::Event<>& action) { action.Clear(); }
    template <class T>
    static void ClearAllListeners(Engine::Event<T>& action) {
        action.Clear();
    }
};

}  // namespace Qev::Extensions
