#pragma once

#include <string>
#include <vector>

#include "progression/rewards/QuestRewardData.h"
#include "progression/rewards/RandomRewardQuestReward.h"

namespace Vornel::Quests {

// A bundle as the spreadsheet lines our project files are written in ("ADD GRANT 200",
// "UNLOCK Q_ 12", "ADD CELL  Skin 30"...). The boost and the story delay are not written, nor the
// amount of a variable change.
class QuestRewardDataExtension {
public:
    QuestRewardDataExtension() = delete;

    // Empty for no bundle.
    static std::vector<std::string> ToStringList(const QuestRewardData* reward);
};

// A template's reward choice: its random pieces, then its fixed bundle.
class RandomRewardQuestRewardExtension {
public:
    RandomRewardQuestRewardExtension() = delete;

    static std::vector<std::string> ToStringList(const RandomRewardQuestReward& reward);
};

// Every reward choice of a template, each ended by "###".
class RandomQuestRewardExtension {
public:
    RandomQuestRewardExtension() = delete;

    static std::vector<std::string> ToStringList(const std::vector<RandomRewardQuestReward>& rewards);
};

}  // namespace Vornel::Quests
