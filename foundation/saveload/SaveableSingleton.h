#pragma once

#include <type_traits>

#include "engine/core/Object.h"
#include "foundation/saveload/SaveableSceneBehaviour.h"
#include "foundation/singleton/SingletonRules.h"

namespace Qev {

// Singleton<T>'s rules on the saveable component base: the first instance created registers in
// `instance`; a later copy cancels its own creation (so it neither registers nor loads) and
// destroys its node; by default the instance's node survives scene loads. Its creation step then
// registers with the save manager and loads the saved fields. T is the deriving class itself;
// its saved fields follow doNotDestoryOnLoad.
template <class T>
class SaveableSingleton : public SaveLoad::SaveableSceneBehaviour {
public:
    SaveableSingleton() = default;
    ~SaveableSingleton() override = default;

    static inline Engine::Ref<T> instance{};

    static bool Exist() { return Rules::Exist(instance); }

    static void Create(bool forceNew) { Create<T>(forceNew); }

    // Finds or makes the instance. Rare: it may search the whole world.
    template <class U>
    static void Create(bool forceNew) {
        Rules::template Create<U>(instance, forceNew);
    }

    static void Destroy() { Rules::Destroy(instance); }

    static void SetInstance(T* newInstance) { instance = newInstance; }

    void VisitFields(Engine::FieldVisitor& v) override {
        SaveableSceneBehaviour::VisitFields(v);
        v("doNotDestoryOnLoad", doNotDestoryOnLoad);
    }

    bool doNotDestoryOnLoad = true;

protected:
    bool AllowCreation() override { return Rules::AllowCreation(instance, *this); }

    void OnCreated() override {
        static_assert(std::is_base_of_v<SaveableSingleton<T>, T>, "T must derive from SaveableSingleton<T>");
        Rules::Claim(instance, *static_cast<T*>(this), doNotDestoryOnLoad);
        SaveableSceneBehaviour::OnCreated();
    }

private:
    using Rules = SingletonRules<T>;
};

}  // namespace Qev
