#pragma once

#include <string>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace Qev::Customization {

// One placed object: the template to copy and its pose under the parent it was placed under.
// Two records are the same when every field is.
struct DropInPlaceStruct {
    // A registered object template's name.
    std::string template_;
    glm::vec3 localPosition{0.0f};
    glm::quat localRotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 localScale{1.0f};

    bool operator==(const DropInPlaceStruct&) const = default;
};

}  // namespace Qev::Customization
