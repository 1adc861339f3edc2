#pragma once

#include <string>
#include <vector>

#include "engine/data/Fields.h"

namespace Vornel::Quests {

// The alternatives of a random project template as spreadsheet lines, beside the template's own
// row (QuestExcellData). Each list holds one text line per entry; requirement and reward
// alternatives are blocks of lines, each ended by "###". Titles and descriptions may hold "<GOAL>"
// (the chosen goal, a whole number) and "<TIME_LIMIT>" (the time limit in days).
//
// A reward block takes the bundle lines of QuestExcellData, and before them the random pieces:
// "ADD VAR FEED_COUNT 0.5" (1 with that chance), "ADD VAR FEED_COUNT 10 20" (an amount in that
// range), "ADD VAR GRANT TOTAL * 0.1" (that share of the variable's total). A requirement block
// takes the requirement lines, or "TYPE FEED", "EVENT FEED_CELL", "GOAL TOTAL * 1.5" for a goal set
// from the action's call total.
class RandomQuestExcellData : public Engine::Serializable {
public:
    static inline const std::string REPLACEMENT_GOAL = "<GOAL>";
    static inline const std::string REPLACEMENT_TIME_LIMIT = "<TIME_LIMIT>";
    static inline const std::string REQUIREMENT_SPLITTER = "###";
    static inline const std::string TOTAL_EVENT_COUNT = "TOTAL ";
    static inline const std::string UNLOCK_CHANCE = "CHANCE ";
    static inline const std::string RANDOM_RANGE = "RANDOM ";
    static inline const std::string VAR_TOTAL = "TOTAL ";

    bool WasRead() const { return wasRead_; }
    void OnAfterRead() override { wasRead_ = true; }
    void VisitFields(Engine::FieldVisitor& v) override;

    std::vector<std::string> titleChoices{};
    std::vector<std::string> descriptionChoices{};
    std::vector<std::string> randomRewardComplete{};
    std::vector<std::string> randomRewardFail{};
    std::vector<std::string> randomRequirement{};

private:
    bool wasRead_ = false;
};

}  // namespace Vornel::Quests
