#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace Qev::Extensions {

class Vector3Extensions {
public:
    Vector3Extensions() = delete;

    // The quaternion is used as given; rotating by a non-unit one also scales the vector.
    static glm::vec3 RotateByQuaternion(const glm::vec3& vec, const glm::quat& quat);
};

}  // namespace Qev::Extensions
