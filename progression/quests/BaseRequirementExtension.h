#pragma once

#include <string>
#include <vector>

#include "progression/quests/BaseQuestRequirements.h"
#include "progression/quests/RandomQuestRequirment.h"

namespace Vornel::Quests {

// A requirement as the spreadsheet lines our project files are written in ("TYPE FEED",
// "GOAL 10", "EVENT FEED_CELL", "HIDE_REQUIREMENT ").
class BaseRequirementExtension {
public:
    BaseRequirementExtension() = delete;

    static std::vector<std::string> ToStringList(const BaseQuestRequirements& requirement);
};

// A template's requirement alternatives as lines, each alternative ended by "###".
class RandomQuestRequirmentExtension {
public:
    RandomQuestRequirmentExtension() = delete;

    static std::vector<std::string> ToStringList(const std::vector<RandomQuestRequirment>& requirements);
};

}  // namespace Vornel::Quests
