#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace Engine {

class Node;
class Transform;
class World;

// Behaviour attached to a node. The world calls the steps below; none of them throws.
//   OnCreated   once, when the component is first on an active node
//   OnEnabled   each time it becomes enabled on an active node, OnDisabled when that ends
//   OnStarted   once, before its first OnFrame
//   OnFrame, OnLateFrame every frame, OnPhysicsStep every fixed step
//   OnDestroyed when it goes, at the end of the frame Destroy was asked in
class Component : public Object {
public:
    Component() = default;
    ~Component() override = default;

    Node& GetNode() const { return *node_; }
    Transform& GetTransform() const;
    World& GetWorld() const;

    bool IsEnabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const { return liveEnabled_; }
    bool HasStarted() const { return started_; }
    bool HasBeenCreated() const { return created_; }

    // How reports name it: its node's path and its type, "'Canvas/HUD/Clock' (Vornel::ClockView)".
    std::string Describe() const;

    // Runs the routine on this component; it stops when the component is disabled or destroyed.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle& handle) { handle.Stop(); }
    void StopAllRoutines();

    // Keeps a subscription for as long as this component lives.
    void Keep(Subscription subscription) { subscriptions_.Add(std::move(subscription)); }

    // Convenience lookups on the own node.
    template <class T>
    T* GetComponent() const;

    virtual void OnCreated() {}
    virtual void OnEnabled() {}
    virtual void OnDisabled() {}
    virtual void OnStarted() {}
    // Left as they are, these tell the world so, and it stops calling them: most components
    // need no frame of their own, and a lab holds thousands. So an override calls its base's step
    // only where that base has one of its own.
    virtual void OnFrame() { idleSteps_ |= kIdleFrame; }
    virtual void OnLateFrame() { idleSteps_ |= kIdleLateFrame; }
    virtual void OnPhysicsStep() { idleSteps_ |= kIdlePhysicsStep; }
    virtual void OnDestroyed() {}
    virtual void OnAppPause(bool paused) { (void)paused; }
    virtual void OnAppQuit() {}
    // Editor-only drawing; never runs in the game.
    virtual void OnDebugDraw() {}

protected:
    // Asked just before OnCreated: false cancels the component's creation and every later step
    // (a duplicate manager uses it to leave quietly while its node is destroyed).
    virtual bool AllowCreation() { return true; }

private:
    friend class World;
    friend class Node;
    friend class RoutineScheduler;
    Node* node_ = nullptr;
    bool enabled_ = true;
    bool created_ = false;
    bool cancelled_ = false;
    bool liveEnabled_ = false;
    bool started_ = false;
    bool queuedForStart_ = false;
    std::size_t frameSlot_ = static_cast<std::size_t>(-1);
    static constexpr std::uint8_t kIdleFrame = 1, kIdleLateFrame = 2, kIdlePhysicsStep = 4;
    std::uint8_t idleSteps_ = 0;
    // Routines it owns that still run: a scene unload disables thousands of components, and most
    // own none, so stopping theirs must cost a check.
    std::uint32_t ownedRoutines_ = 0;
    Subscriptions subscriptions_;
};

}  // namespace Engine

// The lookup templates are defined with the node; a file that only sees the component still gets them.
#include "engine/core/Node.h"  // IWYU pragma: export
