#pragma once

#include <glm/glm.hpp>

// The lab's rooms in world units, for everyone who places things in them (stations, staff, the
// camera's views, the background). The building is 9 wide, x from -4.5 to 4.5, three rooms stacked:
// the staff room below (y -4.05 to 0), the lab (0 to 8.1), the office above (8.1 to 12.15). People are
// about 2.2 units tall; the rooms' art is drawn 1000 pixels to the building's width. The camera looks
// along +z from z = -10, the rooms' art at z = 0.
namespace Vornel::LabRooms {

struct Room {
    glm::vec2 min;
    glm::vec2 max;
    constexpr glm::vec2 Centre() const { return (min + max) * 0.5f; }
    constexpr glm::vec2 Size() const { return max - min; }
};

inline constexpr Room kStaffRoom{{-4.5f, -4.05f}, {4.5f, 0.0f}};
inline constexpr Room kLab{{-4.5f, 0.0f}, {4.5f, 8.1f}};
inline constexpr Room kOffice{{-4.5f, 8.1f}, {4.5f, 12.15f}};
inline constexpr Room kBuilding{{-4.5f, -4.05f}, {4.5f, 12.15f}};
// Floors: the lowest 30 % of each room; people stand on them.
inline constexpr float kFloorShare = 0.3f;
inline constexpr float kCameraZ = -10.0f;
// Stations' colliders sit on this layer, named "LabStation"; the HUD relays taps on it to them.
inline constexpr int kStationLayer = 8;
inline constexpr const char* kStationLayerName = "LabStation";

}  // namespace Vornel::LabRooms
