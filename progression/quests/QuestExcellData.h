#pragma once

#include <string>
#include <vector>

#include "engine/data/Fields.h"

namespace Vornel::Quests {

// One spreadsheet row of a research project, the form our project files are written in: plain
// values, and lists of text lines for the requirements (at most four) and the reward bundles.
//
// A requirement's lines: "TYPE FEED", "GOAL 10", then one of "EVENT FEED_CELL", "VAR GRANT" or
// "CELL Skin", and "HIDE_REQUIREMENT " for a goal whose amount is not shown. A bundle's lines:
// "ADD GRANT 200", "ADD LAB_REPUTATION 0.02", "ADD STAFF_HAPPINESS 0.1", "ADD LAB_PRODUCTIVITY 0.05",
// "ADD CELL_HAPPINESS 0.1", "ADD VAR FEED_COUNT 20", "ADD CELL  Skin 50", "ADD BOOST 1",
// "UNLOCK Q_ 12", "UNLOCK EQ_Incubator", "TRIGGER GA_ SPLIT_CELLS", "TRIGGER DELAY_POST_STORY 0.5",
// "CAREER_UPGRADE". Names are asset names less their prefix.
class QuestExcellData : public Engine::Serializable {
public:
    static constexpr int UNLIMITED_TIME = -1;
    static inline const std::string UNLOCK_PARAM = "UNLOCK ";
    static inline const std::string CAREER_UPGRADE = "CAREER_UPGRADE";
    static inline const std::string ADD_VAR = "ADD ";
    static inline const std::string GRANT = "GRANT ";
    static inline const std::string CELL = "CELL ";
    static inline const std::string BOOST = "BOOST ";
    static inline const std::string REPUTATION = "LAB_REPUTATION ";
    static inline const std::string STAFF_HAPPINESS = "STAFF_HAPPINESS ";
    static inline const std::string CELL_HAPPINESS = "CELL_HAPPINESS ";
    static inline const std::string LAB_PRODUCTIVTY = "LAB_PRODUCTIVITY ";
    static inline const std::string VARIABLE = "VAR ";
    static inline const std::string HIDE_REQUIREMNET = "HIDE_REQUIREMENT ";
    static inline const std::string EVENT = "EVENT ";
    static inline const std::string DELAY_STORY = "TRIGGER DELAY_POST_STORY ";
    static inline const std::string ACTION = "ACTION ";
    static inline const std::string GOAL = "GOAL ";
    static inline const std::string TYPE = "TYPE ";

    // Whether a file gave this row; a definition written without one keeps its own fields.
    bool WasRead() const { return wasRead_; }
    void OnAfterRead() override { wasRead_ = true; }
    void VisitFields(Engine::FieldVisitor& v) override;

    int id = -1;
    std::string title{};
    std::string description{};
    bool lockedByDefault = true;
    int difficulty = 0;
    float timeToComplete = 5.0f;
    bool hasPrerequisite = false;
    std::vector<std::string> preRequisiteVariables{};
    std::vector<bool> preRequisiteTargets{};
    std::string questType{};
    std::vector<std::string> onAcceptReward{};
    std::vector<std::string> requimentOne{};
    std::vector<std::string> requimentTwo{};
    std::vector<std::string> requimentThree{};
    std::vector<std::string> requimentFour{};
    std::vector<std::string> completeRewards{};
    std::vector<std::string> failedRewards{};
    bool canBeAborted = true;
    std::vector<std::string> preTutorialTriggers{};
    std::vector<std::string> postTutorialTriggers{};
    std::vector<std::string> storyTriggers{};

private:
    bool wasRead_ = false;
};

}  // namespace Vornel::Quests
