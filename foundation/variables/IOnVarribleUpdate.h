#pragma once

#include <functional>

#include "engine/core/Event.h"

namespace Qev::Utils {

// A change notice without details: listeners read what they need from the sender.
using OnVariableChangeDelegate = std::function<void()>;

// Something whose displayed values can change (cell types, dishes, dish upgrades, staff, the freezer).
// Listeners subscribe with OnVariableChange().Add and leave by dropping the subscription.
class IOnVarribleUpdate {
public:
    virtual ~IOnVarribleUpdate() = default;
    virtual Engine::Event<>& OnVariableChange() = 0;
};

}  // namespace Qev::Utils
