#pragma once

#include <cstdint>

#include <glm/glm.hpp>

namespace Engine {
class Transform;
}

namespace Qev {

// The two-point behaviours use Forward (first end to second) and Backwards (back); the
// directional drift uses Forward to Back.
enum class Direction : std::int32_t { Forward = 0, Right = 1, Up = 2, Down = 3, Left = 4, Back = 5, Backwards = 6, Forwards = 7 };

enum class VectorAxis : std::int32_t { WorldUp = 0, WorldRight = 1, WorldForward = 2, LocalUp = 3, LocalRight = 4, LocalFoward = 5 };

enum class Axis : std::int32_t { X = 0, Y = 1, Z = 2 };

enum class TranformSpace : std::int32_t { Global = 0, Local = 1 };

// The unit vector an axis names; the local ones are the node's own directions in the world now.
// Anything unknown is world up.
glm::vec3 AxisVector(VectorAxis axis, const Engine::Transform& transform);

}  // namespace Qev
