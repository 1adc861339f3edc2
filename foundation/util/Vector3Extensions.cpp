/*
 * Rotates a vector with the expanded quaternion product, without building a matrix.
 */
#include "foundation/util/Vector3Extensions.h"

namespace Qev::Extensions {

glm::vec3 Vector3Extensions::RotateByQuaternion(const glm::vec3& vec, const glm::quat& quat) {
    const glm::vec3 u(quat.x, quat.y, quat.z);
    const float w = quat.w;
    // The scale is the squared length: u zero and w 2 gives 4 * vec.
    return 2.0f * glm::dot(u, vec) * u + (w * w - glm::dot(u, u)) * vec + 2.0f * w * glm::cross(u, vec);
}

}  // namespace Qev::Extensions
