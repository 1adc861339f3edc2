#pragma once

#include <string>
#include <vector>

#include "progression/quests/BaseQuestRequirements.h"
#include "progression/quests/QuestExcellData.h"
#include "progression/quests/RandomQuestExcellData.h"
#include "progression/quests/RandomQuestRequirment.h"
#include "progression/rewards/QuestRewardData.h"
#include "progression/rewards/RandomRewardQuestReward.h"

namespace Vornel::Quests {

class BaseQuestData;
class RandomQuestData;

// Reads our project files: a definition written as its spreadsheet row becomes the definition.
// Names in the lines are asset names less their prefix ("EVENT FEED_CELL" is GA_FEED_CELL); a line
// that cannot be read or names nothing is reported with its file and left out, and the rest of the
// project loads.
class QuestExcellImport {
public:
    QuestExcellImport() = delete;

    static void Apply(const QuestExcellData& row, BaseQuestData& quest);
    static void Apply(const RandomQuestExcellData& row, RandomQuestData& quest);

    // `where` names the file and column for reports.
    static BaseQuestRequirements ReadRequirement(const std::vector<std::string>& lines, const std::string& where);
    static QuestRewardData ReadReward(const std::vector<std::string>& lines, const std::string& where);
    static std::vector<RandomQuestRequirment> ReadRandomRequirements(const std::vector<std::string>& lines,
                                                                     const std::string& where);
    static std::vector<RandomRewardQuestReward> ReadRandomRewards(const std::vector<std::string>& lines,
                                                                  const std::string& where);

    // The display list a bundle read from lines shows: the list validation builds, then the
    // reputation icon when it changes reputation, and the icon of each reward cell that has none of
    // its own, found by name ("QRT_CELL_Skin" for CELL_Skin).
    static void BuildDisplayList(QuestRewardData& reward);
};

}  // namespace Vornel::Quests
