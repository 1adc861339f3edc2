#pragma once

#include <type_traits>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "foundation/singleton/SingletonRules.h"

namespace Qev {

// A manager of which one instance may live. The first one created registers in `instance`; a later
// copy cancels its own creation and destroys its node, so none of its own set-up runs. By default
// the instance's node survives scene loads. T is the deriving class itself; a subclass that has
// creation code calls Singleton<T>::OnCreated first.
template <class T>
class Singleton : public Engine::Component {
public:
    Singleton() = default;
    ~Singleton() override = default;

    // Reads as none once the manager is destroyed, so an unloaded scene's manager needs no clean-up.
    static inline Engine::Ref<T> instance{};

    bool doNotDestoryOnLoad = true;

    static bool Exist() { return Rules::Exist(instance); }

    static T* Create(bool forceNew) { return Create<T>(forceNew); }

    // Finds or makes the instance. Rare: it may search the whole world.
    template <class U>
    static T* Create(bool forceNew) {
        return Rules::template Create<U>(instance, forceNew);
    }

    static void Destroy() { Rules::Destroy(instance); }

    static void SetInstance(T* newInstance) { instance = newInstance; }

protected:
    bool AllowCreation() override { return Rules::AllowCreation(instance, *this); }

    void OnCreated() override {
        static_assert(std::is_base_of_v<Singleton<T>, T>, "T must derive from Singleton<T>");
        Rules::Claim(instance, *static_cast<T*>(this), doNotDestoryOnLoad);
    }

private:
    using Rules = SingletonRules<T>;
};

}  // namespace Qev
