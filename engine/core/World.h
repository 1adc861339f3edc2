#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/core/Node.h"
#include "engine/core/Routine.h"
#include "engine/core/Time.h"

namespace Engine {

class World;
class SceneLoadOperation;

namespace detail {
std::size_t NextTypeSlot();
// A small number per type, the same for the whole run: lists and caches index by it.
template <class T>
std::size_t TypeSlot() {
    static const std::size_t slot = NextTypeSlot();
    return slot;
}
}  // namespace detail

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

// The running scene tree and its frame loop.
//
// One world is current at a time: the newest one still alive (worlds may go in any order). With
// none, Current() answers with an idle stand-in and reports it. Each world has its own clock;
// Engine::Time reads the current world's, or the world being stepped while it steps.
//
// Hot paths never walk the tree: EnabledComponents<T>() is a list the world keeps of the enabled
// components of a type, updated as they are enabled, disabled and destroyed (and so as nodes are
// activated, deactivated, re-parented or destroyed), and systems are found through a cache by type.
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
    // A root node by name, or a path below it ("Canvas/HUD/Clock"). While a scene is being built, its
    // own roots are searched first.
    Node* Find(const std::string& path) const;

    // Deferred to the end of the frame; the object reads as pending until then.
    void Destroy(Object* object);
    void Destroy(Node* node) { Destroy(static_cast<Object*>(node)); }
    void Destroy(Component* component) { Destroy(static_cast<Object*>(component)); }
    // Runs the destroys asked for so far; the frame calls it, tests may too.
    void FlushDestroys();

    // Every live component of the type, in hierarchy order over all roots. A walk of the whole tree:
    // never per frame (EnabledComponents is the per-frame form).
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

    // The enabled components (on active nodes) of a class or interface, in the order they became
    // enabled. Made on the first ask from the enabled components, then kept up to date by the world:
    // reading it costs nothing. The list changes as components come and go, so a caller that calls
    // out to code which may enable or disable components copies it (into a buffer it keeps) first.
    template <class T>
    const std::vector<T*>& EnabledComponents() {
        const std::size_t slot = detail::TypeSlot<T>();
        if (slot >= componentLists_.size()) componentLists_.resize(slot + 1);
        auto& list = componentLists_[slot];
        if (!list) {
            auto made = std::make_unique<ComponentList<T>>();
            for (Component* c : frameList_)
                if (c && c->liveEnabled_) made->Add(*c);
            list = std::move(made);
            liveLists_.push_back(list.get());
        }
        return static_cast<ComponentList<T>&>(*list).items;
    }

    // Nodes visited by the engine's walks of the tree so far (finds, component collections, canvas
    // layout and drawing); tests and benchmarks read it to show what a frame touches.
    std::uint64_t NodeVisits() const { return nodeVisits_; }
    void CountNodeVisit() { ++nodeVisits_; }

    // --- changes to the shape of the tree
    // A parent, a sibling order or an activity changed, or a component came, went, or was enabled
    // or disabled, at this node. Whatever is derived from the tree (UI layout, cached lookups up
    // the hierarchy) compares TreeVersion or is told through the hook, instead of walking again
    // every frame. The UI installs the hook; there is one per world.
    using TreeChangeHook = void (*)(Node& changed);
    void SetTreeChangeHook(TreeChangeHook hook) { treeChangeHook_ = hook; }
    std::uint64_t TreeVersion() const { return treeVersion_; }
    void NoteTreeChange(Node& node) {
        ++treeVersion_;
        if (treeChangeHook_) treeChangeHook_(node);
    }

    // This world's clock; Engine::Time reads the current world's.
    detail::TimeState& Clock() { return clock_; }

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
        // Every answer may change, "none" included.
        systemSlots_.clear();
        return raw;
    }
    // The first system that is a T; found once per type, then answered from a cache.
    template <class T>
    T* GetSystem() const {
        const std::size_t slot = detail::TypeSlot<T>();
        if (slot < systemSlots_.size() && systemSlots_[slot].known) return static_cast<T*>(systemSlots_[slot].system);
        T* found = nullptr;
        for (auto& s : systems_)
            if ((found = dynamic_cast<T*>(s.get()))) break;
        if (slot >= systemSlots_.size()) systemSlots_.resize(slot + 1);
        systemSlots_[slot] = {true, found};
        return found;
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

    struct ComponentListBase {
        virtual ~ComponentListBase() = default;
        virtual void Add(Component& c) = 0;
        virtual void Remove(Component& c) = 0;
    };
    template <class T>
    struct ComponentList final : ComponentListBase {
        std::vector<T*> items;
        void Add(Component& c) override {
            if (auto* t = dynamic_cast<T*>(&c)) items.push_back(t);
        }
        void Remove(Component& c) override {
            auto* t = dynamic_cast<T*>(&c);
            if (!t) return;
            // From the back: what went on last tends to go off first.
            auto it = std::find(items.rbegin(), items.rend(), t);
            if (it != items.rend()) items.erase(std::next(it).base());
        }
    };
    struct SystemSlot {
        bool known = false;
        void* system = nullptr;
    };
    struct StandIn {};
    explicit World(StandIn);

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
    std::vector<Component*> startRunning_;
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
    // By type slot; null where nobody asked.
    std::vector<std::unique_ptr<ComponentListBase>> componentLists_;
    std::vector<ComponentListBase*> liveLists_;
    mutable std::vector<SystemSlot> systemSlots_;
    std::uint64_t nodeVisits_ = 0;
    std::uint64_t treeVersion_ = 0;
    TreeChangeHook treeChangeHook_ = nullptr;
    detail::TimeState clock_{};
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
