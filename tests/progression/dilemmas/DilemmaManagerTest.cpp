/*
 * Runs a dilemma manager in a small lab with no dilemma screen, so what a start, a pick or a tick
 * does can be read at once from its public fields and events. Start builds the world and wires the
 * manager to a save manager, a story manager and a menu bar. A test then sets up candidates and
 * career level, puts the clock where it wants it, and either calls the manager directly or raises
 * the clock's update event. Setting the time raises nothing by itself, so a test about ticks has
 * to do both. The last test runs Start again after a world restart to see what a save carries
 * over.
 */
#include "progression/dilemmas/DilemmaManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/data/Assets.h"
#include "foundation/saveload/SaveLoadManager.h"
#include "foundation/saveload/SaveableDataAsset.h"
#include "progression/dilemmas/DilemmaDataAssetBase.h"
#include "progression/story/StoryManager.h"
#include "shell/hud/NewHamburgerMenu.h"
#include "staff/courses/StaffUpgradeBase.h"
#include "support/ConsoleCapture.h"
#include "support/MiniLab.h"
#include "support/TestWorld.h"

namespace {

using Vornel::Dilemmas::DilemmaDataAssetBase;
using Vornel::Dilemmas::DilemmaManager;
using Comparison = Qev::Variables::ComparisonType::Comparison;
using Ref = Engine::Ref<DilemmaDataAssetBase>;

// A lab with the player (an undergraduate) and one collaborator, a story manager and a menu bar,
// and a dilemma manager without a screen: a dilemma that starts ends at once.
class DilemmaManagerTest : public ::testing::Test {
protected:
    void SetUp() override { Start(); }

    // Kept apart from SetUp because the save test calls it again after a restart. Each call
    // replaces every pointer of the fixture, so pointers copied out before a restart must not be
    // used after it. The save is loaded before the dilemma manager is created, and that manager is
    // expected to come up with the saved schedule.
    void Start() {
        saveManager = Engine::Assets::Load<Qev::SaveLoad::SaveLoadManager>(Qev::SaveLoad::SaveableDataAsset::saveManagerPath);
        saveManager->OnStart();
        saveManager->LoadGame(1);
        // On a second Start the new lab is built before the assignment destroys the previous one,
        // so both exist for a moment.
        lab = std::make_unique<Testing::MiniLab>(tw);
        player = lab->AddMember("Player", -1, true);
        // The pre-story test looks this member up by ID 7 and by name. Being the one member
        // besides the player, it is also the one possible speaker.
        lab->AddMember("Collaborator", 7);
        Engine::World& w = tw.World();
        stories = w.CreateNode("Stories")->AddComponentWith<Vornel::Story::StoryManager>([](auto& s) { s.doNotDestoryOnLoad = false; });
        bar = w.CreateNode("MenuBar")->AddComponent<Vornel::Lab::NewHamburgerMenu>();
        Engine::Node* node = w.CreateNode("DilemmaManager");
        // The parameters go on the same node before the manager does, and they point at the bar
        // whose activeMenu the menu test changes.
        node->AddComponentWith<Vornel::Dilemmas::DilemmaManagerParameters>([&](auto& p) { p.hamburgerMenu = bar; });
        dilemmas = node->AddComponentWith<DilemmaManager>([&](DilemmaManager& d) {
            d.doNotDestoryOnLoad = false;
            d.needSaving = true;
            d.saveManager = saveManager;
        });
        lab->Start();
        // Drops whatever building the lab has logged, so the capture starts empty for the test
        // body.
        console.Clear();
    }

    // Gives a dilemma that the undergraduate player can get and that needs no story first. Tests
    // then change the one condition they are about. IDs must differ within a test, because played
    // dilemmas are remembered by ID.
    DilemmaDataAssetBase* Make(const std::string& name, int id) {
        auto* d = Engine::Assets::Create<DilemmaDataAssetBase>(name);
        d->ID = id;
        d->hasPreDilemmaStory = false;
        d->minCareerLevel = CareerLevel::Undergraduate;
        return d;
    }
    void Level(CareerLevel level) { player->StaffSettings()->careerLevel = level; }
    float Now() const { return lab->clock->CurrentDayTime(); }
    // Splits a day time into whole days and the fraction: 3.2 gives daysPassed 3 and currentTime
    // 0.2. The cast cuts towards zero, so the time must not be negative.
    void At(float now) {
        lab->clock->daysPassed = static_cast<int>(now);
        lab->clock->currentTime = now - static_cast<float>(lab->clock->daysPassed);
    }

