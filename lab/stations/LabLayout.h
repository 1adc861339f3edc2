#pragma once

#include <glm/glm.hpp>

#include "lab/LabRooms.h"

namespace Vornel::Lab::Station {

// Where the stations and spots are in the lab's rooms (see LabRooms; 100 art pixels to a unit of
// station art; y up, the camera looking along +z from negative z). Everything stands on the plane
// z = 0 but the stations, which stand back at z = 1 so the members working at them are drawn in front.
struct LabLayout {
    using Room = LabRooms::Room;

    static constexpr Room kStaffRoom = LabRooms::kStaffRoom;
    static constexpr Room kLab = LabRooms::kLab;
    static constexpr Room kOffice = LabRooms::kOffice;

    static constexpr float kStationDepth = 1.0f;
    // The depth idle members stand at: in front of those at the stations.
    static constexpr float kIdleDepth = -0.5f;

    // Feet of each station (the art stands on them), towards the back of each room's floor.
    static constexpr glm::vec2 kMediumStation{-3.0f, 1.3f};
    static constexpr glm::vec2 kDifferentiationStation{0.0f, 1.3f};
    static constexpr glm::vec2 kStemCellStation{3.0f, 1.3f};
    static constexpr glm::vec2 kStaffRoomStation{0.0f, -3.25f};
    static constexpr glm::vec2 kResearchPaperStation{-2.2f, 8.9f};
    static constexpr glm::vec2 kSocialStation{2.3f, 8.9f};
    // Members work standing on the front of the floor, their heads level with the bench top.
    static constexpr float kPlaceHeightAboveFeet = -1.05f;
    // The office's desks stand lower in their room: the same 0.25 above the floor's front edge.
    static constexpr float kOfficePlaceHeightAboveFeet = -0.55f;
    // Resting members stand against the sofa's front, their shoes clear of the menu bar that
    // covers the room's front edge in the overviews.
    static constexpr float kStaffRoomPlaceHeightAboveFeet = 0.1f;
    // Two members at one station stand wider apart than the widest of them is drawn.
    static constexpr float kPairPlaceOffset = 0.9f;

    // The lab floor's idle points.
    static constexpr glm::vec3 kIdlePoints[] = {{-3.8f, 0.05f, kIdleDepth}, {-2.3f, 0.05f, kIdleDepth},
                                                {-0.75f, 0.05f, kIdleDepth}, {0.75f, 0.05f, kIdleDepth},
                                                {2.3f, 0.05f, kIdleDepth},  {3.8f, 0.05f, kIdleDepth}};
    // A point on the lab floor; members are carried at its depth.
    static constexpr glm::vec3 kFrontOfLab{0.0f, 0.3f, 0.0f};
};

}  // namespace Vornel::Lab::Station
