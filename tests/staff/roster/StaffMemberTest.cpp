/*
 * Follows a single staff member through the changes that play can bring: energy and its effect on
 * happiness, a boost, nights, being sent home or on a course, and the rise of the player's career.
 * The tests write the current values straight into the member's settings or its record, make one
 * call and read the result back through the member. The clock is moved by hand, so time passes
 * only as far as a test needs. The last test leaves out the lab to show what is answered without a
 * staff manager.
 */
#include <gtest/gtest.h>

#include <vector>

#include "lab/stations/FeedingLabStation.h"
#include "staff/courses/StaffSentHomeUpgrade.h"
#include "staff/roster/PlayerStaffMember.h"
#include "staff/roster/StaffMember.h"
#include "support/ConsoleCapture.h"
#include "support/MiniLab.h"

namespace {

using Testing::MiniLab;
using Vornel::Staff::PlayerStaffMember;
using Vornel::Staff::StaffMember;
using Activity = Vornel::Staff::StaffMemberActivity;

class StaffMemberTest : public ::testing::Test {
protected:
    // Adds the member before starting the lab. A test that needs more people must add them before
    // calling this, and one that needs other starting values can't use it.
    StaffMember* Started(const std::string& name = "Kit") {
        StaffMember* member = lab.AddMember(name, 5);
        lab.Start();
        return member;
    }