    // Members are destroyed in reverse order: the lab goes before the world it was built in, and
    // the console capture outlives both.
    Testing::ConsoleCapture console{};
    Testing::TestWorld tw{};
    Qev::SaveLoad::SaveLoadManager* saveManager = nullptr;
    std::unique_ptr<Testing::MiniLab> lab{};
    Vornel::Staff::StaffMember* player = nullptr;
    Vornel::Story::StoryManager* stories = nullptr;
    Vornel::Lab::NewHamburgerMenu* bar = nullptr;
    DilemmaManager* dilemmas = nullptr;
};

// The first draw lies 1 to 1.5 days after the start. Unlocking draws again, 0.5 to 2.5 days from
// now, so at 3.2 the result must fall between 3.7 and 5.7.
TEST_F(DilemmaManagerTest, TheFirstDilemmaIsDueADayOrSoInAndTheTutorialsEndRedrawsItFromTheInBetweenRange) {
    const float start = Now();
    EXPECT_GE(dilemmas->timeOfNextDilema, start + 1.0f);
    EXPECT_LE(dilemmas->timeOfNextDilema, start + 1.5f);
    EXPECT_FALSE(dilemmas->isFirstDilemma);
    EXPECT_FALSE(dilemmas->dilemiasUnlocked);
    At(3.2f);
    dilemmas->UnlockDilemmaSystem();
    EXPECT_TRUE(dilemmas->dilemiasUnlocked);
    EXPECT_GE(dilemmas->timeOfNextDilema, 3.7f);
    EXPECT_LE(dilemmas->timeOfNextDilema, 5.7f);
}

TEST_F(DilemmaManagerTest, QueuedTimesAreKeptClearOfAStoryOnlyWhenSet) {
    At(2.0f);
    // With now at 2.0 and a gap of 0.1 the earliest allowed time is 2.1. So 2.05 moves up to 2.1,
    // not to 2.15, 2.3 is already clear and stays, and -1 means no time is set and must not turn
    // into a real one.
    struct Case {
        float next;
        float expected;
    } cases[] = {{-1.0f, -1.0f}, {2.05f, 2.1f}, {2.3f, 2.3f}};
    for (const Case& c : cases) {
        dilemmas->timeOfNextDilema = c.next;
        dilemmas->AddTimeToQueuedEvent(0.1f);
        EXPECT_FLOAT_EQ(dilemmas->timeOfNextDilema, c.expected) << c.next;
    }
}

TEST_F(DilemmaManagerTest, EligibilityFollowsCareerRangePlayedIdsRequirementsAndThePrincipalInvestigatorRule) {
    auto* variable = Engine::Assets::Create<Qev::Variables::FloatVariable>("VAR_TEST");
    variable->ForceSetValue(0.5f);
    auto* withPi = Engine::Assets::Create<Vornel::Story::StoryDataDataAsset>("SO_WithPI");
    withPi->storyData.withPrincipalInvestigator = true;
    struct Case {
        const char* what;
        CareerLevel player;
        CareerLevel min;
        CareerLevel max;
        bool eligible;
        void (*tweak)(DilemmaDataAssetBase&);
    };
    // The tweaks are plain function pointers, and a lambda converts to one only if it captures
    // nothing. Statics can be used without a capture. They are assigned separately from their
    // initialisation so that a repeated run gets its own assets and not those of the first run.
    static Qev::Variables::FloatVariable* var = nullptr;
    static Vornel::Story::StoryDataDataAsset* pi = nullptr;
    var = variable;
    pi = withPi;
    const auto none = [](DilemmaDataAssetBase&) {};
    const Case cases[] = {
        {"within the range", CareerLevel::PHDStudent, CareerLevel::Undergraduate, CareerLevel::PostDoc, true, none},
        {"below the range", CareerLevel::Undergraduate, CareerLevel::PHDStudent, CareerLevel::NOT_SET, false, none},
        {"above the range", CareerLevel::PI, CareerLevel::Undergraduate, CareerLevel::PostDoc, false, none},
        {"no top", CareerLevel::Professor, CareerLevel::PHDStudent, CareerLevel::NOT_SET, true, none},
        {"main story", CareerLevel::Undergraduate, CareerLevel::Undergraduate, CareerLevel::NOT_SET, false,
         [](DilemmaDataAssetBase& d) { d.isMainStory = true; }},
        {"no question", CareerLevel::Undergraduate, CareerLevel::Undergraduate, CareerLevel::NOT_SET, false,
         [](DilemmaDataAssetBase& d) { d.hasDilemmaAttached = false; }},
        {"the PI speaks to a PI", CareerLevel::PI, CareerLevel::Undergraduate, CareerLevel::NOT_SET, false,
         [](DilemmaDataAssetBase& d) { d.preDilemmaStorySO = pi; }},
        {"the PI speaks to a postdoc", CareerLevel::PostDoc, CareerLevel::Undergraduate, CareerLevel::NOT_SET, true,
         [](DilemmaDataAssetBase& d) { d.preDilemmaStorySO = pi; }},
        {"0.5 >= 0.5 holds", CareerLevel::Undergraduate, CareerLevel::Undergraduate, CareerLevel::NOT_SET, true,
         [](DilemmaDataAssetBase& d) {
             // The variable holds exactly 0.5, so this row and the next differ only in whether
             // equality is enough.
             d.hasLinkedVariable = true;
             d.requirements.resize(1);
             d.requirements[0].linkedStatType = Comparison::GreaterThanOrEqual;
             d.requirements[0].valueToHitForLinkedStat = 0.5f;
             d.requirements[0].linkedVariable = var;
         }},
        {"0.5 > 0.5 does not", CareerLevel::Undergraduate, CareerLevel::Undergraduate, CareerLevel::NOT_SET, false,
         [](DilemmaDataAssetBase& d) {
             d.hasLinkedVariable = true;
             d.requirements.resize(1);
             d.requirements[0].linkedStatType = Comparison::GreaterThan;
             d.requirements[0].valueToHitForLinkedStat = 0.5f;
             d.requirements[0].linkedVariable = var;
         }},
        {"requirements unread without the flag", CareerLevel::Undergraduate, CareerLevel::Undergraduate, CareerLevel::NOT_SET,
         true, [](DilemmaDataAssetBase& d) {
             // The requirement is filled in but hasLinkedVariable is not set, so the dilemma must
             // be eligible without the comparison being made.
             d.requirements.resize(1);
             d.requirements[0].linkedStatType = Comparison::LessThan;
             d.requirements[0].linkedVariable = var;
         }},
    };
    // A fresh ID for each row keeps the played list out of the result, leaving the row's own
    // condition to decide.
    int id = 100;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DilemmaDataAssetBase* d = Make(std::string("D_") + std::to_string(id), id);
        ++id;
        d->minCareerLevel = c.min;
        d->maxCareerLevel = c.max;
        // Runs after the career range is set, so a tweak has the last word on any field.
        c.tweak(*d);
        Level(c.player);
        EXPECT_EQ(dilemmas->IsEligible(*d), c.eligible);
    }
    // The last row left the player an undergraduate, which is within this dilemma's range. Only
    // the played ID can make it ineligible.
    DilemmaDataAssetBase* played = Make("D_Played", 200);
    dilemmas->playedDilemmaIDs.push_back(200);
    EXPECT_FALSE(dilemmas->IsEligible(*played)) << "a dilemma plays once a game";
}

