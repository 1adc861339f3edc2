// Our research projects as the game ships them: every file loads without a report, every career
// level has enough to offer, and every goal names something the lab can count.
#include <gtest/gtest.h>

#include <cctype>
#include <map>
#include <set>
#include <string>

#include "engine/data/Assets.h"
#include "lab/farm/BaseCellData.h"
#include "progression/projects_ui/ProjectsUiTemplates.h"
#include "progression/quests/BaseQuestData.h"
#include "progression/quests/QuestManager.h"
#include "progression/quests/RandomQuestData.h"
#include "progression/rewards/QuestRewardDisplayType.h"
#include "progression/story/StoryDataDataAsset.h"
#include "support/ConsoleCapture.h"
#include "support/ReportCapture.h"
#include "support/TestWorld.h"

namespace {

using Vornel::Quests::BaseQuestData;
using Vornel::Quests::BaseQuestRequirements;
using Vornel::Quests::QuestManager;
using Vornel::Quests::RandomQuestData;
using Goal = BaseQuestRequirements::RequirementGoalType;

// Holds the shipped projects and templates for each test. No asset root is chosen here, unlike in
// the tests that use small files of their own, so the default one is read.
class QuestContentTest : public ::testing::Test {
protected:
    void SetUp() override {
        projects = Engine::Assets::LoadAll<BaseQuestData>(QuestManager::QuestLocation);
        templates = Engine::Assets::LoadAll<RandomQuestData>(QuestManager::RandomQuestLocation);
    }

    // Checks that a goal has a type, an amount above zero and a source that fits its kind. It uses
    // expectations that do not stop, so one run reports every bad goal, with the owner's name in
    // the message.
    static void ExpectCountable(const BaseQuestRequirements& goal, const std::string& owner) {
        EXPECT_TRUE(goal.requirementType) << owner;
        EXPECT_GT(goal.goalAmount, 0.0f) << owner;
        // Kind and source must agree: an Event goal that names a variable but no action would have
        // nothing to count. Kinds outside these three, such as Social or NONE, fail as well.
        const bool counts = (goal.goalType == Goal::Event && goal.QuestAction() != nullptr) ||
                            (goal.goalType == Goal::Varrible && goal.SharedVar() != nullptr) ||
                            (goal.goalType == Goal::Cell && goal.CellGoal() != nullptr);
        EXPECT_TRUE(counts) << owner;
    }

