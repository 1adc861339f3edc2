#pragma once

#include <cstdint>

namespace Vornel::Lab {

// The lab menu bar's buttons, each opening one menu. The bar lives in the shell; the tutorial,
// below it, names its buttons through the HUD hub with these.
enum class MenuButtons : std::int32_t {
    Settings = 0,
    Achievements = 1,
    Suppliers = 2,
    LabMembers = 3,
    Equipment = 4,
    ResearchProjects = 5,
    CultureDish = 6,
    FreezerButton = 7,
    // No menu open. (Plain NULL is taken by the language.)
    NULL_ = 8,
};

}  // namespace Vornel::Lab