TEST_F(DilemmaManagerTest, APickTakesTheFirstEligibleAndPutsThePassedOverBackInTheirOrder) {
    DilemmaDataAssetBase* a = Make("D_A", 1);
    DilemmaDataAssetBase* b = Make("D_B", 2);
    DilemmaDataAssetBase* c = Make("D_C", 3);
    // The player is an undergraduate, so a and b are passed over and c is the first that fits,
    // wherever the search starts.
    a->minCareerLevel = b->minCareerLevel = CareerLevel::Professor;
    dilemmas->savedPlayingDilemma = -1;
    dilemmas->potentialDilemmas = {a, b, c};
    EXPECT_EQ(dilemmas->PickRandomDilemma(), c);
    EXPECT_EQ(dilemmas->potentialDilemmas, (std::vector<Ref>{a, b}));

    // A repeatable dilemma returns to the list after a pick, whereas above c was taken out of it.
    c->canRepeat = true;
    dilemmas->potentialDilemmas = {a, b, c};
    EXPECT_EQ(dilemmas->PickRandomDilemma(), c);
    EXPECT_EQ(dilemmas->potentialDilemmas, (std::vector<Ref>{a, b, c})) << "it goes back among the candidates";
    // The played ID is entered by hand here. It outweighs canRepeat, which only decides whether
    // the dilemma stays on the list.
    dilemmas->playedDilemmaIDs.push_back(3);
    EXPECT_EQ(dilemmas->PickRandomDilemma(), nullptr) << "...but it is not eligible again";
    EXPECT_EQ(dilemmas->potentialDilemmas, (std::vector<Ref>{a, b, c})) << "nobody eligible: the order stays";
}

