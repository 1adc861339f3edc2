#pragma once

#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/core/Node.h"
#include "engine/core/Routine.h"

namespace Engine {

class World;
class SceneLoadOperation;

// Engine services that take part in every frame (input, UI events, physics, audio, rendering).
class WorldSystem {
public:
    virtual ~WorldSystem() = default;
    // Input and UI events, before any OnFrame.
    virtual void BeforeFrame(World& world) { (void)world; }
    // One fixed step of physics, before the components' OnPhysicsStep.
    virtual void PhysicsStep(World& world, float step) { (void)world, (void)step; }
    // After OnLateFrame, before the deferred destroys.
    virtual void LateFrame(World& world) { (void)world; }
    // Last: drawing the frame.
    virtual void Render(World& world) { (void)world; }
};

// The running scene tree and its frame loop. One world is current at a time.
class World {
public:
    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    static World& Current();
    static World* TryCurrent();

    // --- nodes
    Node* CreateNode(std::string name, Node* parent = nullptr);
    // Builds a registered object template as a new node; null when the name is unknown.
    Node* Instantiate(const std::string& templateName, Node* parent = nullptr);
    std::vector<Node*> Roots() const;
    // A root node by name, or a path below it ("Canvas/HUD/Clock").
    Node* Find(const std::string& path) const;

    // Deferred to the end of the frame; the object reads as pending until then.
    void Destroy(Object* object);
    void Destroy(Node* node) { Destroy(static_cast<Object*>(node)); }
    void Destroy(Component* component) { Destroy(static_cast<Object*>(component)); }
    // Runs the destroys asked for so far; the frame calls it, tests may too.
    void FlushDestroys();

    // Every live component of the type, in hierarchy order over all roots.
    template <class T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
        std::vector<T*> out;
        for (auto& root : roots_) root->CollectInChildren(out, includeInactive);
        return out;
    }
    template <class T>
    T* FindObjectOfType(bool includeInactive = false) const {
        auto all = FindObjectsOfType<T>(includeInactive);
        return all.empty() ? nullptr : all.front();
    }

    // --- frames
    // One frame of the given unscaled length.
    void Step(double unscaledDelta);
    bool IsInFrame() const { return inFrame_; }
    void SendAppPause(bool paused);
    void SendAppQuit();
    // Destroys every node, with their OnDisabled and OnDestroyed steps.
    void Shutdown();

    RoutineScheduler& Routines() { return routines_; }

    // Holds OnCreated and OnEnabled of new components until the outermost release: scene builders
    // and templates set their fields first, as an editor would.
    void HoldActivation();
    void ReleaseActivation();

    // --- systems
    template <class T>
    T* AddSystem(std::unique_ptr<T> system) {
        T* raw = system.get();
        systems_.push_back(std::move(system));
        return raw;
    }
    template <class T>
    T* GetSystem() const {
        for (auto& s : systems_)
            if (auto* t = dynamic_cast<T*>(s.get())) return t;
        return nullptr;
    }

    // --- scenes
    const std::string& ActiveSceneName() const { return activeScene_; }
    // Loads a registered scene: at once between frames, at the start of the next frame inside one
    // (or inside another scene change).
    bool LoadScene(const std::string& name);
    std::shared_ptr<SceneLoadOperation> LoadSceneAsync(const std::string& name);
    Event<const std::string&>& SceneLoaded() { return sceneLoaded_; }

    std::size_t LiveComponentCount() const;

private:
    friend class Node;
    friend class Component;

    void OnComponentAttached(Component& component);
    void RequestActivation(Component& component);
    void Activate(Component& component);
    void EnableComponent(Component& component);
    void DisableComponent(Component& component);
    void ActivateTree(Node& node);
    void DeactivateTree(Node& node);
    void DestroyNow(Object* object);
    void ForgetComponent(Component& component);
    void MarkPendingTree(Node& node);
    void RunStarts();
    void AdvanceSceneLoads();
    void ActivateScene(const std::string& name, std::vector<std::unique_ptr<Node>> staged);
    std::vector<std::unique_ptr<Node>> BuildScene(const std::string& name);
    std::unique_ptr<Node> DetachNode(Node& node);
    std::vector<std::unique_ptr<Node>>& Container(Node* parent);

    std::vector<std::unique_ptr<Node>> roots_;
    std::vector<std::unique_ptr<Node>>* staging_ = nullptr;
    std::vector<Component*> frameList_;
    std::size_t frameListHoles_ = 0;
    std::vector<Component*> startQueue_;
    std::vector<Object*> destroyQueue_;
    std::vector<std::shared_ptr<LifeToken>> destroyLives_;
    std::vector<Component*> pendingActivation_;
    int activationHolds_ = 0;
    bool inFrame_ = false;
    bool changingScene_ = false;
    double physicsAccumulator_ = 0.0;
    RoutineScheduler routines_;
    std::vector<std::unique_ptr<WorldSystem>> systems_;
    std::string activeScene_;
    std::vector<std::shared_ptr<SceneLoadOperation>> sceneLoads_;
    Event<const std::string&> sceneLoaded_;
    World* previous_ = nullptr;
};

// Progress of an asynchronous scene load. It holds at 0.9 while activation is not allowed.
class SceneLoadOperation {
public:
    explicit SceneLoadOperation(std::string name) : sceneName(std::move(name)) {}
    std::string sceneName;
    float progress = 0.0f;
    bool allowSceneActivation = true;
    bool isDone = false;
    Event<> completed;

private:
    friend class World;
    int stage = 0;
    bool immediate = false;
    std::vector<std::unique_ptr<Node>> staged;
};

// Scene builders and object templates, registered by name at start-up.
class SceneRegistry {
public:
    using Builder = std::function<void(World&)>;
    using TemplateBuilder = std::function<void(Node& root)>;
    static void RegisterScene(const std::string& name, Builder builder);
    static bool HasScene(const std::string& name);
    static const Builder* FindScene(const std::string& name);
    static void RegisterTemplate(const std::string& name, TemplateBuilder builder);
    static bool HasTemplate(const std::string& name);
    static const TemplateBuilder* FindTemplate(const std::string& name);
};

// Registers at static initialisation: `static Engine::SceneRegistrar reg("Lab", BuildLab);`
struct SceneRegistrar {
    SceneRegistrar(const std::string& name, SceneRegistry::Builder builder) {
        SceneRegistry::RegisterScene(name, std::move(builder));
    }
};
struct TemplateRegistrar {
    TemplateRegistrar(const std::string& name, SceneRegistry::TemplateBuilder builder) {
        SceneRegistry::RegisterTemplate(name, std::move(builder));
    }
};

}  // namespace Engine