    // The two captures come before the world, so they are already listening when it starts and
    // when SetUp loads the files.
    Testing::ConsoleCapture console{};
    Testing::ReportCapture reports{};
    Testing::TestWorld tw{};
    std::vector<BaseQuestData*> projects{};
    std::vector<RandomQuestData*> templates{};
};

TEST_F(QuestContentTest, EveryFileLoadsWithoutAReport) {
    // Projects and templates were loaded in SetUp, so this adds the folders they refer to. The
    // check for an empty result matters because a folder that yields nothing might otherwise pass
    // as one without problems.
    for (const char* folder : {"Data/Quests/QuestType", "Data/Quests/QuestRequirementType", "Data/Quests/QuestRewardDisplayType",
                               "Data/Quests/Anim", "Data/Quests/AbortStories"})
        EXPECT_FALSE(Engine::Assets::LoadAllUnder(folder).empty()) << folder;
    // Loaded by type as well, since the loop above would be content with files of some other type
    // in that folder.
    EXPECT_FALSE(Engine::Assets::LoadAll<Vornel::Story::StoryDataDataAsset>("Data/Quests/AbortStories").empty());
    // Read last, so that the counts cover everything loaded in SetUp and in this test.
    EXPECT_EQ(console.Problems(), 0u);
    EXPECT_EQ(reports.Problems(), 0u);
}

TEST_F(QuestContentTest, EveryCareerLevelHasEnoughToOfferAndPaysMoreThanTheLast) {
    std::map<int, int> perLevel;
    std::map<int, float> grantPerLevel;
    std::set<int> ids;
    for (const BaseQuestData* quest : projects) {
        const std::string name = quest->GetName();
        // insert gives false for an ID already in the set. Saved projects are found again by ID,
        // so two projects with one ID could not be told apart.
        EXPECT_TRUE(ids.insert(quest->ID).second) << name << " repeats an ID";
        EXPECT_FALSE(quest->title.empty()) << name;
        EXPECT_FALSE(quest->description.empty()) << name;
        EXPECT_TRUE(quest->questType) << name;
        // The limits match the career levels 0 to 4 summed up below; a project outside them would
        // be left out of those sums.
        EXPECT_GE(quest->difficulty, 0) << name;
        EXPECT_LE(quest->difficulty, 4) << name;
        ASSERT_FALSE(quest->requirements.empty()) << name;
        for (const BaseQuestRequirements& goal : quest->requirements) ExpectCountable(goal, name);
        EXPECT_GT(quest->completeRewards.grant, 0) << name;
        // A failure may cost nothing, but it must not pay.
        EXPECT_LE(quest->failRewards.grant, 0) << name;
        EXPECT_LE(quest->failRewards.reputationChange, 0.0f) << name;
        ++perLevel[quest->difficulty];
        grantPerLevel[quest->difficulty] += static_cast<float>(quest->completeRewards.grant);
    }
    float previous = 0.0f;
    for (int level = 0; level <= 4; ++level) {
        // Reading a level that has no project creates it with a count of 0, so a missing level
        // fails here under its own number.
        EXPECT_GE(perLevel[level], 7) << "career level " << level;
        // The mean is compared, not the sum, so a level does not pass merely by having more
        // projects: 7 projects worth 1400 in all give 200, and the next level must exceed that.
        // The max keeps an empty level from dividing by zero; its mean of 0 then fails the check
        // below.
        const float mean = grantPerLevel[level] / static_cast<float>(std::max(1, perLevel[level]));
        EXPECT_GT(mean, previous) << "career level " << level;
        previous = mean;
    }
}

TEST_F(QuestContentTest, EveryTemplateHasARewardForEachOfItsGoals) {
    ASSERT_FALSE(templates.empty());
    bool someOfferable = false;
    for (const RandomQuestData* quest : templates) {
        const std::string name = quest->GetName();
        EXPECT_FALSE(quest->titleChoices.empty()) << name;
        EXPECT_FALSE(quest->descriptionChoices.empty()) << name;
        ASSERT_FALSE(quest->randomRequirement.empty()) << name;
        // More rewards than goals are allowed, fewer are not, since a goal could then be left
        // without a reward.
        EXPECT_GE(quest->randomRewardComplete.size(), quest->randomRequirement.size()) << name;
        for (const auto& alternative : quest->randomRequirement) {
            // The flag is set by a goal written as a share of a total, such as "GOAL TOTAL * 1.5".
            // Shipped templates must use a plain goal, which is checked next.
            EXPECT_FALSE(alternative.randomEventGoal.hasEvent) << name << ": an event goal means nothing in play";
            ExpectCountable(alternative.standardRequirement, name);
        }
        // Single templates may be locked, but at least one must be open from the start.
        someOfferable = someOfferable || !quest->lockedByDefault;
    }
    EXPECT_TRUE(someOfferable);
}

// A project that claims every kind of cell asks for each kind the lab can grow from stem cells.
TEST_F(QuestContentTest, AProjectThatClaimsEveryKindOfCellNamesEachOne) {
    using Vornel::Farm::BaseCellDataEnum;
    const BaseCellDataEnum kinds[] = {BaseCellDataEnum::CELL_Blood, BaseCellDataEnum::CELL_Eye,   BaseCellDataEnum::CELL_Intestines,
                                      BaseCellDataEnum::CELL_Liver, BaseCellDataEnum::CELL_Neuron, BaseCellDataEnum::CELL_Skin};
    auto lower = [](std::string text) {
        // The cast to unsigned char is needed because tolower is undefined for negative values,
        // which plain char can give for letters outside ASCII.
        for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        return text;
    };
    for (const BaseQuestData* quest : projects) {
        // The space keeps the last word of the title and the first of the description from running
        // together into a false match or a missed one.
        const std::string words = lower(quest->title + " " + quest->description);
        // A claim is recognised by these four phrases in lower case. A project that makes it in
        // other words is passed over, so new wording needs its phrase here.
        const bool claimsAll = words.find("every kind") != std::string::npos || words.find("all kinds") != std::string::npos ||
                               words.find("every cell type") != std::string::npos ||
                               words.find("full collection") != std::string::npos;
        if (!claimsAll) continue;
        std::set<BaseCellDataEnum> asked;
        // Goals without a cell are skipped. The set may hold further kinds, as the loop below just
        // looks for the six listed, with one failure for each that is missing.
        for (const BaseQuestRequirements& goal : quest->requirements)
            if (goal.CellGoal() != nullptr) asked.insert(goal.CellGoal()->attachedEnum);
        for (BaseCellDataEnum kind : kinds)
            EXPECT_TRUE(asked.contains(kind)) << quest->GetName() << " (\"" << quest->title << "\") leaves out kind "
                                              << static_cast<int>(kind);
    }
}

}  // namespace
