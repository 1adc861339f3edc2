/*
 * Runs the lab's stations through whole ticks and checks what a tick does to work, energy, places
 * and the lab's variables. A typical case adds a station, assigns it to the matching pointer of
 * the station manager, adds members and calls Start; then it forces the values it depends on,
 * attaches staff and ticks by a fraction of a day. Tick length and workToCompleteTask belong
 * together: they decide whether a task finishes within the tick or stays open, so changing one
 * means checking the other.
 */
#include <gtest/gtest.h>

#include <vector>

#include "lab/stations/BaseLabStation.h"
#include "lab/stations/FeedingLabStation.h"
#include "lab/stations/LabStationManager.h"
#include "lab/stations/SocialLabStation.h"
#include "lab/stations/StaffRoomStation.h"
#include "lab/stations/StemCellStation.h"
#include "support/ConsoleCapture.h"
#include "support/MiniLab.h"

namespace {

using Testing::MiniLab;
using Vornel::Lab::Station::BaseLabStation;
using Vornel::Lab::Station::FeedingLabStation;
using Vornel::Lab::Station::SocialLabStation;
using Vornel::Lab::Station::StaffRoomStation;
using Vornel::Lab::Station::StationRequirements;
using Vornel::Lab::Station::StemCellStation;
using Vornel::Staff::StaffMember;
using Activity = Vornel::Staff::StaffMemberActivity;

// The social station: with staff at it, its tick is the base's work cycle.
using PlainStation = SocialLabStation;

// Declaration order matters: lab is built from tw, and members are destroyed in reverse order, so
// the lab goes before the console capture and the world it stands on.
class StationWorkTest : public ::testing::Test {
protected:
    Testing::TestWorld tw;
    Testing::ConsoleCapture console;
    MiniLab lab{tw};
};

// Each case in a lab of its own.
TEST(StationWorkTable, EachMemberAddsItsOwnShareOfWorkAndSpendsEnergyPerTick) {
    // p is forced as the lab's productivity and d is the tick length. With p at 0.5 a member's
    // rate is 1 + 0.25 + its own productivity, so 0.2 over a tick of 0.01 gives 0.01 * 1.45 =
    // 0.0145, and a second member with 0.1 adds 0.01 * 1.35 = 0.0135. With both productivities at
    // zero the rate is a plain 1.
    struct Case {
        float p;
        std::vector<float> productivities;
        float d;
        float work;
    };
    const std::vector<Case> cases = {
        {0.5f, {0.2f}, 0.01f, 0.0145f},
        // The lab's productivity counts once per member.
        {0.5f, {0.2f, 0.1f}, 0.01f, 0.0145f + 0.0135f},
        {0.0f, {0.0f}, 0.1f, 0.1f},
    };
    int n = 0;
    for (const Case& c : cases) {
        Testing::TestWorld world;
        MiniLab mini(world);
        // A task of 5 stays open, since the largest work in the table is 0.1; CompletedWork
        // therefore still holds the whole sum when it is read.
        auto* station = mini.AddStation<PlainStation>("Bench", 0.0f, 2, true, [](PlainStation& s) { s.workToCompleteTask = 5.0f; });
        mini.stations->socialLabStation = station;
        std::vector<StaffMember*> members;
        for (std::size_t i = 0; i < c.productivities.size(); ++i) members.push_back(mini.AddMember("M" + std::to_string(i), 10 + static_cast<int>(i)));
        mini.Start();
        mini.productivity->ForceSetValue(c.p);
        for (std::size_t i = 0; i < members.size(); ++i) {
            members[i]->StaffSettings()->currentProductivity = c.productivities[i];
            ASSERT_TRUE(station->AttachStaff(members[i]->Definition(), false));
        }
        mini.Tick(c.d);
        EXPECT_NEAR(station->CompletedWork(), c.work, 1e-6f) << "case " << n;
        // Energy starts at 1 and falls by 1.1 per day at work, whatever the productivity: a tick
        // of 0.01 leaves 0.989 and one of 0.1 leaves 0.89.
        for (StaffMember* member : members) EXPECT_NEAR(member->Energy(), 1.0f - 1.1f * c.d, 1e-6f) << "case " << n;
        ++n;
    }
}

TEST_F(StationWorkTest, AMemberOutOfEnergyWorksNoMoreAndGoesToTheStaffRoomOrAnIdlePointWhenItIsFull) {
    auto* bench = lab.AddStation<PlainStation>("Bench", 0.0f, 2);
    auto* room = lab.AddStation<StaffRoomStation>("StaffRoom", 8.0f, 1);
    lab.stations->socialLabStation = bench;
    lab.stations->staffRoomStation = room;
    StaffMember* tired = lab.AddMember("Tired", 1);
    StaffMember* spent = lab.AddMember("Spent", 2);
    StaffMember* resting = lab.AddMember("Resting", 3);
    lab.Start();
    ASSERT_TRUE(room->AttachStaff(resting->Definition(), false));
    ASSERT_TRUE(bench->AttachStaff(tired->Definition(), false));
    ASSERT_TRUE(bench->AttachStaff(spent->Definition(), false));
    // Both members are drained only after they are attached, so it is the tick that has to find
    // them out of energy.
    tired->StaffSettings()->currentEnergy = 0.0f;
    spent->StaffSettings()->currentEnergy = 0.0f;
    lab.Tick(0.01f);
    // Zero work means that neither member added a share in the tick that sent it away. The empty
    // idlingStaff shows that they left the bench for good and will not rejoin it by themselves.
    EXPECT_EQ(bench->CompletedWork(), 0.0f);
    EXPECT_EQ(bench->NumberOfCurrentLabMembers(), 0);
    EXPECT_TRUE(bench->idlingStaff.empty());
    // The room has one place, taken: both walk to idle points of the lab instead.
    for (StaffMember* member : {tired, spent}) {
        EXPECT_EQ(member->CurrentActivity(), Activity::Idle) << member->Name();
        EXPECT_FALSE(room->IsWorking(member->Definition())) << member->Name();
    }
    // Frees the room's only place. The last argument is false here; the next test passes true,
    // which leaves the member idle by its station and still counted against the places.
    room->RemoveStaff(resting->Definition(), true, false);
    // Energy goes back to zero so that the second round does not depend on what idling did to it.
    // AttachStaff takes a member without energy; the tick then moves it on, this time to the free
    // place in the staff room.
    tired->StaffSettings()->currentEnergy = 0.0f;
    ASSERT_TRUE(bench->AttachStaff(tired->Definition(), false));
    lab.Tick(0.01f);
    EXPECT_EQ(tired->CurrentActivity(), Activity::StaffRoom);
    EXPECT_TRUE(room->IsWorking(tired->Definition()));
}

TEST_F(StationWorkTest, IdleStaffRejoinOnTheNextTickAndPlacesCountIdleStaff) {
    auto* bench = lab.AddStation<PlainStation>("Bench", 0.0f, 2, true, [](PlainStation& s) { s.workToCompleteTask = 5.0f; });
    lab.stations->socialLabStation = bench;
    StaffMember* a = lab.AddMember("A", 1);
    StaffMember* b = lab.AddMember("B", 2);
    StaffMember* c = lab.AddMember("C", 3);
    lab.Start();
    ASSERT_TRUE(bench->AttachStaff(a->Definition(), false));
    ASSERT_TRUE(bench->AttachStaff(b->Definition(), false));
    // Passing true twice turns b into idle staff of the bench instead of letting it go.
    ASSERT_TRUE(bench->RemoveStaff(b->Definition(), true, true));
    EXPECT_EQ(b->CurrentActivity(), Activity::IdleByStation);
    // One member at work and one idle fill both places, so c is refused although only one member
    // is working.
    EXPECT_FALSE(bench->CanAttachStaff(c->Definition()));
    lab.Tick(0.01f);
    EXPECT_TRUE(bench->IsWorking(b->Definition()));
    EXPECT_EQ(b->CurrentActivity(), Activity::SocialStation);
    EXPECT_FALSE(bench->AttachStaff(c->Definition(), false));
}

TEST_F(StationWorkTest, RequirementsAreCheckedAndChargedOncePerTask) {
    // The task needs 30 from the grant and takes it at the first attach: 20 is refused, while 50
    // passes and leaves 20.
    auto* bench = lab.AddStation<PlainStation>("Bench", 0.0f, 2, true, [&](PlainStation& s) {
        s.workToCompleteTask = 0.01f;
        s.TEMP_requirements.emplace_back(lab.grant, 30.0f, true);
    });
    lab.stations->socialLabStation = bench;
    StaffMember* a = lab.AddMember("A", 1);
    StaffMember* b = lab.AddMember("B", 2);
    lab.Start();
    lab.grant->ForceSetValue(20.0f);
    EXPECT_FALSE(bench->AttachStaff(a->Definition(), false));
    lab.grant->ForceSetValue(50.0f);
    ASSERT_TRUE(bench->AttachStaff(a->Definition(), false));
    EXPECT_EQ(lab.grant->Value(), 20.0f);
    // Gets the task going without finishing it: a tick of 0.001 at a rate of 1 to 2 adds at most
    // 0.002 of the 0.01 needed.
    lab.Tick(0.001f);
    // A task under way takes members whatever the variables hold, and charges nothing more.
    ASSERT_TRUE(bench->AttachStaff(b->Definition(), false));
    EXPECT_EQ(lab.grant->Value(), 20.0f);
}

TEST_F(StationWorkTest, ALoopingStationWhoseRequirementFailsAfterCompletionReleasesItsStaffAndChargesNothing) {
    auto* bench = lab.AddStation<PlainStation>("Bench", 0.0f, 2, true, [&](PlainStation& s) {
        s.workToCompleteTask = 0.01f;
        s.doesLoopAfterCompletion = true;
        s.TEMP_requirements.emplace_back(lab.grant, 30.0f, true);
    });
    lab.stations->socialLabStation = bench;
    StaffMember* a = lab.AddMember("A", 1);
    lab.Start();
    lab.grant->ForceSetValue(40.0f);
    ASSERT_TRUE(bench->AttachStaff(a->Definition(), false));
    // The attach has already taken 30 of the 40. This tick adds at least 0.02 of work, which
    // passes 0.01 and completes the task, and the loop then asks for 30 again with only 10 left.
    lab.Tick(0.02f);
    // A second charge would show here as -20. The member is released from work but stays idle by
    // the bench, so IsIdling holds while the count of working members is zero.
    EXPECT_EQ(lab.grant->Value(), 10.0f);
    EXPECT_EQ(bench->NumberOfCurrentLabMembers(), 0);
    EXPECT_TRUE(bench->IsIdling(a->Definition()));
}

TEST_F(StationWorkTest, TapsAtNightOrWhileTheClockIsStoppedRaiseNothing) {
    auto* bench = lab.AddStation<PlainStation>("Bench", 0.0f, 1);
    lab.Start();
    int taps = 0;
    Engine::Subscription counted = bench->onStationTap.Add([&] { ++taps; });
    bench->LabStationTapped();
    EXPECT_EQ(taps, 0);
    // Nothing but timeModifer changes between the two taps, so the clock alone decides whether a
    // tap is raised.
    lab.clock->timeModifer = 1.0f;
    bench->LabStationTapped();
    EXPECT_EQ(taps, 1);
}

TEST_F(StationWorkTest, AResetAskedWhileTheStationIsHiddenRunsWhenItIsNextCreated) {
    auto* bench = lab.AddStation<PlainStation>("Bench", 0.0f, 1, true, [](PlainStation& s) { s.workToCompleteTask = 5.0f; });
    StaffMember* a = lab.AddMember("A", 1);
    lab.stations->socialLabStation = bench;
    lab.Start();
    ASSERT_TRUE(bench->AttachStaff(a->Definition(), false));
    lab.Tick(0.1f);
    bench->GetNode().SetActive(false);
    // With its node inactive the station only notes the request in shouldReset. The work from the
    // earlier tick is still there, which tells a postponed reset from one that has run.
    bench->ResetStation();
    EXPECT_TRUE(bench->shouldReset);
    EXPECT_GT(bench->CompletedWork(), 0.0f);
}

// ---------------------------------------------------------------- the kinds

// Each case in a lab of its own.
TEST(StationWorkTable, EachProducingKindPaysItsVariableOnCompletion) {
    // Completion pays the variable once, not once per member: medium gains 10. Stem stops at its
    // ceiling of 1. Social gains 0.1 and then drains at 1 per day for the 0.03 tick, so 0.4 + 0.1
    // - 0.03 = 0.47.
    struct Case {
        const char* kind;
        float before;
        float after;
    };
    // The social station lets its staff go with the task, so the same tick drains it unmanned.
    for (const Case& c : {Case{"medium", 20.0f, 30.0f}, Case{"stem", 0.95f, 1.0f}, Case{"social", 0.4f, 0.47f}}) {
        Testing::TestWorld world;
        MiniLab mini(world);
        mini.MakeFarm(30);
        BaseLabStation* station = nullptr;
        MiniLab::Float* paid = nullptr;
        if (std::string(c.kind) == "medium") {
            auto* medium = mini.AddStation<FeedingLabStation>("Medium", 0.0f, 2);
            medium->feedCount = mini.feed;
            mini.stations->mediumLabStation = medium;
            station = medium;
            paid = mini.feed;
        } else if (std::string(c.kind) == "stem") {
            auto* stem = mini.AddStation<StemCellStation>("Stem", 0.0f, 2);
            mini.stations->stemCellStation = stem;
            station = stem;
            paid = mini.cellHappiness;
        } else {
            auto* social = mini.AddStation<SocialLabStation>("Social", 0.0f, 2);
            mini.stations->socialLabStation = social;
            station = social;
            paid = mini.productivity;
        }
        // Two members add at least 2 * 0.03 = 0.06 in the tick, enough for one task of 0.05 but
        // short of the 0.1 that a second would need.
        station->workToCompleteTask = 0.05f;
        StaffMember* a = mini.AddMember("A", 1);
        StaffMember* b = mini.AddMember("B", 2);
        mini.Start();
        // Forced after Start and before the tick, so the payment is measured from a known value.
        paid->ForceSetValue(c.before);
        ASSERT_TRUE(station->AttachStaff(a->Definition(), false)) << c.kind;
        ASSERT_TRUE(station->AttachStaff(b->Definition(), false)) << c.kind;
        // Work of two members over 0.03 day passes 0.05 once.
        mini.Tick(0.03f);
        EXPECT_NEAR(paid->Value(), c.after, 1e-5f) << c.kind;
    }
}

// Each case in a lab of its own.
TEST(StationWorkTable, UnmannedStationsDrainToZeroAndNoFurther) {
    // An unmanned social station loses 1 per day: 0.3 - 0.003 = 0.297. The other two rows hold
    // less than the tick would take, such as 0.002 against 0.003, and must end at zero instead of
    // below it.
    struct Case {
        bool stem;
        float value;
        float d;
        float after;
    };
    for (const Case& c : {Case{true, 0.005f, 0.01f, 0.0f}, Case{false, 0.3f, 0.003f, 0.297f}, Case{false, 0.002f, 0.003f, 0.0f}}) {
        Testing::TestWorld world;
        MiniLab mini(world);
        mini.MakeFarm(30);
        MiniLab::Float* drained = c.stem ? mini.cellHappiness : mini.productivity;
        // Only the station under test is added, and nobody is attached to it, so the drop in the
        // variable can be put down to that one station.
        if (c.stem)
            mini.stations->stemCellStation = mini.AddStation<StemCellStation>("Stem", 0.0f, 2);
        else
            mini.stations->socialLabStation = mini.AddStation<SocialLabStation>("Social", 0.0f, 1);
        mini.Start();
        drained->ForceSetValue(c.value);
        mini.Tick(c.d);
        EXPECT_NEAR(drained->Value(), c.after, 1e-6f) << (c.stem ? "stem" : "social") << " from " << c.value;
    }
}

TEST_F(StationWorkTest, AnEmptyFarmSendsTheStemCellStaffToStandByAndCellsBringThemBack) {
    Vornel::Farm::CultureDish* dish = lab.MakeFarm(30);
    auto* stem = lab.AddStation<StemCellStation>("Stem", 0.0f, 2);
    lab.stations->stemCellStation = stem;
    StaffMember* a = lab.AddMember("A", 1);
    StaffMember* b = lab.AddMember("B", 2);
    lab.Start();
    ASSERT_TRUE(stem->AttachStaff(a->Definition(), false));
    ASSERT_TRUE(stem->AttachStaff(b->Definition(), false));
    // Emptying the dish takes the station's work away while both members are attached. The next
    // tick moves them to idlingStaff, so they keep their link to the station.
    dish->ClearDish();
    lab.Tick(0.001f);
    EXPECT_EQ(stem->NumberOfCurrentLabMembers(), 0);
    EXPECT_EQ(stem->idlingStaff.size(), 2u);
    EXPECT_EQ(lab.cellHappiness->Value(), 0.0f);
    // Idle staff are taken back by a tick, as at the bench, but here only once there are cells
    // again; no new AttachStaff call is needed.
    dish->AddCells(20, 0, Vornel::Farm::BaseCellData::GetByEnum(Vornel::Farm::BaseCellDataEnum::CELL_Stem));
    lab.Tick(0.001f);
    EXPECT_EQ(stem->NumberOfCurrentLabMembers(), 2);
}

TEST_F(StationWorkTest, TheStaffRoomCountsReachingFullEnergyOnceAndEveryMemberAtDayStart) {
    auto* room = lab.AddStation<StaffRoomStation>("StaffRoom", 0.0f, 2);
    room->ACTION_onStationCompleteThisStation = Engine::Assets::Create<Vornel::GeneratedAction>("GA_TEST_REST");
    lab.stations->staffRoomStation = room;
    StaffMember* tired = lab.AddMember("Tired", 1);
    StaffMember* fresh = lab.AddMember("Fresh", 2);
    lab.Start();
    int completions = 0;
    room->ACTION_onStationCompleteThisStation->Add(Vornel::GeneratedAction::PlainListener("Count", [&] { ++completions; }));
    // The room restores 6 per day: 0.9 + 0.01 * 6 = 0.96 after the first tick. The second would
    // reach 1.02, so it is held at 1 and counts as the one completion.
    tired->StaffSettings()->currentEnergy = 0.9f;
    ASSERT_TRUE(room->AttachStaff(tired->Definition(), false));
    ASSERT_TRUE(room->AttachStaff(fresh->Definition(), false));
    lab.Tick(0.01f);
    EXPECT_FLOAT_EQ(tired->Energy(), 0.96f);
    EXPECT_EQ(completions, 0);
    lab.Tick(0.01f);
    EXPECT_EQ(tired->Energy(), 1.0f);
    EXPECT_EQ(completions, 1);
    lab.Tick(0.01f);
    // Staying at full energy counts nothing more, and fresh, who was full on arrival, has not been
    // counted at all.
    EXPECT_EQ(completions, 1);
    // The start of a day counts each member in the room, full or not yet counted: 1 + 2 = 3.
    lab.clock->onStartOfDay.Raise();
    EXPECT_EQ(completions, 3);
}

TEST_F(StationWorkTest, TheManagerMapsActivitiesToStationsAndUpgradesShortenTasks) {
    auto* medium = lab.AddStation<FeedingLabStation>("Medium", 0.0f, 2, false);
    lab.stations->mediumLabStation = medium;
    StaffMember* idle = lab.AddMember("Idle", 1);
    lab.Start();
    // A member who is not at a station maps to none, and so does IdleByStation, which does not say
    // which station is meant.
    EXPECT_EQ(lab.stations->GetLabStation(idle), nullptr);
    EXPECT_EQ(lab.stations->GetLabStation(Activity::FeedCellsStation), medium);
    EXPECT_EQ(lab.stations->GetLabStation(Activity::IdleByStation), nullptr);
    lab.stations->OnLabUpgraded();
    EXPECT_TRUE(medium->HasBeenUnlocked());
    // The test sets no work of its own, so 0.295 follows from the station's default and the
    // upgrade step; changing either changes this number.
    EXPECT_NEAR(medium->workToCompleteTask, 0.295f, 1e-6f);
}

}  // namespace
