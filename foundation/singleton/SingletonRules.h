#pragma once

#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "foundation/log/ConsoleLog.h"
#include "foundation/singleton/SingletonTypeName.h"

namespace Qev {

// The one-instance rules that Singleton<T> and SaveableSingleton<T> both follow, kept once so the
// two managers' bases cannot drift apart. Each base keeps its own `instance` and hands it in.
template <class T>
class SingletonRules {
public:
    SingletonRules() = delete;

    static bool Exist(const Engine::Ref<T>& instance) {
        T* held = instance.Get();
        return held != nullptr && !held->GetNode().IsDestroyed();
    }

    // Finds or makes the instance and answers it; none when there is no world to make it in.
    // Rare: it may search the whole world.
    template <class U>
    static T* Create(Engine::Ref<T>& instance, bool forceNew) {
        static_assert(std::is_base_of_v<T, U>, "Create<U> needs U to be T or derived from it");
        if (IsStaying(instance.Get())) {
            // A second component would only destroy itself on creation; the live one stays in charge.
            if (forceNew)
                ConsoleLog::PrintError("Singleton] Not creating another, an instance is live: " +
                                       instance->GetNode().GetName());
            return instance.Get();
        }
        Engine::World* world = Engine::World::TryCurrent();
        if (world == nullptr) {
            ConsoleLog::PrintError("Singleton] No world to create the singleton in: " + SingletonTypeName::Of<U>());
            return nullptr;
        }
        if (!forceNew) {
            std::vector<T*> found = StayingObjectsIn(*world);
            instance = found.empty() ? nullptr : found.front();
            if (found.size() > 1) {
                ConsoleLog::PrintError(
                    "More than one of this of this object is present, There should only be one singleton present in "
                    "the world at once ");
                return found.front();
            }
        }
        if (forceNew || !IsStaying(instance.Get())) {
            const std::string typeName = SingletonTypeName::Of<U>();
            Engine::Node* node = world->CreateNode("(singleton) " + typeName);
            instance = node->AddComponent<U>();
            ConsoleLog::Print("Creating singlton in world of type: " + typeName, VerboseLevel::DEBUG);
            return instance.Get();
        }
        ConsoleLog::PrintError("Singleton] Using instance already created: " + instance->GetNode().GetName());
        return instance.Get();
    }

    static void Destroy(Engine::Ref<T>& instance) {
        T* held = instance.Get();
        if (held == nullptr) return;
        instance.Reset();
        held->GetWorld().Destroy(&held->GetNode());
    }

    // A copy made while the instance stays cancels its own creation and destroys its node.
    static bool AllowCreation(const Engine::Ref<T>& instance, Engine::Component& candidate) {
        T* held = instance.Get();
        if (IsStaying(held) && static_cast<Engine::Component*>(held) != &candidate) {
            candidate.GetWorld().Destroy(&candidate.GetNode());
            return false;
        }
        return true;
    }

    // The creation step: the first one takes the instance, and its node survives scene loads
    // when asked to.
    static void Claim(Engine::Ref<T>& instance, T& created, bool surviveSceneLoad) {
        if (!IsStaying(instance.Get())) instance = &created;
        if (surviveSceneLoad) created.GetNode().MarkSurviveSceneLoad();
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
