#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "engine/core/Object.h"

namespace Vornel {

// One listener of a generated action. Two listeners are the same when they name the same method of
// the same owner, so a component can take off exactly what it put on. Actions are shared assets
// that outlive every scene: a listener whose owner has been destroyed is never called again.
template <class... Args>
class ActionListener {
public:
    using Callback = std::function<void(Args...)>;

    ActionListener() = default;
    // A listener with no owner (free code, tests): it stays until it is removed.
    ActionListener(std::string method, Callback callback)
        : method_(std::move(method)), callback_(std::move(callback)) {}
    ActionListener(const Engine::Object* owner, std::string method, Callback callback)
        : owner_(owner != nullptr ? owner->Life() : nullptr),
          hasOwner_(owner != nullptr),
          method_(std::move(method)),
          callback_(std::move(callback)) {}

    bool IsNull() const { return !callback_; }
    bool IsOwnerGone() const { return hasOwner_ && (!owner_ || !owner_->alive); }
    const std::string& Method() const { return method_; }

    bool IsSameAs(const ActionListener& other) const {
        return owner_.get() == other.owner_.get() && hasOwner_ == other.hasOwner_ && method_ == other.method_;
    }

    // Calls it unless its owner is gone.
    void operator()(Args... args) const {
        if (callback_ && !IsOwnerGone()) callback_(args...);
    }

private:
    // The owner's life token, not its address: an address can be reused by a later object.
    std::shared_ptr<Engine::LifeToken> owner_{};
    bool hasOwner_ = false;
    std::string method_{};
    Callback callback_{};
};

}  // namespace Vornel
