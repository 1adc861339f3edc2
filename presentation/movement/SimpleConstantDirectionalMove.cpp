/*
 * Moves a node by a fixed amount each physics step. OnStarted settles the speed and trueDirection
 * once, and MoveObject then uses them at every step, so changing direction, useCustomVector or
 * CustomVector after the start has no effect.
 */
#include "presentation/movement/SimpleConstantDirectionalMove.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace Qev::Movement {

void SimpleConstantDirectionalMove::OnStarted() {
    RedrawSpeed();
    const Engine::Transform& transform = GetTransform();
    if (useCustomVector) {
        // Taken as it is, without normalizing, so its length scales the speed: (0, 0, 2) at speed
        // 1 travels 2 units a second.
        trueDirection = CustomVector;
        return;
    }
    switch (direction) {
        case Direction::Forward: trueDirection = transform.Forward(); break;
        case Direction::Right: trueDirection = transform.Right(); break;
        case Direction::Up: trueDirection = transform.Up(); break;
        case Direction::Down: trueDirection = -transform.Up(); break;
        case Direction::Left: trueDirection = -transform.Right(); break;
        case Direction::Back: trueDirection = -transform.Forward(); break;
        default: trueDirection = glm::vec3(0.0f); break;
    }
}

void SimpleConstantDirectionalMove::OnPhysicsStep() { MoveObject(); }

void SimpleConstantDirectionalMove::MoveObject() {
    Engine::Transform& transform = GetTransform();
    // Uses the fixed step because it runs from OnPhysicsStep: speed 1 with a step of 0.02 seconds
    // moves 0.02 units.
    transform.Translate(transform.TransformDirection(trueDirection * speed * Engine::Time::FixedDeltaTime()));
}

// Overwrites speed itself, so the set value is lost once a random one is drawn.
void SimpleConstantDirectionalMove::RedrawSpeed() {
    if (speedRandomBetweenRange) speed = rangeSpeed.RandomPointBetween();
}

}  // namespace Qev::Movement
