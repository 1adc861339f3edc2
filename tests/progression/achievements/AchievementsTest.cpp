/*
 * Tests the achievement content, the counting and unlocking of progress, its saving, the popups
 * and the badges. The fixture builds the saved progress, the popup queue and the manager on one
 * node; events reported to the manager change the saved records, and popups and badges follow from
 * those. Records belong to the running world, so a test that restarts must fetch them again
 * through Record or Asset. Several tests change goals on the assets themselves to get small,
 * easily followed numbers.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/World.h"
#include "engine/data/Assets.h"
#include "engine/data/Files.h"
#include "engine/render/CountedAllocations.h"
#include "engine/ui/Canvas.h"
#include "foundation/log/ConsoleLog.h"
#include "foundation/saveload/SaveLoadManager.h"
#include "foundation/saveload/SaveableDataAsset.h"
#include "progression/achievements/AchievementButton.h"
#include "progression/achievements/AchievementTemplates.h"
#include "progression/achievements/AchivementDataAsset.h"
#include "progression/achievements/AchivementManager.h"
#include "progression/achievements/AchivementPopupManager.h"
#include "progression/achievements/SavedAchievementManager.h"
#include "progression/story/StoryManager.h"
#include "support/ConsoleCapture.h"
#include "support/TestWorld.h"

namespace {

using namespace Vornel::Achivements;
using Vornel::SaveLoad::SavedAchievementManager;

// Declared here because the content test uses it while its long table stands at the end.
std::string KeyName(AchivementDataAssetEnum key);

// The game's own achievements on a manager node, as the lab builds it (the saved progress first,
// unless a test asks for the other order), with the popup on a canvas.
class AchievementsTest : public ::testing::Test {
protected:
    void SetUp() override { Start(); }

    // Loads save slot 1 before any node exists, so the components find the saved data ready. A
    // failed assertion here leaves only this function; the test that called it goes on.
    void Start(bool savedFirst = true) {
        saveManager = Engine::Assets::Load<Qev::SaveLoad::SaveLoadManager>(Qev::SaveLoad::SaveableDataAsset::saveManagerPath);
        ASSERT_NE(saveManager, nullptr);
        saveManager->OnStart();
        saveManager->LoadGame(1);
        Engine::World& w = tw.World();
        Engine::Node* canvas = w.CreateNode("Canvas");
        canvas->AddComponent<Engine::Canvas>();
        popupNode = w.Instantiate(AchievementTemplates::kAchievementPopup, canvas);
        // Activation is held until all three components are on the node and have their references.
        // Without it a component would wake while the others were still missing.
        w.HoldActivation();
        Engine::Node* node = w.CreateNode("AchivementManager");
        // Called at one of two places below, before or after the manager, since the order of the
        // components on the node is what one test varies.
        auto addSaved = [&] {
            saved = node->AddComponentWith<SavedAchievementManager>([&](SavedAchievementManager& s) { s.saveManager = saveManager; });
        };
        if (savedFirst) addSaved();
        popups = node->AddComponentWith<AchivementPopupManager>([&](AchivementPopupManager& p) {
            p.animEvent = popupNode->GetComponent<Vornel::UI::AnimationEvents>();
            p.achievementAnimation = popupNode->GetComponent<Engine::Animator>();
        });
        manager = node->AddComponentWith<AchivementManager>([](AchivementManager& m) { m.doNotDestoryOnLoad = false; });
        if (!savedFirst) addSaved();
        w.ReleaseActivation();
        tw.Step();
    }

    // Saves, throws the world away and builds it anew. Start assigns the saved, popups and manager
    // pointers afresh; any record pointer taken before this call must not be used after it.
    void SaveAndRestart(bool savedFirst = true) {
        ASSERT_TRUE(saveManager->SaveGame());
        tw.Restart();
        Start(savedFirst);
    }

    // Goes through the records, so it gives null when there is none for the key, even if the asset
    // exists. When several records match, the first is used.
    AchivementDataAsset* Asset(AchivementDataAssetEnum key) {
        auto records = manager->GetAllAchivements(key);
        return records.empty() ? nullptr : records.front()->Achievement();
    }
    SavedAchivement* Record(AchivementDataAssetEnum key) { return manager->GetAchivements(Asset(key)); }

    // Comes before the world so that it outlives it and catches messages from its start to its
    // end.
    Testing::ConsoleCapture console{};
    Testing::TestWorld tw{};
    Qev::SaveLoad::SaveLoadManager* saveManager = nullptr;
    Engine::Node* popupNode = nullptr;
    SavedAchievementManager* saved = nullptr;
    AchivementPopupManager* popups = nullptr;
    AchivementManager* manager = nullptr;
};

TEST(AchievementContent, EveryKeyHasOneAssetWithItsPicturesAndAGoal) {
    Testing::ConsoleCapture console;
    Testing::TestWorld tw;
    const auto assets = Engine::Assets::LoadAll<AchivementDataAsset>(AchivementDataAsset::DATA_LOCATION);
    // Together with the unique keys below, the fixed count shows that no key is left out: 54
    // different keys for the 54 names in KeyName's table.
    ASSERT_EQ(assets.size(), 54u);
    std::set<int> ids;
    std::set<int> keys;
    for (const AchivementDataAsset* a : assets) {
        SCOPED_TRACE(a->GetName());
        // insert reports false in its second part when the value was already in the set, which is
        // how a duplicate shows.
        EXPECT_TRUE(ids.insert(a->id).second) << "duplicate id " << a->id;
        EXPECT_TRUE(keys.insert(static_cast<int>(a->attachedEnum)).second) << "duplicate key";
        EXPECT_EQ(a->GetName(), KeyName(a->attachedEnum)) << "the asset is named after its key";
        EXPECT_FALSE(a->achivementName.empty());
        EXPECT_FALSE(a->achivementShortName.empty());
        EXPECT_FALSE(a->description.empty());
        // An assertion rather than an expectation, because the next line looks inside the type;
        // the same goes for the difficulty.
        ASSERT_TRUE(a->type);
        EXPECT_TRUE(a->type->typeImage);
        ASSERT_TRUE(a->difficulty);
        EXPECT_TRUE(a->difficulty->starImage);
        // A goal below 1 would make no sense even for achievements that are simply unlocked, as
        // unlocking sets the value to 1.
        EXPECT_GE(a->incrementalGoal, 1.0f);
        // The flag and the type hold the same fact twice and must agree: linked exactly when the
        // type is not NONE.
        EXPECT_EQ(a->isLinkedAchivement, a->linkedAchivementType != AchivementLinkedTypeEnum::NONE);
    }
    EXPECT_EQ(console.Problems(), 0u);
}

TEST_F(AchievementsTest, EventsCountTowardsEveryLinkedAchievementAndTheCountSurvivesAReload) {
    // One event reaches all three achievements linked to hiring; the first is finished by a single
    // hire while the others start counting.
    manager->IncrementAchivement(AchivementLinkedTypeEnum::HIRE_STAFF, 1.0f);
    EXPECT_TRUE(Record(AchivementDataAssetEnum::A__18_COLLABORATIONCADET)->isCompleted);
    EXPECT_FLOAT_EQ(Record(AchivementDataAssetEnum::A__19_COLLABORATIONMASTER)->CurrentValue(), 1.0f);
    EXPECT_FLOAT_EQ(Record(AchivementDataAssetEnum::A__20_COLLABORATIONSAGE)->CurrentValue(), 1.0f);
    manager->IncrementAchivement(AchivementLinkedTypeEnum::FREEZE_STEM_CELL, 20.0f);
    // Noted before the restart so that the number read back from the save can be compared with it.
    const int complete = manager->NumberOfCompleteAchivements();

    SaveAndRestart();
    EXPECT_EQ(manager->NumberOfCompleteAchivements(), complete);
    EXPECT_FLOAT_EQ(Record(AchivementDataAssetEnum::A__15_FREEZINGPOT)->CurrentValue(), 20.0f);
    // The same 10 goes to both freezing achievements, each held at its own goal: 20 + 10 stops at
    // 25 for the first, while the second takes the full 30.
    manager->IncrementAchivement(AchivementLinkedTypeEnum::FREEZE_STEM_CELL, 10.0f);
    EXPECT_FLOAT_EQ(Record(AchivementDataAssetEnum::A__15_FREEZINGPOT)->CurrentValue(), 25.0f) << "held at the goal";
    EXPECT_TRUE(Record(AchivementDataAssetEnum::A__15_FREEZINGPOT)->isCompleted);
    EXPECT_FLOAT_EQ(Record(AchivementDataAssetEnum::A__16_FREEZINGBOX)->CurrentValue(), 30.0f);
}

// The records used to be topped up with zeros and saved before the saved progress was read when
// the manager came first on its node; the progress was lost.
TEST_F(AchievementsTest, AManagerCreatedBeforeItsSavedProgressKeepsThatProgress) {
    manager->IncrementAchivement(AchivementLinkedTypeEnum::GROW_CELLS, 150.0f);
    // Rebuilds with the manager ahead of the saved progress on the node, the order in which it has
    // to wait for the records to be read.
    SaveAndRestart(false);
    ASSERT_NE(Record(AchivementDataAssetEnum::A__45_CELLCULTUREGRADUATE), nullptr);
    EXPECT_FLOAT_EQ(Record(AchivementDataAssetEnum::A__45_CELLCULTUREGRADUATE)->CurrentValue(), 150.0f);
    EXPECT_TRUE(Record(AchivementDataAssetEnum::A__44_CELLCULTUREJUNIOR)->isCompleted);
    // Restarts without calling SaveGame, so this start reads the file as the start in reversed
    // order left it. A file filled with zeros there would show here.
    tw.Restart();
    Start(true);
    EXPECT_FLOAT_EQ(Record(AchivementDataAssetEnum::A__45_CELLCULTUREGRADUATE)->CurrentValue(), 150.0f)
        << "and the save made at that creation held it too";
}

// The lab counts grown cells every day: once warm, a count and its log line allocate nothing.
TEST_F(AchievementsTest, ACountOnTheWayToItsGoalAllocatesNothing) {
    // The warm-up: buffers that grow on first use do so here, outside the measured part. It also
    // makes the final value 1 + 3 = 4.
    manager->IncrementAchivement(AchivementLinkedTypeEnum::GROW_CELLS, 1.0f);
    int shown = 0;
    // This sink only adds to a number and keeps no text, so it brings no allocations of its own
    // into the measurement.
    Engine::Console::SetSink([&shown](Engine::ConsoleEntry, const std::string&) { ++shown; });
    std::size_t made = 0;
    {
        // The counter lives only inside this block and its total is copied out, so the checks and
        // string work below are not counted.
        RenderTesting::CountedAllocations count;
        for (int i = 0; i < 3; ++i) manager->IncrementAchivement(AchivementLinkedTypeEnum::GROW_CELLS, 1.0f);
        made = count.Made();
    }
    EXPECT_EQ(made, 0u);
    EXPECT_FLOAT_EQ(Record(AchivementDataAssetEnum::A__44_CELLCULTUREJUNIOR)->CurrentValue(), 4.0f);
    EXPECT_FALSE(Record(AchivementDataAssetEnum::A__44_CELLCULTUREJUNIOR)->isCompleted);
    // Each of the 3 counts logs one line for every achievement linked to growing cells. This holds
    // only while none of them is complete, because complete ones are skipped without a line.
    EXPECT_EQ(shown, 3 * static_cast<int>(manager->GetAllAchivements(AchivementLinkedTypeEnum::GROW_CELLS).size()));
    // The sink dropped the text, so the wording is checked in the log file. A file that cannot be
    // read gives an empty string, and the search below then fails.
    const std::string file =
        Engine::Files::ReadAll(Qev::ConsoleLog::LogFolerName + Qev::ConsoleLog::LogName).value_or(std::string());
    // The text looked for ends at "4/", so the check does not depend on the goal's value.
    EXPECT_NE(file.find(Asset(AchivementDataAssetEnum::A__44_CELLCULTUREJUNIOR)->achivementName +
                        " Increased value by 1 now at 4/"),
              std::string::npos);
}

TEST_F(AchievementsTest, ReportsWithoutRecordsAreIgnoredAndMakeNone) {
    // Empties the records behind the manager's back: both ways of reporting must look a record up
    // and do nothing when it is missing, not add one.
    saved->savedAchivements.clear();
    manager->IncrementAchivement(AchivementLinkedTypeEnum::HIRE_STAFF, 1.0f);
    manager->UnlockAchivement(AchivementDataAssetEnum::A__6_RR);
    EXPECT_TRUE(saved->savedAchivements.empty());
    EXPECT_EQ(manager->NumberOfCompleteAchivements(), 0);
}

TEST_F(AchievementsTest, ValuesAreHeldAtTheGoalAndCompletionIsFinal) {
    AchivementDataAsset* pot = Asset(AchivementDataAssetEnum::A__15_FREEZINGPOT);
    // A goal of 10 makes the limit easy to reach: 9.5 is still unfinished, and 9.5 + 1 = 10.5 is
    // held at 10.
    pot->incrementalGoal = 10.0f;
    manager->IncrementAchivement(pot, 9.5f);
    EXPECT_FALSE(manager->GetAchivements(pot)->isCompleted);
    manager->IncrementAchivement(pot, 1.0f);
    EXPECT_FLOAT_EQ(manager->GetAchivements(pot)->CurrentValue(), 10.0f);
    EXPECT_TRUE(manager->GetAchivements(pot)->isCompleted);
    // Cleared so that an empty console proves the next report logged nothing.
    console.Clear();
    manager->IncrementAchivement(pot, 1.0f);
    EXPECT_TRUE(console.lines.empty()) << "a complete achievement is left alone";
    // Unlocking returns whether it changed something, so a complete achievement gives false.
    EXPECT_FALSE(manager->UnlockAchivement(pot));

    // Unlocking an unfinished counting one sets it to 1 and completes it.
    AchivementDataAsset* box = Asset(AchivementDataAssetEnum::A__16_FREEZINGBOX);
    EXPECT_TRUE(manager->UnlockAchivement(box));
    // The value becomes 1 and not the goal, so a complete record can hold less than its goal.
    // Completion has to be read from the flag, not worked out from the value.
    EXPECT_FLOAT_EQ(manager->GetAchivements(box)->CurrentValue(), 1.0f);
    EXPECT_TRUE(manager->GetAchivements(box)->isCompleted);
}

TEST_F(AchievementsTest, ARecordWhoseAchievementIsGoneIsDroppedAtTheNextStart) {
    manager->IncrementAchivement(AchivementLinkedTypeEnum::GROW_CELLS, 50.0f);
    // Adds a record whose id belongs to no asset and saves it with the others. The next start
    // drops it, leaving one record for each of the 54 assets, and the real progress of 50 is kept.
    saved->savedAchivements.push_back({});
    saved->savedAchivements.back().id = 999;
    SaveAndRestart();
    EXPECT_EQ(saved->savedAchivements.size(), 54u);
    EXPECT_FLOAT_EQ(Record(AchivementDataAssetEnum::A__44_CELLCULTUREJUNIOR)->CurrentValue(), 50.0f);
}

TEST_F(AchievementsTest, OnlyAnUnlockPlaysTheStoryOfAnAchievement) {
    auto* stories = tw.World().CreateNode("Stories")->AddComponentWith<Vornel::Story::StoryManager>(
        [](Vornel::Story::StoryManager& s) { s.doNotDestoryOnLoad = false; });
    int started = 0;
    Engine::Subscription counted = stories->OnStoryStart.Add([&] { ++started; });
    AchivementDataAsset* organs = Asset(AchivementDataAssetEnum::A__35_ARTIFICIALORGANS);
    ASSERT_TRUE(organs->hasStoryEvent);
    // One step completes this achievement, but by counting, and that way no story starts.
    manager->IncrementAchivement(organs, 1.0f);
    EXPECT_TRUE(manager->GetAchivements(organs)->isCompleted);
    EXPECT_EQ(started, 0);
    // The flag is taken back by hand because a complete achievement cannot be unlocked again; the
    // unlock would do nothing and the story would not start.
    manager->GetAchivements(organs)->isCompleted = false;
    manager->UnlockAchivement(AchivementDataAssetEnum::A__35_ARTIFICIALORGANS);
    EXPECT_EQ(started, 1);
}

TEST_F(AchievementsTest, PopupsComeOneAfterAnotherAndWaitWhileThePopupIsOff) {
    auto* title = popupNode->Find("Card/Body/Title")->GetComponent<Engine::Text>();
    // Points the popup manager at the title inside the popup, so the test can read which
    // achievement is on show.
    popups->popUpTitle = title;
    manager->UnlockAchivement(AchivementDataAssetEnum::A__6_RR);
    manager->UnlockAchivement(AchivementDataAssetEnum::A__3_ICEICEBABY);
    manager->UnlockAchivement(AchivementDataAssetEnum::A__5_SPRINGCLEANING);
    EXPECT_EQ(title->text, "R and R") << "the first shows at once";
    // Three were unlocked and one is already showing, so only two are waiting.
    EXPECT_EQ(popups->achievementAnimationQueue.size(), 2u);
    // 3.6 s is long enough for one popup to finish and the next to begin, but not for two. After
    // the third wait nothing is left to play.
    tw.StepSeconds(3.6);
    EXPECT_EQ(title->text, "Ice Ice Baby");
    tw.StepSeconds(3.6);
    EXPECT_EQ(title->text, "Spring Cleaning");
    tw.StepSeconds(3.6);
    EXPECT_FALSE(popups->isAchievementAnimationPlaying);

    // With the popup off an unlock is kept in the queue instead of being shown or lost, and one
    // frame after it is switched on again the title changes.
    popupNode->SetActive(false);
    tw.Step();
    manager->UnlockAchivement(AchivementDataAssetEnum::A__4_DOINGTHESPLITS);
    tw.Step(5);
    EXPECT_EQ(popups->achievementAnimationQueue.size(), 1u) << "waits while the lab is hidden";
    popupNode->SetActive(true);
    tw.Step();
    EXPECT_EQ(title->text, "Doing the Splits");
}

TEST(AchievementMenu, TheContentGrowsAColumnForEveryTwoBadges) {
    // Both results fit 450 x (n / 2 + 1) with whole-number division: 7 gives 4 columns or 1800, 8
    // gives 5 or 2250. An even count therefore has a spare column at the end.
    EXPECT_FLOAT_EQ(AchivementPopupManager::ContentWidth(7), 1800.0f);
    EXPECT_FLOAT_EQ(AchivementPopupManager::ContentWidth(8), 2250.0f);
}

TEST_F(AchievementsTest, ABadgeShowsItsProgressAndAStarOnlyWhenDoneAndItCanShowOne) {
    Engine::Node* node = tw.World().Instantiate(AchievementTemplates::kAchievementButton);
    auto* button = node->GetComponent<AchievementButton>();
    AchivementDataAsset* master = Asset(AchivementDataAssetEnum::A__19_COLLABORATIONMASTER);
    // With a goal of 4, a progress of 3 fills 3/4 = 0.75 of the circle and the next step completes
    // it.
    master->incrementalGoal = 4.0f;
    manager->IncrementAchivement(master, 3.0f);
    button->Init(*manager->GetAchivements(master));
    EXPECT_FLOAT_EQ(button->greenCircle->fillAmount, 0.75f);
    EXPECT_FALSE(button->starImage->GetNode().IsActiveSelf());
    EXPECT_TRUE(button->midCircleItem->IsActiveSelf());
    // Init is not called again: the badge is tied to its record and redraws itself when the
    // progress changes, swapping the middle item for the star.
    manager->IncrementAchivement(master, 1.0f);
    EXPECT_TRUE(button->starImage->GetNode().IsActiveSelf()) << "it follows the progress";
    EXPECT_FALSE(button->midCircleItem->IsActiveSelf());

    // A goal of 0 stays within 0..1 and a missing difficulty shows no star, without failing.
    AchivementDataAsset* sage = Asset(AchivementDataAssetEnum::A__20_COLLABORATIONSAGE);
    // Progress divided by a goal of 0 would be 0/0, which is not a number; the badge must show an
    // empty circle instead.
    sage->incrementalGoal = 0.0f;
    sage->difficulty.Reset();
    Engine::Node* other = tw.World().Instantiate(AchievementTemplates::kAchievementButton);
    auto* second = other->GetComponent<AchievementButton>();
    second->Init(*manager->GetAchivements(sage));
    EXPECT_FLOAT_EQ(second->greenCircle->fillAmount, 0.0f);
    // Writing the flag directly tells nobody, so the badge's update is called by hand. Although
    // complete, it has no difficulty to take a star from and leaves the star hidden.
    manager->GetAchivements(sage)->isCompleted = true;
    second->OnAchievementUpdate();
    EXPECT_FALSE(second->starImage->GetNode().IsActiveSelf());
}

// Turns a key into the name its asset must carry. The key's number is the index into the table, so
// a key added, removed or moved in the enum needs the same change here.
std::string KeyName(AchivementDataAssetEnum key) {
    // The order is that of the enum's values, not of the numbers inside the names: A__10_GEARUP is
    // at index 2 and A__1_CHOICEANDCONSEQUENCE at 12.
    static const char* const names[] = {
        "_NOT_IN_EXCEL_A__31_LIVERUPTOIT", "A__0_HELLOWORLD", "A__10_GEARUP", "A__11_SHINYNEWTOYS", "A__12_SUPERLAB",
        "A__13_GOLDENLAB", "A__14_PLATINUMLAB", "A__15_FREEZINGPOT", "A__16_FREEZINGBOX", "A__17_FREEZINGBANK",
        "A__18_COLLABORATIONCADET", "A__19_COLLABORATIONMASTER", "A__1_CHOICEANDCONSEQUENCE", "A__20_COLLABORATIONSAGE",
        "A__21_THEWORLDISTHEIROYSTER", "A__22_DEEPLEARNER", "A__23_LEARNINGDEEPER", "A__24_DEEPESTLEARNER",
        "A__25_FIRSTDIFFERENTIATION", "A__26_EYESEEYOU", "A__27_BLOODSWEATANDTEARS", "A__28_HOLDINGYOURNERVE",
        "A__29_SAVINGSKIN", "A__2_HUNGYHUNGRYSTEMCELLS", "A__30_FEELITINYOURGUT", "A__31_LIVERDIE",
        "A__32_DIFFERENTIATIONGRADUATE", "A__33_DIFFERENTIATIONSEMIPRO", "A__34_DIFFERENTIATIONPRO", "A__35_ARTIFICIALORGANS",
        "A__36_SCRIVENER", "A__37_EXPERT", "A__38_AUTHORITY", "A__39_5STARPAPER", "A__3_ICEICEBABY", "A__40_HELLOCELLS",
        "A__41_SUPPLYANDDEMAND", "A__42_SPECIALDELIVERY", "A__43_SHOPAHOLIC", "A__44_CELLCULTUREJUNIOR",
        "A__45_CELLCULTUREGRADUATE", "A__46_CELLCULTURESEMIPRO", "A__47_CELLCULTUREPRO", "A__48_CELLCULTURESAGE",
        "A__49_PHDLIFE", "A__4_DOINGTHESPLITS", "A__50_POSTDOCLIFE", "A__51_HELLOPRINCIPALINVESTIGATOR",
        "A__52_HELLOPROFESSOR", "A__5_SPRINGCLEANING", "A__6_RR", "A__7_FIRSTDISCOVERY", "A__8_EMBRYONICDISCOVERY",
        "A__9_PROJECTPRO"};
    const int i = static_cast<int>(key);
    // The limit of 54 is the table's length and must change with it. A key outside the table gives
    // an empty string, which matches no named asset, so the content test fails instead of reading
    // past the end.
    return i >= 0 && i < 54 ? names[i] : std::string();
}

}  // namespace