    Testing::TestWorld tw;
    Testing::ConsoleCapture console;
    MiniLab lab{tw};
};

TEST_F(StaffMemberTest, EnergyIsHeldInItsRangeAndEveryChangeEndingAtZeroCostsHappiness) {
    struct Case {
        float energy;
        float change;
        float after;
        bool full;
        float happiness;
    };
    // The first row would reach -0.05 and is held at 0, which costs 0.1 happiness. The third would
    // reach 1.1 and is held at 1, which answers full. Happiness is untouched whenever energy ends
    // above 0.
    const std::vector<Case> cases = {
        {0.05f, -0.1f, 0.0f, false, 0.7f},
        // Already at 0: the penalty again.
        {0.0f, -0.1f, 0.0f, false, 0.7f},
        {0.9f, 0.2f, 1.0f, true, 0.8f},
        // Already full still answers full.
        {1.0f, 0.1f, 1.0f, true, 0.8f},
        {0.5f, 0.1f, 0.6f, false, 0.8f},
    };
    StaffMember* member = Started();
    for (const Case& c : cases) {
        // Both values are written again for each row, so a penalty from one row can't carry over
        // into the next.
        member->StaffSettings()->currentEnergy = c.energy;
        member->StaffSettings()->currentHappiness = 0.8f;
        EXPECT_EQ(member->UpdateEnergy(c.change, false), c.full) << c.energy << " + " << c.change;
        EXPECT_NEAR(member->Energy(), c.after, 1e-6f) << c.energy << " + " << c.change;
        EXPECT_NEAR(member->Happiness(), c.happiness, 1e-6f) << c.energy << " + " << c.change;
    }
}

TEST_F(StaffMemberTest, ABoostReturnsToWhatItStoredMovedByNormalChangesMeanwhile) {
    StaffMember* member = Started();
    member->StaffSettings()->currentEnergy = 0.6f;
    member->StaffSettings()->currentHappiness = 0.4f;
    member->StaffSettings()->currentProductivity = 0.1f;
    // A boost of 0.5 raises each value by half of itself: energy from 0.6 to 0.9, happiness from
    // 0.4 to 0.6 and productivity from 0.1 to 0.15. The values from before are stored.
    member->ApplyBoost(0.5f);
    EXPECT_NEAR(member->Energy(), 0.9f, 1e-6f);
    EXPECT_NEAR(member->storedEnergy, 0.6f, 1e-6f);
    EXPECT_NEAR(member->Happiness(), 0.6f, 1e-6f);
    EXPECT_NEAR(member->Productivity(), 0.15f, 1e-6f);
    // A second boost changes nothing.
    member->ApplyBoost(0.5f);
    EXPECT_NEAR(member->Energy(), 0.9f, 1e-6f);
    // The change applies to both numbers: the boosted energy goes from 0.9 to 0.7 and the stored
    // one from 0.6 to 0.4.
    member->UpdateEnergy(-0.2f, false);
    EXPECT_NEAR(member->Energy(), 0.7f, 1e-6f);
    EXPECT_NEAR(member->storedEnergy, 0.4f, 1e-6f);
    // The stored value is put back, not the boosted one divided: 0.7 / 1.5 would give about 0.47,
    // while the result is 0.4.
    member->RemoveBoost();
    EXPECT_NEAR(member->Energy(), 0.4f, 1e-6f);
    EXPECT_NEAR(member->Happiness(), 0.4f, 1e-6f);
    EXPECT_NEAR(member->Productivity(), 0.1f, 1e-6f);
    // Without a boost there is nothing to restore, so a second removal leaves the energy alone.
    member->RemoveBoost();
    EXPECT_NEAR(member->Energy(), 0.4f, 1e-6f);
    // Productivity never falls below the definition's start.
    member->UpdateProductivity(-1.0f, false);
    EXPECT_NEAR(member->Productivity(), 0.05f, 1e-6f);
}

TEST_F(StaffMemberTest, OnlyTheSecondDayStartOnBringsOvernightEnergy) {
    StaffMember* member = lab.AddMember("Kit", 5);
    member->energyGainedOverNight = MiniLab::Variable("FEED_COUNT", 0.25f);
    // The record is changed before the start, so the member begins its first day at 0.2. The last
    // record is the one just added.
    lab.records.back()->currentEnergy = 0.2f;
    // The clock's first day starts within these frames.
    lab.Start();
    EXPECT_NEAR(member->Energy(), 0.2f, 1e-6f);
    EXPECT_FALSE(member->isFirstDay);
    // The first start of a day only cleared the flag. This one adds the night's gain: 0.2 + 0.25 =
    // 0.45.
    lab.clock->onStartOfDaySimulations.Raise();
    EXPECT_NEAR(member->Energy(), 0.45f, 1e-6f);
}

TEST_F(StaffMemberTest, SentHomeAMemberIsAwayForTheRestOfTheDayAtTheStartingEnergy) {
    StaffMember* member = Started();
    auto* home = Engine::Assets::Create<Vornel::Staff::StaffSentHomeUpgrade>("SU_SendHome_Test");
    // Day 2 at 0.75 is 2.75 on the clock. The rest of the day ends at 3.0, so the absence lasts a
    // quarter of a day here and would be shorter if it began later.
    lab.clock->currentTime = 0.75f;
    lab.clock->TUTORIAL_SetDaysPassed(2);
    member->StaffSettings()->currentEnergy = 0.1f;
    ASSERT_TRUE(member->SendStaffHome(home));
    EXPECT_TRUE(member->IsUpgrading());
    EXPECT_NEAR(member->upgradeFinishTime, 3.0f, 1e-6f);
    // Energy is restored on leaving, not on return.
    EXPECT_NEAR(member->Energy(), 1.0f, 1e-6f);
    // A member who is already away can't be sent home again.
    EXPECT_FALSE(member->SendStaffHome(home));
    lab.clock->currentTime = 0.99f;
    lab.Tick(0.01f);
    EXPECT_TRUE(member->IsUpgrading());
    // Day and time are both moved before the next tick, so the member next sees exactly 3.0, the
    // finishing time; at 2.99 it was still away.
    lab.clock->TUTORIAL_SetDaysPassed(3);
    lab.clock->currentTime = 0.0f;
    lab.Tick(0.01f);
    EXPECT_FALSE(member->IsUpgrading());
}

TEST_F(StaffMemberTest, SentAwayFromIdlingByAStationTheMemberGivesUpItsPlaceThere) {
    auto* bench = lab.AddStation<Vornel::Lab::Station::FeedingLabStation>("Medium", 0.0f, 2, true,
                                                                          [](auto& s) { s.workToCompleteTask = 5.0f; });
    lab.stations->mediumLabStation = bench;
    // The colleague is added first because Started also starts the lab.
    StaffMember* colleague = lab.AddMember("Colleague", 6);
    StaffMember* member = Started();
    // The member attaches before the colleague and so takes the first place, which is the one
    // checked after it leaves.
    for (StaffMember* m : {member, colleague}) {
        ASSERT_TRUE(bench->AttachStaff(m->Definition(), false));
        ASSERT_NE(bench->GetStaffPlacementPosition(m), nullptr);
    }
    // Leaving the work this way keeps the member idling by the station, the state from which it is
    // then sent on the course.
    ASSERT_TRUE(bench->RemoveStaff(member->Definition(), true, true));
    ASSERT_EQ(member->CurrentActivity(), Activity::IdleByStation);
    auto* course = Engine::Assets::Create<Vornel::Staff::StaffUpgradeBase>("SU_Course_Test");
    course->timeToComplete = 2.0f;
    ASSERT_EQ(member->StartUpgrade(course), StaffMember::UpgradeFlags::SENT_ON_COURSE);
    EXPECT_FALSE(bench->IsIdling(member->Definition()));
    EXPECT_EQ(bench->GetStaffPlacementPosition(member), &bench->positionPoints.front());
    // Away, the station does not take it back to work with its colleague.
    lab.Tick(0.01f);
    EXPECT_FALSE(bench->IsWorking(member->Definition()));
}

TEST_F(StaffMemberTest, TheCareerRisesOneLevelAtATimeAndStartsAgainWithoutANewDish) {
    lab.AddMember("Me", 0, true);
    lab.Start();
    auto* player = lab.staff->userStaffMember.Get();
    ASSERT_NE(player, nullptr);
    player->StaffSettings()->careerLevel = CareerLevel::PHDStudent;
    // The argument decides the direction: true moves one level up, from PHDStudent to PostDoc, and
    // false goes back to Undergraduate whatever was reached.
    EXPECT_TRUE(player->CareerLevelUp(true));
    EXPECT_EQ(PlayerStaffMember::GetPlayerCareerLevel(), CareerLevel::PostDoc);
    EXPECT_TRUE(player->CareerLevelUp(false));
    EXPECT_EQ(player->CareerLevel(), CareerLevel::Undergraduate);
    player->StaffSettings()->careerLevel = CareerLevel::Professor;
    // Professor is the top level, so a further rise is refused. Counted from 0 it is level 4 of
    // five, which matches the experience of 4/5.
    EXPECT_FALSE(player->CareerLevelUp(true));
    EXPECT_NEAR(player->Experience(), 4.0f / 5.0f, 1e-6f);
}

// Only a world exists here. The static question must answer NOT_SET instead of relying on a
// manager.
TEST(PlayerStaffMemberStatic, WithoutAStaffManagerTheCareerIsNotSet) {
    Testing::TestWorld tw;
    EXPECT_EQ(PlayerStaffMember::GetPlayerCareerLevel(), CareerLevel::NOT_SET);
}

}  // namespace
