/*
 * Reuses nodes made from templates, keeping for each template name a queue of idle nodes and a
 * list of those handed out. GetObjectFromPool takes from the front of the queue or makes a copy;
 * PushObjectToPool reads the template name stamped on a node to find its way back to the right
 * queue. Both lists hold references that can go empty when a node is destroyed elsewhere, so they
 * are tested before use.
 */
#include "foundation/util/ObjectPool.h"

#include <algorithm>

#include "engine/core/World.h"
#include "engine/physics/Rigidbody.h"
#include "foundation/log/ConsoleLog.h"

namespace Qev {

namespace {
void Warn(const std::string& text, const LogMessageType& type) { ConsoleLog::PrintWarning(text, &type); }
}  // namespace

IPoolObject* ObjectPool::PoolObjectOf(const Engine::Node& node) { return node.GetComponent<IPoolObject>(); }


// Creates the name's entry in both maps when absent, so callers can use either afterwards.
ObjectPool::ObjectandContainer& ObjectPool::FindInObjectPools(const std::string& templateName) {
    spawnedObjects.try_emplace(templateName);
    return objectPool[templateName];
}

// Adds no entry for an unknown name, unlike FindInObjectPools.
std::vector<Engine::Ref<Engine::Node>>& ObjectPool::FindinSpawnedObjects(const std::string& templateName) {
    auto it = spawnedObjects.find(templateName);
    if (it != spawnedObjects.end()) return it->second;
    Warn("Template has not been spawned from object pool while trying to find the spawned object", LogMessageType::SERIOUS);
    static std::vector<Engine::Ref<Engine::Node>> none;
    // The fallback list is shared between calls, so anything a caller put in it is dropped before
    // it is lent again.
    none.clear();
    return none;
}

// Answers a stamped copy or null. It neither lists the copy as handed out nor calls Init;
// GetObjectFromPool does both.
Engine::Node* ObjectPool::CreateObject(const std::string& templateName, Engine::Node* parent) {
    Engine::World& world = GetWorld();
    Engine::Node* copy = templateName.empty() ? nullptr : world.Instantiate(templateName, parent);
    IPoolObject* poolObject = copy != nullptr ? PoolObjectOf(*copy) : nullptr;
    if (poolObject == nullptr) {
        Warn("Wrong object used. Make sure object uses object pool interface", LogMessageType::WARNING);
        // The copy already exists in the world here, so it is destroyed rather than left behind.
        if (copy != nullptr) world.Destroy(copy);
        return nullptr;
    }
    copy->SetName(templateName);
    // PushObjectToPool chooses the queue by this name, not by the node's own name, so renaming the
    // node later does no harm.
    poolObject->Template(templateName);
    return copy;
}

// forceSpawn passes over the idle queue and makes a new copy; otherwise the longest-waiting idle
// node is used, and spawnIfNone permits a copy when there is none.
Engine::Node* ObjectPool::GetObjectFromPool(const std::string& templateName, bool forceSpawn, bool spawnIfNone,
                                            Engine::Node* parent, float spawnX, float spawnY, float spawnZ) {
    ObjectandContainer& container = FindInObjectPools(templateName);
    std::vector<Engine::Ref<Engine::Node>>& handedOut = spawnedObjects[templateName];
    Engine::Node* node = nullptr;
    if (forceSpawn) {
        node = CreateObject(templateName);
        if (node != nullptr) handedOut.emplace_back(node);
    } else {
        // Idle copies destroyed with their scene are simply gone.
        while (!container.sceneNodes.empty() && !container.sceneNodes.front()) container.sceneNodes.pop_front();
        if (container.sceneNodes.empty()) {
            Warn("No objects left to spawn", LogMessageType::WARNING);
        } else {
            node = container.sceneNodes.front().Get();
            container.sceneNodes.pop_front();
            handedOut.emplace_back(node);
            node->GetTransform().SetLocalPosition({spawnX, spawnY, spawnZ});
            node->SetActive(true);
            node->SetParent(parent, true);
            // Remembered as the parking place for later pushes that name no parent.
            if (parent != nullptr) container.parent = parent;
        }
    }
    if (node == nullptr && spawnIfNone) {
        node = CreateObject(templateName, parent);
        if (node != nullptr) handedOut.emplace_back(node);
    }
    // Runs once per hand-out, for new and reused nodes alike, so state left from an earlier use
    // can be reset in Init.
    if (node != nullptr)
        if (IPoolObject* poolObject = PoolObjectOf(*node)) poolObject->Init();
    return node;
}

// On success the caller's pointer is set to null, so it cannot go on using a node it gave back; on
// refusal it is left as it was.
bool ObjectPool::PushObjectToPool(Engine::Node*& obj, bool willKeepObject, Engine::Node* newParent) {
    if (obj == nullptr || obj->IsDestroyed()) return false;
    IPoolObject* poolObject = PoolObjectOf(*obj);
    if (poolObject == nullptr) {
        Warn("Object trying to push is not a valid pool item", LogMessageType::SERIOUS);
        return false;
    }
    ObjectandContainer& container = FindInObjectPools(poolObject->Template());
    std::vector<Engine::Ref<Engine::Node>>& handedOut = spawnedObjects[poolObject->Template()];
    Engine::Node* node = obj;
    const auto idle = std::find_if(container.sceneNodes.begin(), container.sceneNodes.end(),
                                   [node](const Engine::Ref<Engine::Node>& n) { return n.Get() == node; });
    if (idle != container.sceneNodes.end()) {
        // Queued twice, it would later be handed out to two callers at once.
        Warn("Object is already in the pool: " + node->GetName(), LogMessageType::WARNING);
        return false;
    }
    if (willKeepObject) {
        // Otherwise the next user could receive the node still carrying its old speed.
        if (auto* body = node->GetComponent<Engine::Rigidbody>()) body->velocity = glm::vec3(0.0f);
        // The given parent wins, then the remembered one; with neither, the node stays where it
        // is.
        Engine::Node* park = newParent != nullptr ? newParent : container.parent.Get();
        if (newParent != nullptr) container.parent = newParent;
        if (park != nullptr) {
            node->GetTransform().SetPosition(park->GetTransform().Position());
            node->SetParent(park, true);
        }
        container.sceneNodes.emplace_back(node);
        std::erase_if(handedOut, [node](const Engine::Ref<Engine::Node>& n) { return n.Get() == node; });
        // The node is already queued, so a push made from inside Terminate is refused as a
        // duplicate. It is also still active, as SetActive comes after.
        poolObject->Terminate();
        node->SetActive(false);
    } else {
        std::erase_if(handedOut, [node](const Engine::Ref<Engine::Node>& n) { return n.Get() == node; });
        poolObject->Terminate();
        GetWorld().Destroy(node);
    }
    obj = nullptr;
    return true;
}

// Adds count idle copies on top of those already waiting: 3 requested with 2 idle leaves 5. Each
// copy goes through Init and Terminate once on the way.
bool ObjectPool::CreateObjectForPool(const std::string& templateName, int count, Engine::Node* parent) {
    if (count < 1 || templateName.empty()) {
        Warn("No templat set or no objects requested to spawn", LogMessageType::WARNING);
        return false;
    }
    for (int i = 0; i < count; ++i) {
        // Forced, because an unforced call would take back the copy parked a round earlier and the
        // queue would not grow.
        Engine::Node* node = GetObjectFromPool(templateName, true);
        // The copy could not be made (already warned about); the rest would fail the same way.
        if (node == nullptr) break;
        if (!PushObjectToPool(node, true, parent)) Warn("Errors occured when spawning new objects ", LogMessageType::WARNING);
    }
    return true;
}

// The two flags decide only what is destroyed; both lists are emptied regardless. A handed-out
// node that is spared can still be pushed back later through its stamped name.
bool ObjectPool::ReleaseAllItems(const std::string& templateName, bool destroyUnSpawnedObject, bool destorySpawnedObject) {
    if (templateName.empty()) {
        Warn("Invalid template sent to release all items", LogMessageType::WARNING);
        return false;
    }
    Engine::World& world = GetWorld();
    ObjectandContainer& container = FindInObjectPools(templateName);
    for (auto& node : container.sceneNodes)
        if (destroyUnSpawnedObject && node) world.Destroy(node.Get());
    container.sceneNodes.clear();
    // FindInObjectPools above has made this entry, so the lookup does not fall back to the shared
    // empty list.
    std::vector<Engine::Ref<Engine::Node>>& handedOut = FindinSpawnedObjects(templateName);
    for (auto& node : handedOut)
        if (destorySpawnedObject && node) world.Destroy(node.Get());
    handedOut.clear();
    return true;
}

// Destroys idle and handed-out nodes of every template, then drops the entries themselves and with
// them the remembered parents, which ReleaseAllItems keeps.
void ObjectPool::ReleaseAndDestoryAllPools() {
    Engine::World& world = GetWorld();
    for (auto& [name, container] : objectPool)
        for (auto& node : container.sceneNodes)
            if (node) world.Destroy(node.Get());
    for (auto& [name, list] : spawnedObjects)
        for (auto& node : list)
            if (node) world.Destroy(node.Get());
    objectPool = {};
    spawnedObjects = {};
}

// Lets go of the instance only; it destroys no node and empties no list.
void ObjectPool::Reset() { instance = nullptr; }

}  // namespace Qev
