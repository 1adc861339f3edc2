#pragma once

#include <glm/glm.hpp>

// The lab's rooms in world units, for everyone who places things in them (stations, staff, the
// camera's views). The building is 20 wide and 36 tall, x from -10 to 10, rooms stacked from the
// ground (y 0) up: the lab, the staff room, the office. Art is 50 pixels per unit; the camera looks
// along +z from z = -10, the rooms' art at z = 0.
namespace Vornel::LabRooms {

struct Room {
    glm::vec2 min;
    glm::vec2 max;
    glm::vec2 Centre() const { return (min + max) * 0.5f; }
    glm::vec2 Size() const { return max - min; }
};

inline constexpr Room kLab{{-10.0f, 0.0f}, {10.0f, 18.0f}};
inline constexpr Room kStaffRoom{{-10.0f, 18.0f}, {10.0f, 27.0f}};
inline constexpr Room kOffice{{-10.0f, 27.0f}, {10.0f, 36.0f}};
inline constexpr Room kBuilding{{-10.0f, 0.0f}, {10.0f, 36.0f}};
// The lab-only view shows x from -8.5 to 8.5: keep what must be seen in the lab inside it.
inline constexpr float kLabOnlyHalfWidth = 8.5f;
// Floors: the lowest 30 % of each room; people stand on them.
inline constexpr float kFloorShare = 0.3f;
inline constexpr float kCameraZ = -10.0f;
// Stations' colliders sit on this layer, named "LabStation"; the HUD relays taps on it to them.
inline constexpr int kStationLayer = 8;
inline constexpr const char* kStationLayerName = "LabStation";

}  // namespace Vornel::LabRooms
