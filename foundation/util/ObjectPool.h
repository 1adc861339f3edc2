#pragma once

#include <deque>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "foundation/singleton/Singleton.h"
#include "foundation/util/IPoolObject.h"

namespace Qev {

// Reusable copies of object templates (registered templates, by name). Idle copies wait, inactive,
// in a first-in first-out queue per template, parked under the template's parent when it has one;
// handed-out copies are listed per template so they can be taken back or released together. A
// copy must carry an IPoolObject component; templates without one are refused.
class ObjectPool : public Singleton<ObjectPool> {
public:
    class ObjectandContainer {
    public:
        std::deque<Engine::Ref<Engine::Node>> sceneNodes{};
        Engine::Ref<Engine::Node> parent{};
    };

    ObjectPool() = default;
    ~ObjectPool() override = default;

    // True unless the request itself is refused (no template, or a count below 1).
    bool CreateObjectForPool(const std::string& templateName, int count, Engine::Node* parent = nullptr);
    Engine::Node* GetObjectFromPool(const std::string& templateName, bool forceSpawn = false, bool spawnIfNone = false,
                                    Engine::Node* parent = nullptr, float spawnX = 0.0f, float spawnY = 0.0f,
                                    float spawnZ = 0.0f);
    // Clears the caller's reference when taken.
    bool PushObjectToPool(Engine::Node*& obj, bool willKeepObject = true, Engine::Node* newParent = nullptr);
    bool ReleaseAllItems(const std::string& templateName, bool destroyUnSpawnedObject = true,
                         bool destorySpawnedObject = false);
    void ReleaseAndDestoryAllPools();
    // Forgets the single instance.
    void Reset();

    std::map<std::string, ObjectandContainer> objectPool{};
    std::map<std::string, std::vector<Engine::Ref<Engine::Node>>> spawnedObjects{};

private:
    ObjectandContainer& FindInObjectPools(const std::string& templateName);
    std::vector<Engine::Ref<Engine::Node>>& FindinSpawnedObjects(const std::string& templateName);
    Engine::Node* CreateObject(const std::string& templateName, Engine::Node* parent = nullptr);
    static IPoolObject* PoolObjectOf(const Engine::Node& node);
};

}  // namespace Qev
