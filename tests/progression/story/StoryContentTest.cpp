// The story content of the game loads without a word and keeps the rules its views rely on.
#include <gtest/gtest.h>

#include <regex>
#include <set>
#include <string>
#include <vector>

#include "engine/data/Assets.h"
#include "progression/dilemmas/DilemmaDataAssetBase.h"
#include "progression/story/MainStoryManager.h"
#include "progression/story/NewspaperStoryBuilder.h"
#include "progression/story/StoryDataDataAsset.h"
#include "staff/roster/StaffMemberDataAsset.h"
#include "support/ConsoleCapture.h"
#include "support/ReportCapture.h"
#include "support/TestWorld.h"
#include "tutorial/TutorialPopUpSettings.h"
#include "tutorial/TutorialState.h"
#include "tutorial/states/IntroduceSecondStaffMemeber.h"
#include "tutorial/states/WelcomeToLabState.h"

namespace {

using Vornel::Story::StoryData;
using Vornel::Story::StoryType;

// Whatever is wrong with one story, as a message; empty when it keeps every rule.
std::string Check(const StoryData& story) {
    using News = Vornel::Story::NewspaperStoryBuilder;
    // The first broken rule is returned and the rest are skipped. The kind comes first because
    // several later rules depend on it.
    if (story.storyType == StoryType::NOT_SET) return "no kind";
    const auto& lines = story.storyText;
    // A line of spaces and tabs counts as empty. Empty lines are allowed as long as at least one
    // line has something to show.
    bool anyLine = false;
    for (const auto& line : lines) anyLine = anyLine || line.find_first_not_of(" \t") != std::string::npos;
    if (!anyLine) return "no line to show";
    // The pattern takes capitals and underscores, so "<name>" passes as ordinary text while
    // "<NAMES>" is caught as unknown. Both objects are static and so are built once for all
    // stories.
    static const std::regex placeholder("<[A-Z_]+>");
    static const std::set<std::string> known = {"<NAME>", "<NPC_NAME>", "<USER_NAME>", "<USER_LAST_NAME>"};
    for (const auto& line : lines) {
        for (auto it = std::sregex_iterator(line.begin(), line.end(), placeholder); it != std::sregex_iterator(); ++it)
            if (!known.count(it->str())) return "unknown placeholder " + it->str();
        // <NAME> needs a person from the story itself, either a staff member or the principal
        // investigator. <NPC_NAME> is accepted without one.
        if (line.find("<NAME>") != std::string::npos && !story.requiresStaffMember && !story.withPrincipalInvestigator)
            return "<NAME> without a person: " + line;
        // Alone on screen, the head of the lab is <NAME>: the line would speak of its own speaker.
        if (line.find("<NAME>") != std::string::npos && story.withPrincipalInvestigator && story.storyType == StoryType::OnScreenSolo)
            return "<NAME> is the speaker: " + line;
    }
    // These kinds give each line a place by position: sub-heading, article and, for News, a quote.
    // The count is checked before any indexing, so two lines are enough for a Journal but are
    // refused for News. Lengths are in bytes, so an accented letter in UTF-8 counts as more than
    // one.
    if (story.storyType == StoryType::News || story.storyType == StoryType::Journal) {
        const std::size_t needed = story.storyType == StoryType::News ? 3 : 2;
        if (lines.size() < needed) return "too few lines for its page";
        if (lines[0].size() > News::MAX_SUBHEADING_CHAR) return "sub-heading too long: " + lines[0];
        if (lines[1].size() > News::MAX_ARTICLE_CHAR) return "article too long: " + lines[1];
        if (story.storyType == StoryType::News && lines[2].size() > News::MAX_QUOTE_CHAR) return "quote too long: " + lines[2];
        return {};
    }
    // In the remaining kinds any line may fill a bubble, so the limit applies to each of them.
    for (const auto& line : lines)
        if (line.size() > StoryData::MAX_TEXT_BUMBLE_CHAR) return "line too long for a bubble: " + line;
    return {};
}

class StoryContent : public ::testing::Test {
protected:
    // Runs after every test in this class and turns any engine report, warning or worse into a
    // failure, so the bodies need not look at the console. The world is still alive here, so what
    // it logs while being destroyed is not judged.
    void TearDown() override {
        for (const auto& entry : reports.entries) ADD_FAILURE() << "engine report: " << entry.text;
        for (const auto& [kind, line] : console.lines)
            if (kind >= Engine::ConsoleEntry::Warning) ADD_FAILURE() << "logged: " << line;
    }
    Testing::ConsoleCapture console{};
    Testing::ReportCapture reports{};
    Testing::TestWorld tw{};
};

TEST_F(StoryContent, EveryStoryLoadsAndKeepsItsViewsRules) {
    const auto assets = Engine::Assets::LoadAll<Vornel::Story::StoryDataDataAsset>("Data/StoryAndDilemmas");
    // Without a lower bound, a moved or empty folder would let the loop below pass with nothing
    // checked.
    EXPECT_GE(assets.size(), 30u);
    for (const auto* asset : assets) {
        // Searching backwards from position 0 can match only at the start, so this tests for a
        // prefix.
        EXPECT_EQ(asset->GetName().rfind(Vornel::Story::StoryDataDataAsset::PREFIX, 0), 0u) << asset->GetName();
        // Comparing with an empty string makes a failure print the broken rule.
        EXPECT_EQ(Check(asset->storyData), "") << asset->GetName();
    }
    // Each of these folders must hold at least one story.
    for (const char* list : {"OutOfEnergy/User", "OutOfEnergy/Collaborator", "OutOfEnergy/CollaboratorNoStaff",
                             "OutOfEnergy/OnScreen", "DiscardCells"})
        EXPECT_FALSE(Engine::Assets::LoadAll<Vornel::Story::StoryDataDataAsset>(std::string("Data/StoryAndDilemmas/") + list).empty())
            << list;
}

TEST_F(StoryContent, TheMainStoryHasGroupsForEveryCareerLevel) {
    auto* story = tw.World().CreateNode("MainStory")->AddComponentWith<Vornel::Story::MainStoryManager>(
        [](auto& m) { m.doNotDestoryOnLoad = false; });
    // Fatal, because the loop below indexes five levels.
    ASSERT_EQ(story->mainStory.size(), 5u);
    for (int level = 0; level < 5; ++level) {
        EXPECT_GE(story->GroupsOf(static_cast<CareerLevel>(level)), 3) << level;
        for (const auto& group : story->mainStory[level].careerElement)
            for (const auto& scene : group.storyElement) {
                // An empty reference must stop the test here, before the next lines go through it.
                ASSERT_TRUE(scene);
                EXPECT_EQ(scene->GetName().rfind(Vornel::Dilemmas::DilemmaDataAssetBase::STORY_PREFIX, 0), 0u);
                EXPECT_FALSE(scene->hasDilemmaAttached) << scene->GetName();
                ASSERT_TRUE(scene->preDilemmaStorySO) << scene->GetName();
            }
    }
}

TEST_F(StoryContent, TheTutorialsChainWelcomesANewPlayerAndItsPopUpsHavePages) {
    auto* first = Engine::Assets::Load<Vornel::Tutorial::TutorialState>("Data/Tutorial/TUT_MenuState");
    ASSERT_NE(first, nullptr);
    std::vector<std::string> chain;
    // The cap of 20 steps ends the walk if a state leads back to an earlier one.
    for (const auto* step = first; step != nullptr && chain.size() < 20; step = step->FollowingState())
        chain.push_back(step->GetName());
    // Fatal, because the next check copies the first three names. Only those three are pinned; the
    // rest of the chain may change freely.
    ASSERT_GE(chain.size(), 3u);
    EXPECT_EQ(std::vector<std::string>(chain.begin(), chain.begin() + 3),
              (std::vector<std::string>{"TUT_MenuState", "TUT_IntroState", "TUT_WelcomeToLabState"}));
    const auto* welcome = Engine::Assets::Load<Vornel::Tutorial::WelcomeToLabState>("Data/Tutorial/TUT_WelcomeToLabState");
    ASSERT_NE(welcome, nullptr);
    // With the investigator present and two people on screen, a <NAME> in the welcome has someone
    // to stand for and is not its own speaker.
    EXPECT_EQ(welcome->welcomeToLab.storyType, StoryType::TwoStaff);
    EXPECT_TRUE(welcome->welcomeToLab.withPrincipalInvestigator);
    EXPECT_EQ(Check(welcome->welcomeToLab), "");
    // The head of the lab introduces the new collaborator by name.
    const auto* second = Engine::Assets::Load<Vornel::Tutorial::IntroduceSecondStaffMemeber>("Data/Tutorial/TUT_IntroduceSecondStaffMemeber");
    ASSERT_NE(second, nullptr);
    ASSERT_NE(second->staffMemberToAdd.Get(), nullptr);
    EXPECT_EQ(Check(second->introduceCollaberatorStoryData), "");
    // The forename is looked for as written text, so renaming this collaborator means changing the
    // line too. The at() call throws if there are no lines, which gtest reports as a failure,
    // whereas the check above would let the test go on.
    EXPECT_NE(second->introduceCollaberatorStoryData.storyText.at(0).find(second->staffMemberToAdd->Forename()), std::string::npos);
    const auto popUps = Engine::Assets::LoadAll<Vornel::Tutorial::TutorialPopUpSettings>("Data/Tutorial/PopUps");
    EXPECT_GE(popUps.size(), 5u);
    for (const auto* popUp : popUps) {
        // Fatal, so the first pop-up without pages ends the test; a page without bullet points is
        // recorded and the loop goes on.
        ASSERT_FALSE(popUp->pages.empty()) << popUp->GetName();
        for (const auto& page : popUp->pages) EXPECT_FALSE(page.bulletPoints.empty()) << popUp->GetName();
    }
}

}  // namespace
