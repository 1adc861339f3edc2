/*
 * Walks a list of node positions and turns the current one into steering input. OnStarted copies
 * the path's nodes and sets the first targets; after that OnPhysicsStep steers, while OnFrame
 * moves and then checks for arrival. Targets are positions read when a node is taken, so a node
 * that moves later does not shift them.
 */
#include "presentation/steering/BasicPathSteer.h"

#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "foundation/log/ConsoleLog.h"
#include "presentation/steering/BasicPath.h"

namespace Qev::AI {

void BasicPathSteer::OnStarted() {
    if (!path) path = GetWorld().FindObjectOfType<BasicPath>();
    if (path) nodes = path->GetNodes();
    // Its first target is node 0: without one there is nowhere to go.
    if (nodes.empty()) {
        ConsoleLog::PrintWarning(path ? "The path of " + Describe() + " has no nodes; it stays where it is."
                                      : "No path for " + Describe() + " to follow; it stays where it is.");
        SetEnabled(false);
        return;
    }
    // A start index outside the list falls back to the first node, so the casts to an unsigned
    // index below hold.
    if (currentNodeID < 0 || currentNodeID >= static_cast<int>(nodes.size())) currentNodeID = 0;
    currentTarget = GetStartingTarget();
    UpdateNextTargetValue();
}

glm::vec3 BasicPathSteer::GetStartingTarget() {
    return NodePosition(static_cast<std::size_t>(currentNodeID), currentTarget);
}

glm::vec3 BasicPathSteer::NodePosition(std::size_t index, glm::vec3 fallback) const {
    if (index >= nodes.size()) return fallback;
    Engine::Node* node = nodes[index].Get();
    return node ? node->GetTransform().Position() : fallback;
}

float BasicPathSteer::GetDistanceToCurrentNode() const {
    return glm::distance(GetTransform().Position(), currentTarget);
}

void BasicPathSteer::OnPathCompleted() { onPathCompleted.Raise(); }

void BasicPathSteer::OnFrame() {
    MoveForward();
    UpdateCurrentNode();
}

void BasicPathSteer::OnPhysicsStep() { Steer(); }

void BasicPathSteer::Steer() {
    const glm::vec3 local = GetTransform().InverseTransformPoint(currentTarget);
    const float length = glm::length(local);
    // A local target of (3, 0, 4) has length 5 and steers 0.6; on top of the target there is no
    // direction, so it steers 0.
    VehicalSteer(length > 0.0f ? local.x / length : 0.0f);
}

void BasicPathSteer::UpdateCurrentNode() {
    if (nodes.empty() || GetDistanceToCurrentNode() >= nodeActivateDistance) return;
    if (currentNodeID >= static_cast<int>(nodes.size()) - 1) {
        currentNodeID = 0;
        // Listeners run with currentNodeID already 0 but currentTarget still on the last node.
        OnPathCompleted();
    } else {
        ++currentNodeID;
    }
    previousTarget = currentTarget;
    currentTarget = NodePosition(static_cast<std::size_t>(currentNodeID), currentTarget);
    UpdateNextTargetValue();
}

void BasicPathSteer::UpdateNextTargetValue() {
    if (nodes.size() < 2) return;
    // Wraps round: with 4 nodes, the one after node 3 is node 0.
    const std::size_t next = (static_cast<std::size_t>(currentNodeID) + 1) % nodes.size();
    nextTarget = NodePosition(next, nextTarget);
}

}  // namespace Qev::AI
