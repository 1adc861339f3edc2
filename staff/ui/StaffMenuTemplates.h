#pragma once

#include <vector>

#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "staff/character/StaffMemberHeadRender.h"

namespace Vornel::Staff {

// The staff's screens as object templates: the LAB MEMBERS menu (the faces, the selected member's
// stats and buttons, the course list, the hiring tab with its call for collaborators and candidate
// cards) and the career overlay. The menu's faces and cards show the portraits of the rigs handed
// to BuildStaffMenu, one rig per face.
class StaffMenuTemplates {
public:
    static constexpr const char* kStaffMenu = "StaffMenu";
    static constexpr const char* kCareerOverlay = "CareerOverlay";
    static constexpr int kFaces = 5;
    static constexpr int kCandidateCards = 3;

    StaffMenuTemplates() = delete;

    static void BuildStaffMenu(Engine::Node& root, const std::vector<Engine::Ref<StaffMemberHeadRender>>& portraits);
    static void BuildCareerOverlay(Engine::Node& root);
};

}  // namespace Vornel::Staff