TEST_F(DilemmaManagerTest, ADueDilemmaPlaysOnATickWhenThePlayerIsInAndARefusedOneIsLostForGood) {
    DilemmaDataAssetBase* d = Make("D_Due", 11);
    dilemmas->potentialDilemmas = {d};
    dilemmas->savedPlayingDilemma = -1;
    dilemmas->dilemiasUnlocked = true;
    At(2.0f);
    // Just before now (2.0), so the dilemma is due on the next tick.
    dilemmas->timeOfNextDilema = 1.9f;

    // A story on screen: the pick is refused, yet it counts as played and the next time is drawn.
    stories->isStoryBeingPlayed = true;
    // One tick at the time already set; the clock itself does not move on.
    lab->clock->onUpdateTime.Raise();
    EXPECT_EQ(dilemmas->playedDilemmaIDs, std::vector<int>{11});
    EXPECT_FALSE(dilemmas->IsCurrentlyPlayingDilemma());
    // The new time is drawn 0.5 to 2.5 days from now, the same range as after unlocking: 2.0 gives
    // 2.5 to 4.5.
    EXPECT_GE(dilemmas->timeOfNextDilema, 2.5f);
    EXPECT_LE(dilemmas->timeOfNextDilema, 4.5f);
    stories->isStoryBeingPlayed = false;

    DilemmaDataAssetBase* next = Make("D_Next", 12);
    dilemmas->potentialDilemmas = {next};
    // The refused pick has drawn a later time, so the next dilemma has to be made due again.
    dilemmas->timeOfNextDilema = 1.9f;
    // A current upgrade that finishes at 5.0, with now at 2.0, is what makes the player count as
    // away.
    player->upgradeFinishTime = 5.0f;
    player->currentStaffUpgrade = Engine::Assets::Create<Vornel::Staff::StaffUpgradeBase>("SU_Away");
    lab->clock->onUpdateTime.Raise();
    EXPECT_EQ(dilemmas->playedDilemmaIDs.size(), 1u) << "nothing while the player is away";
    // The due time is not set again before the next tick. Absence only postpones a dilemma, unlike
    // a story on screen, which uses it up.
    player->currentStaffUpgrade.Reset();
    int started = 0;
    int ended = 0;
    Engine::Subscription s1 = dilemmas->onDilemmaStart.Add([&] { ++started; });
    Engine::Subscription s2 = dilemmas->onDilemmaCompelete.Add([&] { ++ended; });
    lab->clock->onUpdateTime.Raise();
    EXPECT_EQ(dilemmas->playedDilemmaIDs, (std::vector<int>{11, 12}));
    EXPECT_EQ(started, 1);
    EXPECT_EQ(ended, 1) << "without a screen it is over at once";
    EXPECT_FALSE(dilemmas->IsCurrentlyPlayingDilemma());
}

