#pragma once

#include <glm/glm.hpp>

namespace Vornel::Lab::Station {

// Where the lab's rooms, stations and spots are, in world units (100 art pixels to a unit; y up,
// the camera looking along +z from negative z). Three rooms are stacked, each 9 wide: the staff
// room below, the lab, the office above. Everything stands on the plane z = 0 but the stations,
// which stand back at z = 1 so the members working at them are drawn in front.
struct LabLayout {
    struct Room {
        glm::vec2 min{0.0f};
        glm::vec2 max{0.0f};
        glm::vec2 Centre() const { return (min + max) * 0.5f; }
    };

    static constexpr Room kStaffRoom{{-4.5f, -6.0f}, {4.5f, 0.0f}};
    static constexpr Room kLab{{-4.5f, 0.0f}, {4.5f, 9.0f}};
    static constexpr Room kOffice{{-4.5f, 9.0f}, {4.5f, 15.0f}};

    static constexpr float kStationDepth = 1.0f;
    // The depth idle members stand at: in front of those at the stations.
    static constexpr float kIdleDepth = -0.5f;

    // Feet of each station (the art stands on them), at the back of each room's floor, which is the
    // room's lowest 1.3 units.
    static constexpr glm::vec2 kMediumStation{-3.0f, 1.3f};
    static constexpr glm::vec2 kDifferentiationStation{0.0f, 1.3f};
    static constexpr glm::vec2 kStemCellStation{3.0f, 1.3f};
    static constexpr glm::vec2 kStaffRoomStation{0.0f, -4.75f};
    static constexpr glm::vec2 kResearchPaperStation{-2.2f, 10.3f};
    static constexpr glm::vec2 kSocialStation{2.3f, 10.3f};
    // Members work standing on the front of the floor, their heads level with the bench top.
    static constexpr float kPlaceHeightAboveFeet = -1.05f;

    // The lab floor's idle points.
    static constexpr glm::vec3 kIdlePoints[] = {{-3.8f, 0.05f, kIdleDepth}, {-2.3f, 0.05f, kIdleDepth},
                                                {-0.75f, 0.05f, kIdleDepth}, {0.75f, 0.05f, kIdleDepth},
                                                {2.3f, 0.05f, kIdleDepth},  {3.8f, 0.05f, kIdleDepth}};
    // A point on the lab floor; members are carried at its depth.
    static constexpr glm::vec3 kFrontOfLab{0.0f, 0.3f, 0.0f};
};

}  // namespace Vornel::Lab::Station
