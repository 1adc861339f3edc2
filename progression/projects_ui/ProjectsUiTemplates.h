#pragma once

#include "engine/core/Node.h"

namespace Vornel::Quests {

// The research-project screens as object templates, built from the game's kit: the project menu
// with its two pages, a project card, a details row, the reward popup and the on-screen project
// tabs with their requirement box. Art and animations live under Data/Quests/.
class ProjectsUiTemplates {
public:
    static constexpr const char* kResearchProjectMenu = "ResearchProjectMenu";
    static constexpr const char* kProjectCard = "ResearchProjectCard";
    static constexpr const char* kRequirementRow = "ResearchRequirementRow";
    static constexpr const char* kResearchRewardPopup = "ResearchRewardPopup";
    static constexpr const char* kProjectsHud = "ResearchProjectHud";

    // The HUD's tabs: each this wide, the first at the screen margin, just under the lab's top panels.
    static constexpr float kTabWidth = 208.0f;
    static constexpr float kTabHeight = 128.0f;
    static constexpr float kTabsTop = 520.0f;

    ProjectsUiTemplates() = delete;

    static void BuildResearchProjectMenu(Engine::Node& root);
    static void BuildProjectCard(Engine::Node& root);
    static void BuildRequirementRow(Engine::Node& root);
    static void BuildResearchRewardPopup(Engine::Node& root);
    static void BuildProjectsHud(Engine::Node& root);
};

}  // namespace Vornel::Quests