// The last argument marks the dilemma as random. With a menu open the random one is refused and
// returns false, while the same dilemma started directly goes ahead and, having no screen,
// completes within the call.
TEST_F(DilemmaManagerTest, OnlyARandomDilemmaWaitsForAnOpenMenu) {
    DilemmaDataAssetBase* d = Make("D_Menu", 21);
    bar->activeMenu = Vornel::Lab::NewHamburgerMenu::MenuButtons::LabMembers;
    int done = 0;
    EXPECT_FALSE(dilemmas->TriggerdDilemma(d, [&] { ++done; }, true));
    EXPECT_EQ(done, 0) << "a refused random dilemma runs no completion";
    EXPECT_TRUE(dilemmas->TriggerdDilemma(d, [&] { ++done; }, false));
    EXPECT_EQ(done, 1);
}

TEST_F(DilemmaManagerTest, APreStoryWantingALabMemberGetsOneOrTheRandomDilemmaCannotStart) {
    auto* story = Engine::Assets::Create<Vornel::Story::StoryDataDataAsset>("SO_NeedsSomeone");
    story->storyData.requiresStaffMember = true;
    DilemmaDataAssetBase* d = Make("D_Someone", 31);
    d->hasPreDilemmaStory = true;
    d->preDilemmaStorySO = story;
    // The check also has an effect: it writes the member it chose into the story's
    // requiredStaffMember.
    ASSERT_TRUE(dilemmas->CanStartDilemma(*d));
    ASSERT_TRUE(story->storyData.requiredStaffMember);
    EXPECT_EQ(story->storyData.requiredStaffMember->forename, "Collaborator");
    // The story still holds the member from the first check. The second check must look for a free
    // one again and not accept that earlier choice.
    lab->staff->GetStaffMemberByID(7)->hasBeenSentHomeEarly = true;
    EXPECT_FALSE(dilemmas->CanStartDilemma(*d)) << "nobody is free";
}

TEST_F(DilemmaManagerTest, TheScheduleIsSavedButUnlocksMadeInPlayAreNot) {
    // Each start reads the assets afresh; the first content dilemma is made one locked by default.
    const auto restartWithALockedDilemma = [&]() -> DilemmaDataAssetBase* {
        // The flag has to be set between the restart, which drops earlier changes to the assets,
        // and Start, where the manager sorts the dilemmas into locked and potential ones.
        tw.Restart();
        auto all = Engine::Assets::LoadAll<DilemmaDataAssetBase>(DilemmaDataAssetBase::DILLEMIA_FOLDER);
        // Reported as null because a fatal assertion can only stand in a function returning void;
        // the caller asserts on the result.
        if (all.empty()) return nullptr;
        all.front()->isLockedByDefult = true;
        Start();
        return all.front();
    };
    DilemmaDataAssetBase* locked = restartWithALockedDilemma();
    ASSERT_NE(locked, nullptr);
    const auto contains = [](const std::vector<Ref>& list, DilemmaDataAssetBase* d) {
        return std::find(list.begin(), list.end(), Ref(d)) != list.end();
    };
    ASSERT_TRUE(contains(dilemmas->lockedDilemmas, locked));
    dilemmas->UnlockDilemma(locked);
    EXPECT_TRUE(contains(dilemmas->potentialDilemmas, locked));
    EXPECT_FALSE(contains(dilemmas->lockedDilemmas, locked));
    dilemmas->playedDilemmaIDs = {4, 5};
    dilemmas->dilemiasUnlocked = true;
    // 7.25 is exact in binary, so saving and reading it back need not round it.
    dilemmas->timeOfNextDilema = 7.25f;
    ASSERT_TRUE(saveManager->SaveGame());

    // The earlier pointer belongs to the assets from before the restart, so it is replaced before
    // anything is compared.
    locked = restartWithALockedDilemma();
    EXPECT_EQ(dilemmas->playedDilemmaIDs, (std::vector<int>{4, 5}));
    EXPECT_TRUE(dilemmas->dilemiasUnlocked);
    EXPECT_FLOAT_EQ(dilemmas->timeOfNextDilema, 7.25f);
    EXPECT_TRUE(contains(dilemmas->lockedDilemmas, locked)) << "locked again after a reload";
    EXPECT_FALSE(contains(dilemmas->potentialDilemmas, locked));
}

}  // namespace
