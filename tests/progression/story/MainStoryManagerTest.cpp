/*
 * Drives the main story's queue inside a loaded lab scene and checks how earned grant turns into
 * queued groups, how a day tick plays them and how the player's career level rises as a result.
 * The fixture loads the scene, detaches the dilemma screen and gets past the opening, then hands
 * its tests the player, the story manager and the clock. A test writes the shared TOTAL_GRANT
 * variable to make the manager queue something, then moves the day on so that the front of the
 * queue plays. The last test works without the fixture: it writes small content folders and reads
 * the load reports from the console.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "engine/core/World.h"
#include "engine/data/Assets.h"
#include "lab/clock/DaySimulator.h"
#include "lab/variables/SharedVariablesManager.h"
#include "progression/dilemmas/DilemmaManager.h"
#include "progression/story/MainStoryManager.h"
#include "shell/hud/LabUIManager.h"
#include "shell/hud/NewHamburgerMenu.h"
#include "shell/scenes/SceneNames.h"
#include "staff/roster/PlayerStaffMember.h"
#include "staff/roster/SavedStaffMember.h"
#include "staff/roster/StaffManager.h"
#include "staff/roster/StaffMemberDataAsset.h"
#include "support/ConsoleCapture.h"
#include "support/LabOpening.h"
#include "support/TestWorld.h"

namespace {

using Vornel::DaySimulator;
using Vornel::Story::MainStoryManager;
using Vornel::Staff::PlayerStaffMember;

// The lab with its player character, its dilemma manager playing each main-story group at once
// (there is no dilemma screen to show it), past its opening story.
class MainStoryTest : public ::testing::Test {
protected:
    // The definition is changed before the scene loads, so the player that comes up in the scene
    // meets the changed value. A failed ASSERT here returns from SetUp and keeps the test body
    // from running, so the bodies use player and story without checking them for null.
    void SetUp() override {
        // A player whose definition says otherwise: a new career starts at the bottom all the same.
        auto* definition = Engine::Assets::Load<Vornel::Staff::StaffMemberDataAsset>(
            Vornel::Staff::StaffMemberDataAsset::DATA_LOCATION + "STAFF_Player");
        ASSERT_NE(definition, nullptr);
        definition->careerLevel = CareerLevel::PHDStudent;
        ASSERT_TRUE(tw.World().LoadScene(Vornel::SceneNames::kLab));
        tw.Step();
        // Without its screen the dilemma manager ends each group at once.
        ASSERT_TRUE(Vornel::Dilemmas::DilemmaManager::Exist());
        Vornel::Dilemmas::DilemmaManager::instance->DilemmaParameters()->dilemmaController = nullptr;
        ASSERT_TRUE(Vornel::Staff::StaffManager::Exist());
        player = Vornel::Staff::StaffManager::instance->userStaffMember.Get();
        ASSERT_NE(player, nullptr);
        Testing::PassTheOpening();
        tw.StepSeconds(1.5);
        ASSERT_TRUE(MainStoryManager::Exist());
        story = MainStoryManager::instance.Get();
        clock = DaySimulator::instance.Get();
    }

    // Writing the variable is itself the trigger. Tests find the queue changed right after this
    // call, with no frame stepped in between.
    void Total(float value) { Vornel::SharedVariablesManager::instance->Get("TOTAL_GRANT")->Value(value); }
    float Total() const { return Vornel::SharedVariablesManager::instance->Get("TOTAL_GRANT")->Value(); }
    // A day on, then a tick of the clock.
    void NextDayTick() {
        // The day is set by hand, without going through a night. It goes up before the event is
        // raised so that the listeners already see the new day, and they run inside the call, so a
        // test can read the outcome on its next line.
        ++clock->daysPassed;
        clock->onUpdateTime.Raise();
    }

    // Declared before the world so that it is built first and destroyed last, and so hears what
    // the world logs in between.
    Testing::ConsoleCapture console{};
    Testing::TestWorld tw{};
    // These three point into the world and own nothing; they are good only while tw lives.
    PlayerStaffMember* player = nullptr;
    MainStoryManager* story = nullptr;
    DaySimulator* clock = nullptr;
};

TEST_F(MainStoryTest, ANewCareerStartsAsAnUndergraduate) {
    // SetUp put PHDStudent into the definition, so Undergraduate here cannot have come from the
    // asset.
    EXPECT_EQ(player->CareerLevel(), CareerLevel::Undergraduate) << "whatever the definition said";
    EXPECT_EQ(story->StoryCareerLevel(), CareerLevel::Undergraduate);
    EXPECT_TRUE(story->hasBeenInitlized);
}

TEST_F(MainStoryTest, AGroupIsQueuedOnlyOnceTheGrantEarnedPassesTheThreshold) {
    // The comparison is strict: 70 and 75 queue nothing against a mark of 75, and 80 does. The
    // next mark is then 155, which is 75 above the 80 earned and not 75 above the old mark, which
    // would give 150.
    story->nextExperinceLevelStoryPlayedAt = 75.0f;
    for (const float total : {70.0f, 75.0f}) {
        Total(total);
        EXPECT_TRUE(story->storyQueue.empty()) << total;
    }
    Total(80.0f);
    ASSERT_EQ(story->storyQueue.size(), 1u);
    EXPECT_EQ(story->storyQueue[0].careerStage, 0);
    EXPECT_EQ(story->storyQueue[0].story, 0);
    EXPECT_FLOAT_EQ(story->nextExperinceLevelStoryPlayedAt, 155.0f);
    // A queued group is not due at once, which is why the other tests move on a day before they
    // expect it to play.
    EXPECT_GT(story->timeToPlayNextStoryAt, clock->CurrentDayTime());
}

TEST_F(MainStoryTest, GrantEarnedAsTheDayEndsWaitsForTheNextDay) {
    // At the end of the day the grant is counted but nothing is queued. The grant is not written
    // again afterwards, so the entry found in the morning must come from a check made by the new
    // day.
    clock->currentTime = DaySimulator::TIME_END_DAY;
    Total(100.0f);
    EXPECT_TRUE(story->storyQueue.empty());
    const int day = clock->DaysPassed();
    // The frame limit keeps a clock that never turns over from hanging the test; the ASSERT below
    // then reports it.
    for (int frame = 0; frame < 600 && clock->DaysPassed() == day; ++frame) tw.Step();
    ASSERT_EQ(clock->DaysPassed(), day + 1);
    EXPECT_EQ(story->storyQueue.size(), 1u) << "the check ran again when the day started";
}

TEST_F(MainStoryTest, TheCareerRisesThroughEveryStageAsGrantIsEarned) {
    std::vector<CareerLevel> levels{player->CareerLevel()};
    // One slot for each career level, indexed by the enum's value.
    std::vector<int> groupsPlayed(5, 0);
    // A round earns 100 of grant, which may queue an entry, and then lets a day pass, which may
    // play the front one. The limit of 200 rounds ends the loop if the career stops rising.
    for (int round = 0; round < 200 && player->CareerLevel() != CareerLevel::Professor; ++round) {
        const CareerLevel level = story->StoryCareerLevel();
        const int groups = story->GroupsOf(level);
        // The size before the grant is also the index at which a new entry would land, so the
        // check below looks at that entry even when older ones are still waiting.
        const std::size_t queued = story->storyQueue.size();
        Total(Total() + 100.0f);
        if (story->storyQueue.size() > queued && !story->storyQueue[queued].IsCareerMarker()) {
            const auto& entry = story->storyQueue[queued];
            // The progression is the share of the level's groups that come before this one: with 4
            // groups, the entry with story 2 carries 0.5 and the entry with story 0 carries 0.
            EXPECT_FLOAT_EQ(entry.careerStageProgression, static_cast<float>(entry.story) / static_cast<float>(groups));
        }
        // Both the level and the kind of the front entry are read before the tick, because the
        // tick can remove the entry and raise the level. A level's last group is thus counted for
        // the level it belongs to. Career markers are not counted as groups.
        const CareerLevel before = player->CareerLevel();
        const bool group = !story->storyQueue.empty() && !story->storyQueue.front().IsCareerMarker();
        NextDayTick();
        if (group) ++groupsPlayed[static_cast<int>(before)];
        if (player->CareerLevel() != before) levels.push_back(player->CareerLevel());
    }
    // The list grows only when the level changes, so equality rules out a skipped, repeated or
    // lowered level. The loop stops on reaching Professor, so that level's groups are left out of
    // the comparison below.
    EXPECT_EQ(levels, (std::vector<CareerLevel>{CareerLevel::Undergraduate, CareerLevel::PHDStudent, CareerLevel::PostDoc,
                                                 CareerLevel::PI, CareerLevel::Professor}));
    // Each rise came right at the end of its level's last group.
    for (int level = 0; level < 4; ++level)
        EXPECT_EQ(groupsPlayed[level], story->GroupsOf(static_cast<CareerLevel>(level))) << level;
    EXPECT_FLOAT_EQ(story->CareerStageProgress(), 0.0f) << "a rise starts the new level from nothing";
}

TEST_F(MainStoryTest, AtTheEndOfTheStoryNothingMoreIsAskedFor) {
    story->QueueEntireMainStory();
    // Each tick takes at most what is due, so the queue needs many days to drain; the limit of 100
    // ends the loop if an entry gets stuck.
    for (int round = 0; round < 100 && !story->storyQueue.empty(); ++round) NextDayTick();
    ASSERT_EQ(player->CareerLevel(), CareerLevel::Professor);
    EXPECT_FALSE(story->TryQueueStory()) << "nothing is left to queue";
    // The baseline is taken after the direct TryQueueStory call, so whatever that call logged is
    // not counted. Six day ticks must then add nothing and the change in grant exactly one line.
    const std::size_t asked = console.CountOf("Checking if should play next story", Engine::ConsoleEntry::Log);
    for (int day = 0; day < 6; ++day) NextDayTick();
    Total(Total() + 500.0f);
    EXPECT_EQ(console.CountOf("Checking if should play next story", Engine::ConsoleEntry::Log), asked + 1)
        << "only the grant's own check asks, and it queues nothing";
    EXPECT_TRUE(story->storyQueue.empty());
}

TEST_F(MainStoryTest, TheWholeStoryQueuedAtOnceHasAMarkerAfterEachLevelButTheLast) {
    story->QueueEntireMainStory();
    // The walk uses the number of markers seen so far as the level being filled. Entries before
    // the first marker must have stage 0, those after it stage 1, and so on; at each marker the
    // level just closed must hold all its groups.
    std::vector<int> perLevel(5, 0);
    int markers = 0;
    for (const auto& entry : story->storyQueue) {
        if (entry.IsCareerMarker()) {
            EXPECT_EQ(perLevel[markers], story->GroupsOf(static_cast<CareerLevel>(markers))) << "after level " << markers;
            ++markers;
        } else {
            EXPECT_EQ(entry.careerStage, markers);
            ++perLevel[entry.careerStage];
        }
    }
    // Five levels need four markers, since a marker stands between one level and the next and
    // nothing follows Professor.
    EXPECT_EQ(markers, 4);
    EXPECT_EQ(perLevel[4], story->GroupsOf(CareerLevel::Professor));
    EXPECT_TRUE(story->isStoryQueued);
    // With both ends equal the range holds a single value, so the gap between the queued groups no
    // longer varies.
    EXPECT_FLOAT_EQ(story->StoryParameters()->timeBetweenStories.minValue, 0.1f);
    EXPECT_FLOAT_EQ(story->StoryParameters()->timeBetweenStories.maxValue, 0.1f);
}

TEST_F(MainStoryTest, ADueGroupWaitsWhileAMenuIsOpen) {
    ASSERT_TRUE(Vornel::Lab::LabUIManager::Exist());
    Vornel::Lab::NewHamburgerMenu* bar = Vornel::Lab::LabUIManager::instance->hamburgerUI.Get();
    ASSERT_NE(bar, nullptr);
    Total(Total() + 100.0f);
    ASSERT_EQ(story->storyQueue.size(), 1u);
    // The menu is marked as open by setting the field, without a tap. The day that follows makes
    // the group due, yet it must stay in the queue and not be dropped.
    bar->activeMenu = Vornel::Lab::NewHamburgerMenu::MenuButtons::Equipment;
    NextDayTick();
    EXPECT_EQ(story->storyQueue.size(), 1u);
    // NULL_ stands for no open menu. The group that was held back plays on the very next tick.
    bar->activeMenu = Vornel::Lab::NewHamburgerMenu::MenuButtons::NULL_;
    NextDayTick();
    EXPECT_TRUE(story->storyQueue.empty());
}

// Main-story content that breaks its rules is reported, by name, when it loads.
TEST(MainStoryContent, ScenesOutOfOrderAreReportedAtLoad) {
    // One content file to write. The joins flag becomes autoPlayNextStory and puts the scene in
    // the same group as the one before it.
    struct Scene {
        const char* name;
        int id;
        int level;
        bool joins;
    };
    struct Case {
        const char* what;
        std::vector<Scene> scenes;
        const char* report;
        std::vector<int> groups;
    };
    // The last column gives the expected number of groups per level, starting at Undergraduate. In
    // the first row S_B joins S_A, so level 0 has one group of two scenes and level 1 has one: {1,
    // 1}. A scene that steps back a level or has none is left out, a level without scenes keeps an
    // empty slot, and an opening scene that claims to join still makes a group.
    const Case cases[] = {
        {"in order", {{"S_A", 1, 0, false}, {"S_B", 2, 0, true}, {"S_C", 3, 1, false}}, "", {1, 1}},
        {"a level goes down", {{"S_A", 1, 1, false}, {"S_B", 2, 0, false}}, "S_B (ID 2) is for a lower career level", {0, 1}},
        {"a level is missing", {{"S_A", 1, 1, false}}, "no scene for career level Undergraduate", {0, 1}},
        {"a level's first scene joins", {{"S_A", 1, 0, true}}, "S_A opens career level Undergraduate", {1}},
        {"no level", {{"S_A", 1, -1, false}}, "S_A has no career level", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case gets its own world and data folder, so one case's files and manager are not
        // there for the next.
        Testing::TestWorld tw;
        const std::filesystem::path root = std::filesystem::path(tw.DataDir()) / "content";
        const std::filesystem::path folder = root / "StoryAndDilemmas" / "MainStory";
        std::filesystem::create_directories(folder);
        // Each stream is a temporary that closes at the end of its statement, so the files are
        // complete before the asset root is pointed at them.
        for (const Scene& s : c.scenes)
            std::ofstream(folder / (std::string(s.name) + ".json"))
                << fmt::format(R"({{"type":"DilemmaDataAssetBase","ID":{},"isMainStory":true,"minCareerLevel":{},)"
                               R"("autoPlayNextStory":{},"hasDilemmaAttached":false}})",
                               s.id, s.level, s.joins ? "true" : "false");
        tw.UseAssetRoot(root.string());
        Testing::ConsoleCapture console;
        // The groups are read straight after this without stepping a frame: content is loaded and
        // checked while the component is being added. The console capture must therefore exist
        // already.
        auto* story = tw.World().CreateNode("MainStory")->AddComponentWith<MainStoryManager>(
            [](MainStoryManager& m) { m.doNotDestoryOnLoad = false; });
        // An empty report means that silence is expected. The search text leaves out the first
        // letter so that it matches both "Main story" and "main story".
        if (*c.report == '\0') {
            EXPECT_EQ(console.Count("ain story"), 0u);
        } else {
            EXPECT_EQ(console.Count(c.report), 1u);
        }
        std::vector<int> groups;
        for (const auto& level : story->mainStory) groups.push_back(static_cast<int>(level.careerElement.size()));
        EXPECT_EQ(groups, c.groups);
    }
}

}  // namespace
