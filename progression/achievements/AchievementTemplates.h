#pragma once

#include "engine/core/Node.h"

namespace Vornel::Achivements {

// The achievements' screens as object templates: the menu (a count, the card of the tapped
// achievement and the badges in two rows that scroll sideways), one badge of it, and the popup that
// slides down from the top when an achievement is completed.
class AchievementTemplates {
public:
    static constexpr const char* kAchievementsMenu = "AchievementsMenu";
    static constexpr const char* kAchievementButton = "AchievementButton";
    static constexpr const char* kAchievementPopup = "AchievementPopup";
    // Where the built menu keeps what the manager's node is wired to.
    static constexpr const char* kButtonContentPath = "Panel/Body/Pages/Page1/Badges/Content";
    static constexpr const char* kCountPath = "Panel/Body/Pages/Page1/Summary/Count";
    static constexpr const char* kPopupCardPath = "Card";

    AchievementTemplates() = delete;

    static void BuildAchievementsMenu(Engine::Node& root);
    static void BuildAchievementButton(Engine::Node& root);
    static void BuildAchievementPopup(Engine::Node& root);
};

}  // namespace Vornel::Achivements
