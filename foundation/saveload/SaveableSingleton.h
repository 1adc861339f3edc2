#pragma once

#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "foundation/log/ConsoleLog.h"
#include "foundation/saveload/SaveableSceneBehaviour.h"
#include "foundation/singleton/SingletonTypeName.h"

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

    static bool Exist() {
        T* held = instance.Get();
        return held != nullptr && !held->GetNode().IsDestroyed();
    }

    static void Create(bool forceNew) { Create<T>(forceNew); }

    // Finds or makes the instance. Rare: it may search the whole world.
    template <class U>
    static void Create(bool forceNew) {
        static_assert(std::is_base_of_v<T, U>, "Create<U> needs U to be T or derived from it");
        if (IsStaying(instance.Get())) {
            // A second component would only destroy itself on creation; the live one stays in charge.
            if (forceNew)
                ConsoleLog::PrintError("Singleton] Not creating another, an instance is live: " +
                                       instance->GetNode().GetName());
            return;
        }
        Engine::World* world = Engine::World::TryCurrent();
        if (world == nullptr) {
            ConsoleLog::PrintError("Singleton] No world to create the singleton in: " + SingletonTypeName::Of<U>());
            return;
        }
        if (!forceNew) {
            std::vector<T*> found = StayingObjectsIn(*world);
            instance = found.empty() ? nullptr : found.front();
            if (found.size() > 1) {
                ConsoleLog::PrintError(
                    "More than one of this of this object is present, There should only be one singleton present in "
                    "the world at once ");
                return;
            }
        }
        if (forceNew || !IsStaying(instance.Get())) {
            const std::string typeName = SingletonTypeName::Of<U>();
            Engine::Node* node = world->CreateNode("(singleton) " + typeName);
            instance = node->AddComponent<U>();
            ConsoleLog::Print("Creating singlton in world of type: " + typeName, VerboseLevel::DEBUG);
            return;
        }
        ConsoleLog::PrintError("Singleton] Using instance already created: " + instance->GetNode().GetName());
    }

    static void Destroy() {
        T* held = instance.Get();
        if (held == nullptr) return;
        instance.Reset();
        held->GetWorld().Destroy(&held->GetNode());
    }

    static void SetInstance(T* newInstance) { instance = newInstance; }

    void VisitFields(Engine::FieldVisitor& v) override {
        SaveableSceneBehaviour::VisitFields(v);
        v("doNotDestoryOnLoad", doNotDestoryOnLoad);
    }

    bool doNotDestoryOnLoad = true;

protected:
    bool AllowCreation() override {
        T* held = instance.Get();
        if (IsStaying(held) && static_cast<SaveableSingleton*>(held) != this) {
            GetWorld().Destroy(&GetNode());
            return false;
        }
        return true;
    }

    void OnCreated() override {
        static_assert(std::is_base_of_v<SaveableSingleton<T>, T>, "T must derive from SaveableSingleton<T>");
        if (!IsStaying(instance.Get())) instance = static_cast<T*>(this);
        if (doNotDestoryOnLoad) GetNode().MarkSurviveSceneLoad();
        SaveableSceneBehaviour::OnCreated();
    }

private:
    // A manager whose destroy is already asked for is on its way out: a newcomer may take over.
    static bool IsStaying(const T* candidate) {
        return candidate != nullptr && !candidate->IsPendingDestroy() && !candidate->GetNode().IsPendingDestroy();
    }

    static std::vector<T*> StayingObjectsIn(const Engine::World& world) {
        std::vector<T*> found = world.FindObjectsOfType<T>();
        std::erase_if(found, [](const T* candidate) { return !IsStaying(candidate); });
        return found;
    }
};

}  // namespace Qev
