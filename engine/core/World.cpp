/*
 * Keeps the list of live worlds and drives each one's frame, from scene loads and physics through
 * component hooks to destroys and drawing. Nodes own their components; the frame list, the start
 * queue and the per-type lists hold bare pointers, so a component is taken out of them before it
 * is freed. Creation can be held back while a scene or template is built, and destroys wait for a
 * flush near the frame's end. Scenes are built aside, then swapped in once the old roots are gone.
 * Exceptions from component hooks and builders are reported and the frame goes on.
 */
#include "engine/core/World.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <map>
#include <utility>

#include "engine/core/Console.h"
#include "engine/core/Time.h"

namespace Engine {

namespace {
// Live worlds, oldest first; the newest is current. Never freed, so a world that goes during
// the program's exit still finds it.
std::vector<World*>& LiveWorlds() {
    static auto* worlds = new std::vector<World*>();
    return *worlds;
}
World* Newest() { return LiveWorlds().empty() ? nullptr : LiveWorlds().back(); }
void ShowClockOf(World* world) { Time::UseClock(world ? &world->Clock() : nullptr); }

struct Registry {
    std::map<std::string, SceneRegistry::Builder> scenes;
    std::map<std::string, SceneRegistry::TemplateBuilder> templates;
};
// Built on first use, so registrars in other source files can register during static
// initialisation in any order.
Registry& GetRegistry() {
    static Registry registry;
    return registry;
}

// Up to this many fixed steps a frame; a longer stall drops the rest rather than spiral.
constexpr int kMaxPhysicsStepsPerFrame = 8;

// Components and nodes are tried first because they can say more about their place than the bare
// name.
std::string Describe(const Object& who) {
    if (auto* c = dynamic_cast<const Component*>(&who)) return c->Describe();
    if (auto* n = dynamic_cast<const Node*>(&who)) return "'" + n->Path() + "'";
    return "'" + who.GetName() + "'";
}

// An exception ends here, so the caller carries on as if the hook had returned. Whatever the
// caller must not lose, such as a flag against running twice, is therefore set before the call.
template <class F>
void Guarded(const char* what, const Object& who, F&& f) {
    try {
        f();
    } catch (const std::exception& e) {
        Report::Send(Severity::Error, std::string(what) + " of " + Describe(who) + " threw: " + e.what());
    } catch (...) {
        Report::Send(Severity::Error, std::string(what) + " of " + Describe(who) + " threw");
    }
}

// Slots go out from 0 in the order types are first asked for; atomic, so two types asked for at
// once still get different numbers.
std::atomic<std::size_t> gNextTypeSlot{0};
}  // namespace

std::size_t detail::NextTypeSlot() { return gNextTypeSlot++; }


void SceneRegistry::RegisterScene(const std::string& name, Builder builder) {
    // Registering a name again replaces its builder.
    GetRegistry().scenes[name] = std::move(builder);
}
bool SceneRegistry::HasScene(const std::string& name) { return GetRegistry().scenes.count(name) > 0; }
// The pointer leads into the map, whose entries do not move when others are added.
const SceneRegistry::Builder* SceneRegistry::FindScene(const std::string& name) {
    auto& scenes = GetRegistry().scenes;
    auto it = scenes.find(name);
    return it == scenes.end() ? nullptr : &it->second;
}
void SceneRegistry::RegisterTemplate(const std::string& name, TemplateBuilder builder) {
    GetRegistry().templates[name] = std::move(builder);
}
bool SceneRegistry::HasTemplate(const std::string& name) { return GetRegistry().templates.count(name) > 0; }
const SceneRegistry::TemplateBuilder* SceneRegistry::FindTemplate(const std::string& name) {
    auto& templates = GetRegistry().templates;
    auto it = templates.find(name);
    return it == templates.end() ? nullptr : &it->second;
}

World::World() {
    LiveWorlds().push_back(this);
    ShowClockOf(this);
}

// Joins neither the list of live worlds nor the clock, so TryCurrent() does not hand it out and it
// cannot become the newest.
World::World(StandIn) {}

// The nodes go first, while the systems and this world's place in the list still stand, so
// OnDisabled and OnDestroyed can use both. The cached slots hold bare pointers to the systems and
// are cleared with them. The clock is a member, so Time must be pointed elsewhere before it goes.
World::~World() {
    Shutdown();
    systems_.clear();
    systemSlots_.clear();
    std::erase(LiveWorlds(), this);
    // Another world stepping right now keeps showing its own clock.
    if (Time::ActiveClock() == &clock_) ShowClockOf(Newest());
}

World& World::Current() {
    if (World* world = Newest()) return *world;
    // Never a dangling reference: an empty world that nothing steps answers instead.
    static World* standIn = new World(StandIn{});
    Report::Send(Severity::Error, "World::Current() was asked with no world alive; an empty stand-in answers");
    return *standIn;
}
World* World::TryCurrent() { return Newest(); }

// Picks the list that owns a node: its parent's children, or, for a root, the scene being built if
// there is one and the running roots otherwise.
std::vector<std::unique_ptr<Node>>& World::Container(Node* parent) {
    if (parent) return parent->children_;
    return staging_ ? *staging_ : roots_;
}

// The node is heap-allocated, so the returned pointer stays good when its owner moves from list to
// list, as a staged root does.
Node* World::CreateNode(std::string name, Node* parent) {
    auto node = std::make_unique<Node>(*this, std::move(name));
    Node* raw = node.get();
    raw->parent_ = parent;
    // Made under a node that is going: it goes too, without ever running.
    if (parent && parent->IsPendingDestroy()) raw->MarkPendingDestroy();
    Container(parent).push_back(std::move(node));
    return raw;
}

Node* World::Instantiate(const std::string& templateName, Node* parent) {
    const auto* builder = SceneRegistry::FindTemplate(templateName);
    if (!builder) {
        Report::Send(Severity::Error, "No object template named '" + templateName + "'");
        return nullptr;
    }
    // Held so the builder can add components and set their fields before any OnCreated runs. If
    // the builder throws, the node is still released and returned with whatever was built by then.
    HoldActivation();
    Node* root = CreateNode(templateName, parent);
    Guarded("Template builder", *root, [&] { (*builder)(*root); });
    ReleaseActivation();
    return root;
}

// Roots that are only pending are still listed; those already destroyed are not.
std::vector<Node*> World::Roots() const {
    std::vector<Node*> out;
    out.reserve(roots_.size());
    for (auto& r : roots_)
        if (!r->IsDestroyed()) out.push_back(r.get());
    return out;
}

// "Canvas/HUD/Clock" is split into the root name "Canvas" and the rest "HUD/Clock", which the
// root's own Find resolves. Names may repeat: when one "Canvas" lacks the rest, the next root of
// that name is tried.
Node* World::Find(const std::string& path) const {
    const auto slash = path.find('/');
    const std::string first = path.substr(0, slash);
    const auto search = [&](const std::vector<std::unique_ptr<Node>>& roots) -> Node* {
        for (auto& r : roots) {
            if (r->IsDestroyed() || r->GetName() != first) continue;
            if (slash == std::string::npos) return r.get();
            if (Node* found = r->Find(path.substr(slash + 1))) return found;
        }
        return nullptr;
    };
    // A scene's builder finds what it has built so far before what the old scene still holds.
    if (staging_)
        if (Node* found = search(*staging_)) return found;
    return search(roots_);
}

// ---------------------------------------------------------------- lifecycle

void World::OnComponentAttached(Component& component) {
    if (component.node_->IsPendingDestroy()) {
        component.MarkPendingDestroy();
        return;
    }
    RequestActivation(component);
}

// Runs the activation at once, or queues it while a hold is on; ReleaseActivation picks the queue
// up.
void World::RequestActivation(Component& component) {
    if (component.cancelled_ || component.IsPendingDestroy()) return;
    if (activationHolds_ > 0) {
        pendingActivation_.push_back(&component);
        return;
    }
    Activate(component);
}

// Takes a component through creation once, then enables it. Nothing happens while its node is
// inactive, so OnCreated waits until the node is first active. A refusal by AllowCreation is
// final: the component is cancelled and later requests return at the top.
void World::Activate(Component& c) {
    if (c.cancelled_ || c.IsPendingDestroy() || !c.node_->IsActiveInHierarchy()) return;
    if (!c.created_) {
        // Stays true if AllowCreation throws, so a failing check does not block creation.
        bool allowed = true;
        Guarded("AllowCreation", c, [&] { allowed = c.AllowCreation(); });
        if (!allowed) {
            c.cancelled_ = true;
            return;
        }
        // Set before the hook, so a request that comes back here from within OnCreated does not
        // create it twice.
        c.created_ = true;
        Guarded("OnCreated", c, [&] { c.OnCreated(); });
    }
    // Everything is checked again because OnCreated may have switched off the component or its
    // node, or enabled the component already.
    if (c.enabled_ && !c.liveEnabled_ && !c.cancelled_ && !c.IsDestroyed() && c.node_->IsActiveInHierarchy())
        EnableComponent(c);
}

void World::EnableComponent(Component& c) {
    // A going component stays off: it would be freed while still in the frame list.
    if (c.liveEnabled_ || c.cancelled_ || !c.created_ || c.IsPendingDestroy()) return;
    // The flag and all the lists are up to date before OnEnabled runs, so code called from the
    // hook already finds this component through EnabledComponents.
    c.liveEnabled_ = true;
    c.frameSlot_ = frameList_.size();
    frameList_.push_back(&c);
    for (ComponentListBase* list : liveLists_) list->Add(c);
    NoteTreeChange(*c.node_);
    // OnStarted runs once in a component's life, and the queued flag keeps one that is switched
    // off and on again before its start from standing in the queue twice.
    if (!c.started_ && !c.queuedForStart_) {
        c.queuedForStart_ = true;
        startQueue_.push_back(&c);
    }
    Guarded("OnEnabled", c, [&] { c.OnEnabled(); });
}

void World::DisableComponent(Component& c) {
    if (!c.liveEnabled_) return;
    c.liveEnabled_ = false;
    // Leaves a hole instead of erasing, since Step may be walking the list by index and erasing
    // would shift the rest. The hole is closed near the end of the frame.
    if (c.frameSlot_ < frameList_.size() && frameList_[c.frameSlot_] == &c) {
        frameList_[c.frameSlot_] = nullptr;
        ++frameListHoles_;
    }
    c.frameSlot_ = static_cast<std::size_t>(-1);
    for (ComponentListBase* list : liveLists_) list->Remove(c);
    NoteTreeChange(*c.node_);
    // Routines do not outlive a disable, and enabling the component again does not bring them
    // back.
    routines_.StopAllOf(&c);
    Guarded("OnDisabled", c, [&] { c.OnDisabled(); });
}

// Stops at a child that is switched off itself, since nothing below it can be active either.
void World::ActivateTree(Node& node) {
    if (!node.IsActiveInHierarchy()) return;
    for (Component* c : node.Components()) RequestActivation(*c);
    for (Node* child : node.Children())
        if (child->activeSelf_) ActivateTree(*child);
}

// Walks inactive children too; DisableComponent returns at once for components that are not live.
void World::DeactivateTree(Node& node) {
    for (Component* c : node.Components()) DisableComponent(*c);
    for (Node* child : node.Children()) DeactivateTree(*child);
}

// Holds nest: a template built inside a scene builder adds a second one, and only the last release
// activates. Each hold needs its release.
void World::HoldActivation() { ++activationHolds_; }

void World::ReleaseActivation() {
    // A release without a hold is ignored, so the count cannot go below zero.
    if (activationHolds_ == 0 || --activationHolds_ > 0) return;
    // The list may grow while it runs: components made in OnCreated are activated in turn.
    std::vector<Ref<Component>> pending;
    pending.reserve(pendingActivation_.size());
    for (Component* c : pendingActivation_) pending.emplace_back(c);
    pendingActivation_.clear();
    // Refs, because an OnCreated earlier in the list may lead to the destruction of a component
    // later in it.
    for (auto& ref : pending) {
        Component* c = ref.Get();
        // Components of a scene that is built but not yet swapped in are dropped here;
        // ActivateScene queues them again once their roots are no longer staged.
        if (!c || c->node_->Root().staged_) continue;
        Activate(*c);
    }
}

void World::RunStarts() {
    // Swapped with a kept buffer: components enabled by an OnStarted queue for the next frame.
    auto& queue = startRunning_;
    queue.swap(startQueue_);
    for (Component* c : queue) {
        // Lowered even when the start is skipped: a component disabled before its turn is queued
        // again by its next enable.
        c->queuedForStart_ = false;
        if (c->liveEnabled_ && !c->started_) {
            c->started_ = true;
            Guarded("OnStarted", *c, [&] { c->OnStarted(); });
        }
    }
    queue.clear();
}

// ---------------------------------------------------------------- destroy

void World::MarkPendingTree(Node& node) {
    node.MarkPendingDestroy();
    for (auto& c : node.components_) c->MarkPendingDestroy();
    for (auto& child : node.children_) MarkPendingTree(*child);
}

// Marks a node's whole subtree as pending at once but queues only the node itself, since its
// children go with it. Asking again for something already pending does nothing, so an object is
// queued once.
void World::Destroy(Object* object) {
    if (!object || object->IsPendingDestroy()) return;
    // A node on its way out already leaves its layout and is no longer drawn.
    if (auto* node = dynamic_cast<Node*>(object)) {
        MarkPendingTree(*node);
        NoteTreeChange(*node);
    } else {
        object->MarkPendingDestroy();
        if (auto* c = dynamic_cast<Component*>(object); c && c->node_) NoteTreeChange(*c->node_);
    }
    destroyQueue_.push_back(object);
    // Kept in step with the queue: entry i here belongs to entry i there. The token is shared, so
    // it can be read after the object has been freed.
    destroyLives_.push_back(object->Life());
}

void World::FlushDestroys() {
    // Each round takes the queue away as a batch, so an OnDestroyed that asks for more destroys
    // fills a fresh queue, and the loop runs until none are left.
    while (!destroyQueue_.empty()) {
        auto batch = std::move(destroyQueue_);
        auto lives = std::move(destroyLives_);
        destroyQueue_.clear();
        destroyLives_.clear();
        // A queued object may already be gone: a child waiting here is freed early when a scene
        // change destroys its root directly.
        for (std::size_t i = 0; i < batch.size(); ++i)
            if (lives[i]->alive) DestroyNow(batch[i]);
    }
}

// Moves the node out of whichever list owns it and hands the ownership to the caller, who decides
// when it is freed. Null when no list holds it.
std::unique_ptr<Node> World::DetachNode(Node& node) {
    auto take = [&](std::vector<std::unique_ptr<Node>>& list) -> std::unique_ptr<Node> {
        auto it = std::find_if(list.begin(), list.end(), [&](auto& p) { return p.get() == &node; });
        if (it == list.end()) return nullptr;
        auto owned = std::move(*it);
        list.erase(it);
        return owned;
    };
    if (node.parent_) return take(node.parent_->children_);
    if (auto owned = take(roots_)) return owned;
    if (staging_) return take(*staging_);
    return nullptr;
}

// Both queues hold bare pointers, which would dangle once the component is freed.
void World::ForgetComponent(Component& c) {
    std::erase(startQueue_, &c);
    std::erase(pendingActivation_, &c);
}

// Tears an object down at once. For a node, every component below it is disabled before the first
// OnDestroyed runs, so no hook meets a sibling that is still live. OnDestroyed goes only to
// components that had their OnCreated.
void World::DestroyNow(Object* object) {
    if (auto* node = dynamic_cast<Node*>(object)) {
        MarkPendingTree(*node);
        std::vector<Component*> all;
        node->CollectInChildren(all, true);
        for (Component* c : all) DisableComponent(*c);
        for (Component* c : all) {
            // Needed besides DisableComponent, which returns early for a component that was not
            // live and so leaves its routines alone.
            routines_.StopAllOf(c);
            if (c->created_ && !c->cancelled_) Guarded("OnDestroyed", *c, [&] { c->OnDestroyed(); });
            c->subscriptions_.Clear();
            ForgetComponent(*c);
        }
        auto owned = DetachNode(*node);
        // Marked dead before deletion so no Ref reads a half-destroyed tree.
        for (Component* c : all) c->MarkDestroyed();
        node->MarkDestroyed();
        if (Node* parent = node->Parent()) NoteTreeChange(*parent);
        owned.reset();
        return;
    }
    auto* c = dynamic_cast<Component*>(object);
    if (!c) return;
    DisableComponent(*c);
    routines_.StopAllOf(c);
    if (c->created_ && !c->cancelled_) Guarded("OnDestroyed", *c, [&] { c->OnDestroyed(); });
    c->subscriptions_.Clear();
    ForgetComponent(*c);
    c->MarkDestroyed();
    // The erase deletes the component, so its node is read first.
    Node& owner = *c->node_;
    auto& list = owner.components_;
    auto it = std::find_if(list.begin(), list.end(), [&](auto& p) { return p.get() == c; });
    if (it != list.end()) list.erase(it);
    NoteTreeChange(owner);
}

// ---------------------------------------------------------------- frame

void World::Step(double unscaledDelta) {
    // Runs one frame in a fixed order: scene loads, input, physics, starts, OnFrame, routines,
    // OnLateFrame, destroys, drawing. While the flag is up, LoadScene only queues, so the tree is
    // not swapped under a running pass.
    inFrame_ = true;
    // Stepping a world that is not the current one runs on its own clock, and leaves the other's.
    Time::UseClock(&clock_);
    Time::BeginFrame(unscaledDelta);
    AdvanceSceneLoads();
    for (auto& s : systems_) s->BeforeFrame(*this);

    const double fixed = Time::FixedDeltaTime();
    physicsAccumulator_ += Time::DeltaTime();
    int steps = 0;
    // Time left over carries to the next frame: with a fixed step of 0.02, an accumulated 0.05
    // gives two steps and keeps 0.01. The small tolerance lets a sum that rounding left just short
    // of a step still count as one.
    while (physicsAccumulator_ + 1e-9 >= fixed) {
        physicsAccumulator_ -= fixed;
        // With a step of 0.02 and 1.0 accumulated, eight steps run; the ninth pass empties the
        // accumulator and the remaining time is lost.
        if (++steps > kMaxPhysicsStepsPerFrame) {
            physicsAccumulator_ = 0.0;
            break;
        }
        for (auto& s : systems_) s->PhysicsStep(*this, static_cast<float>(fixed));
        // The length is read once, so components enabled during this pass, which are appended,
        // wait for the next one. Null entries are holes left by components disabled meanwhile. The
        // passes below work the same way.
        const std::size_t n = frameList_.size();
        for (std::size_t i = 0; i < n; ++i) {
            Component* c = frameList_[i];
            if (c && c->liveEnabled_ && c->started_) Guarded("OnPhysicsStep", *c, [&] { c->OnPhysicsStep(); });
        }
    }

    // Before OnFrame, so a component has had its OnStarted by its first OnFrame. Physics came
    // earlier, so a new component gets its first OnPhysicsStep in a later frame.
    RunStarts();
    {
        const std::size_t n = frameList_.size();
        for (std::size_t i = 0; i < n; ++i) {
            Component* c = frameList_[i];
            if (c && c->liveEnabled_ && c->started_) Guarded("OnFrame", *c, [&] { c->OnFrame(); });
        }
    }
    routines_.Resume();
    {
        const std::size_t n = frameList_.size();
        for (std::size_t i = 0; i < n; ++i) {
            Component* c = frameList_[i];
            if (c && c->liveEnabled_ && c->started_) Guarded("OnLateFrame", *c, [&] { c->OnLateFrame(); });
        }
    }
    for (auto& s : systems_) s->LateFrame(*this);
    // After the last component hook and before drawing, so what was destroyed this frame is not
    // drawn.
    FlushDestroys();
    // Closed here, when no pass is walking the list: [A, hole, B] becomes [A, B] and B's slot goes
    // from 2 to 1. DisableComponent relies on these slots being right.
    if (frameListHoles_ > 0) {
        std::erase(frameList_, nullptr);
        for (std::size_t i = 0; i < frameList_.size(); ++i) frameList_[i]->frameSlot_ = i;
        frameListHoles_ = 0;
    }
    for (auto& s : systems_) s->Render(*this);
    inFrame_ = false;
    ShowClockOf(Newest());
}

void World::SendAppPause(bool paused) {
    // A copy by Ref, since a hook may enable, disable or destroy components while the list is
    // walked.
    std::vector<Ref<Component>> live(frameList_.begin(), frameList_.end());
    for (auto& ref : live)
        if (Component* c = ref.Get(); c && c->liveEnabled_) Guarded("OnAppPause", *c, [&] { c->OnAppPause(paused); });
}

void World::SendAppQuit() {
    std::vector<Ref<Component>> live(frameList_.begin(), frameList_.end());
    for (auto& ref : live)
        if (Component* c = ref.Get(); c && c->liveEnabled_) Guarded("OnAppQuit", *c, [&] { c->OnAppQuit(); });
}

// Roots already pending are in the queue from before, and Destroy skips them. The loads, routines
// and lists are cleared after the flush, because OnDestroyed hooks may still have added to them.
// Loads dropped here do not raise their completed event.
void World::Shutdown() {
    for (Node* root : Roots()) Destroy(root);
    FlushDestroys();
    sceneLoads_.clear();
    routines_.StopAll();
    frameList_.clear();
    frameListHoles_ = 0;
    startQueue_.clear();
}

// Counts around the holes, so the number is right in the middle of a frame too.
std::size_t World::LiveComponentCount() const {
    return static_cast<std::size_t>(std::count_if(frameList_.begin(), frameList_.end(), [](auto* c) { return c; }));
}

// ---------------------------------------------------------------- scenes

std::vector<std::unique_ptr<Node>> World::BuildScene(const std::string& name) {
    // Runs the builder with new roots directed into a separate list, so the running scene is
    // untouched. An unknown name gives an empty list, and a builder that throws still yields the
    // roots it had made.
    std::vector<std::unique_ptr<Node>> staged;
    const auto* builder = SceneRegistry::FindScene(name);
    if (!builder) return staged;
    HoldActivation();
    // Put back afterwards, so a build started from within another returns to the outer scene's
    // list.
    auto* previous = staging_;
    staging_ = &staged;
    try {
        (*builder)(*this);
    } catch (const std::exception& e) {
        Report::Send(Severity::Error, "Building scene '" + name + "' threw: " + e.what());
    } catch (...) {
        Report::Send(Severity::Error, "Building scene '" + name + "' threw");
    }
    staging_ = previous;
    // Must come before the release, which would otherwise activate the components of a scene not
    // yet in the tree.
    for (auto& root : staged) root->staged_ = true;
    ReleaseActivation();
    return staged;
}

void World::ActivateScene(const std::string& name, std::vector<std::unique_ptr<Node>> staged) {
    // Swaps scenes: the old roots go, the new ones join the tree, and only then are their
    // components created. While the flag is up, a LoadScene called from a hook is put off to the
    // next frame instead of starting a second swap inside this one.
    const bool wasChanging = std::exchange(changingScene_, true);
    // By Ref, and only roots not already going: the steps of the leaving may destroy more of them.
    std::vector<Ref<Node>> leaving;
    for (auto& root : roots_)
        if (!root->survivesSceneLoad_ && !root->IsPendingDestroy()) leaving.emplace_back(root.get());
    for (auto& ref : leaving)
        if (Node* root = ref.Get(); root && !root->IsPendingDestroy()) DestroyNow(root);
    // Set after the old scene's last hooks and before the new scene's first, so each reads its own
    // scene's name.
    activeScene_ = name;
    // Held until every new root is in the tree, so an OnCreated can find nodes under any of them.
    HoldActivation();
    for (auto& root : staged) {
        root->staged_ = false;
        Node* raw = root.get();
        roots_.push_back(std::move(root));
        std::vector<Component*> all;
        raw->CollectInChildren(all, false);
        for (Component* c : all) pendingActivation_.push_back(c);
    }
    ReleaseActivation();
    // Restored before the event, so outside a frame a handler may load another scene at once.
    changingScene_ = wasChanging;
    sceneLoaded_.Raise(name);
}

// True means the load was accepted, not that the scene is already active: a deferred one still
// waits in the queue behind earlier loads.
bool World::LoadScene(const std::string& name) {
    if (!SceneRegistry::HasScene(name)) {
        Report::Send(Severity::Error, "Scene '" + name + "' is not in the build");
        return false;
    }
    // Inside a frame or a scene change (a step of the leaving scene asking): at the next frame.
    if (inFrame_ || changingScene_) {
        auto op = std::make_shared<SceneLoadOperation>(name);
        op->immediate = true;
        sceneLoads_.push_back(op);
        return true;
    }
    ActivateScene(name, BuildScene(name));
    return true;
}

std::shared_ptr<SceneLoadOperation> World::LoadSceneAsync(const std::string& name) {
    if (!SceneRegistry::HasScene(name)) {
        Report::Send(Severity::Error, "Scene '" + name + "' is not in the build");
        return nullptr;
    }
    auto op = std::make_shared<SceneLoadOperation>(name);
    sceneLoads_.push_back(op);
    return op;
}

// Moves only the first load in the queue, one stage a call: progress 0.3, then the build and 0.9,
// then the swap and 1.0, so three frames at least. An immediate load falls through all stages in
// one call. A load whose activation is not allowed also holds up those behind it.
void World::AdvanceSceneLoads() {
    while (!sceneLoads_.empty()) {
        // A copy of the shared pointer: hooks may add loads and move the list's storage, and the
        // operation is still used after it is erased.
        auto op = sceneLoads_.front();
        if (op->stage == 0) {
            op->progress = 0.3f;
            op->stage = 1;
            if (!op->immediate) return;
        }
        if (op->stage == 1) {
            op->staged = BuildScene(op->sceneName);
            op->progress = 0.9f;
            op->stage = 2;
            if (!op->immediate) return;
        }
        if (!op->allowSceneActivation) return;
        ActivateScene(op->sceneName, std::move(op->staged));
        op->progress = 1.0f;
        op->isDone = true;
        // Removed before the event, so a handler that asks for another load finds this one already
        // out of the queue.
        sceneLoads_.erase(sceneLoads_.begin());
        op->completed.Raise();
        return;
    }
}

}  // namespace Engine
