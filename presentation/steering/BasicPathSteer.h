#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Node.h"

namespace Qev::AI {

class BasicPath;

// Drives a vehicle-like mover round a path of nodes for ever: it steers (in the physics step) by
// the sideways share of the way to the current node, moves forward each frame, and takes the next
// node once within nodeActivateDistance of the current one, back to the first after the last. A
// mover derives from it and says how to steer and how to move.
class BasicPathSteer : public Engine::Component {
public:
    using PathCompleted = Engine::Event<>;

    BasicPathSteer() = default;
    ~BasicPathSteer() override = default;

    int GetCurrentNodeNumber() const { return currentNodeID; }
    float GetDistanceToCurrentNode() const;
    glm::vec3 GetPrevioustarget() const { return previousTarget; }
    void OnPathCompleted();
    void Steer();

    void OnStarted() override;
    void OnFrame() override;
    void OnPhysicsStep() override;

    Engine::Ref<BasicPath> path;
    std::vector<Engine::Ref<Engine::Node>> nodes;
    float nodeActivateDistance = 5.0f;
    int currentNodeID = 0;
    glm::vec3 previousTarget{0.0f};
    glm::vec3 currentTarget{0.0f};
    glm::vec3 nextTarget{0.0f};
    // Raised each time the last node is reached.
    PathCompleted onPathCompleted;

protected:
    virtual glm::vec3 GetStartingTarget();
    // -1 full left, +1 full right, 0 straight ahead or behind.
    virtual void VehicalSteer(float steer) = 0;
    virtual void MoveForward() = 0;
    virtual void UpdateCurrentNode();
    virtual void UpdateNextTargetValue();

private:
    // The node's world position; the old value when the node has gone.
    glm::vec3 NodePosition(std::size_t index, glm::vec3 fallback) const;
};

}  // namespace Qev::AI
