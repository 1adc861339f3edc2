/*
 * Runs the staff manager inside a small lab and follows people through it: who gets a character at
 * the start, how many fit, where they idle, who can be picked at random, and what is undone when
 * one leaves. The tests first add characters, members or stations, then start the lab, then change
 * state directly and look at the result. The hiring components are added only where the records or
 * the number of slots matter. Most checks read the manager's public lists, so the order of those
 * lists is part of what is tested.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/core/Random.h"
#include "lab/stations/FeedingLabStation.h"
#include "staff/hiring/SavedStaffCollaborationManager.h"
#include "staff/hiring/StaffCollaborationManager.h"
#include "staff/roster/PlayerStaffMember.h"
#include "staff/roster/StaffManager.h"
#include "progression/story/StoryManager.h"
#include "support/ConsoleCapture.h"
#include "support/RecordingAnalytics.h"
#include "support/MiniLab.h"

namespace {

using Testing::MiniLab;
using Vornel::Staff::StaffCollaborationManager;
using Vornel::Staff::StaffManager;
using Vornel::Staff::StaffMember;
using Activity = Vornel::Staff::StaffMemberActivity;

// The lab is built on the world, so the world is declared first and destroyed last; the console
// capture also outlives the lab.
class StaffManagerTest : public ::testing::Test {
protected:
    Testing::TestWorld tw;
    Testing::ConsoleCapture console;
    MiniLab lab{tw};
};

TEST_F(StaffManagerTest, AtStartThePlayerAndTheCollaboratorsTakeCharactersInOrderAndTheRestAreSpare) {
    StaffMember* me = lab.AddCharacter("Me", true);
    Vornel::Staff::StaffMemberDataAsset* player = lab.MakeDefinition("Me", 0, true);
    lab.staff->userStaffCharacter = player;
    StaffMember* spares[4];
    // The order of creation matters, since the characters are expected to be handed out in that
    // order.
    for (int i = 0; i < 4; ++i) spares[i] = lab.AddCharacter("Spare" + std::to_string(i));
    // The records of two collaborators come from the hiring state, as in the lab.
    Engine::Node* hiring = tw.World().CreateNode("Hiring");
    auto* saved = hiring->AddComponentWith<Vornel::SaveLoad::SavedStaffCollaborationManager>(
        [](Vornel::SaveLoad::SavedStaffCollaborationManager& s) { s.needSaving = false; });
    auto* hire = hiring->AddComponentWith<StaffCollaborationManager>([&](StaffCollaborationManager& m) {
        m.doNotDestoryOnLoad = false;
        m.userStaffMember = player;
    });
    // The collaborators are recorded before the lab starts, because the start is when records and
    // characters are matched.
    saved->AddNewStaffMember(lab.MakeDefinition("Ana", 41));
    saved->AddNewStaffMember(lab.MakeDefinition("Ben", 42));
    lab.Start();
    // The player and two collaborators make three; the four spares are not employees until they
    // are given a record.
    ASSERT_EQ(lab.staff->employedStaffMembers.size(), 3u);
    EXPECT_EQ(lab.staff->labStaffMembers.front().Get(), me);
    EXPECT_EQ(me->Definition(), player);
    // A character takes the name of the member it was given, so the first two spares are no longer
    // called "Spare".
    EXPECT_EQ(spares[0]->Name(), "Ana Tester");
    EXPECT_EQ(spares[1]->Name(), "Ben Tester");
    EXPECT_FALSE(spares[2]->GetNode().IsActiveSelf());
    EXPECT_FALSE(spares[3]->GetNode().IsActiveSelf());
    EXPECT_EQ(lab.staff->unusedLabStaffMembers.size(), 2u);
    EXPECT_EQ(lab.staff->GetStaffMemberByID(42), spares[1]);
    EXPECT_EQ(StaffManager::GetStaffMemberFromSettings(spares[0]->Definition()), spares[0]);
    EXPECT_NEAR(lab.staffHappiness->Value(), 0.8f, 1e-6f);
    // Three people fill a lab without extra slots.
    EXPECT_FALSE(hire->CanAddAnotherStaffMember());
}

// A level limits how many slots can be earned, and the lab itself stops at five people whatever
// the slots. The two limits are separate, which is why the table lists both slots and room.
TEST_F(StaffManagerTest, TheLabHoldsThreePlusItsSlotsAndSlotsFollowTheCareer) {
    lab.AddMember("Me", 0, true);
    lab.Start();
    Engine::Node* hiring = tw.World().CreateNode("Hiring");
    auto* saved = hiring->AddComponentWith<Vornel::SaveLoad::SavedStaffCollaborationManager>(
        [](Vornel::SaveLoad::SavedStaffCollaborationManager& s) { s.needSaving = false; });
    auto* hire = hiring->AddComponentWith<StaffCollaborationManager>([](StaffCollaborationManager& m) { m.doNotDestoryOnLoad = false; });
    struct Case {
        CareerLevel level;
        int slotsBefore;
        int slotsAfter;
        int room;
    };
    // The room is how many people the lab holds at those slots.
    const std::vector<Case> cases = {
        {CareerLevel::Undergraduate, 0, 1, 4}, {CareerLevel::Undergraduate, 1, 2, 5}, {CareerLevel::Undergraduate, 2, 2, 5},
        {CareerLevel::PostDoc, 3, 4, 5},       {CareerLevel::Professor, 5, 5, 5},
    };
    // Each row sets the level and slots afresh, so no row builds on the one before. An
    // Undergraduate goes from 0 to 1 and from 1 to 2 but stays at 2, and a Professor stays at 5.
    // One slot gives room for 3 + 1 = 4, while four slots give 5 and not 7.
    for (const Case& c : cases) {
        lab.staff->userStaffMember->StaffSettings()->careerLevel = c.level;
        saved->staffMemberSlots = c.slotsBefore;
        hire->IncrementStaffMemberSlots();
        EXPECT_EQ(hire->StaffMemberSlots(), c.slotsAfter) << static_cast<int>(c.level) << " from " << c.slotsBefore;
        int room = 0;
        // Counts the room by growing a list of empty entries until another person is refused; only
        // the length matters. With one slot, lengths 0 to 3 are accepted and 4 is refused, so the
        // room is 4. The bound of 8 ends the loop if nobody is ever refused.
        while (room < 8) {
            lab.staff->employedStaffMembers.assign(static_cast<std::size_t>(room), nullptr);
            if (!hire->CanAddAnotherStaffMember()) break;
            ++room;
        }
        EXPECT_EQ(room, c.room) << "slots " << c.slotsAfter;
    }
    // The empty entries are taken out again so that nothing meets them as the lab is torn down.
    lab.staff->employedStaffMembers.clear();
}

TEST_F(StaffManagerTest, TheNearestFreeIdlePointIsClaimedAndAFailedClaimAnswersNone) {
    StaffMember* a = lab.AddMember("A", 1);
    StaffMember* b = lab.AddMember("B", 2);
    lab.Start();
    // Starting the lab may already have given out points, so all are freed to make the distances
    // below decide.
    for (auto& point : lab.staff->idlePoints) point.SetStaffMember(nullptr);
    // Points at x -6, -2, 2, 6: from x 0 the two nearest are equally near, and the earlier wins.
    a->GetTransform().SetPosition({0.0f, 0.0f, 0.0f});
    ASSERT_EQ(lab.staff->AssignStaffMemberToClosestIdlePoint(a), glm::vec3(-2.0f, 0.0f, 0.0f));
    // From -1 the point at -2 is nearest but now belongs to the first member. Of the rest, 2 is 3
    // away and -6 is 5 away, so 2 is chosen.
    b->GetTransform().SetPosition({-1.0f, 0.0f, 0.0f});
    EXPECT_EQ(lab.staff->AssignStaffMemberToClosestIdlePoint(b), glm::vec3(2.0f, 0.0f, 0.0f));
    // One member holds every point here, which leaves none to claim; the answer is then empty and
    // a problem is logged.
    for (auto& point : lab.staff->idlePoints) point.SetStaffMember(a->Definition());
    EXPECT_FALSE(lab.staff->AssignStaffMemberToClosestIdlePoint(b).has_value());
    EXPECT_TRUE(console.Has("No suitable closest point found"));
    lab.staff->UnassignStaffMemberFromIdlePoint(a->Definition());
    EXPECT_TRUE(lab.staff->idlePoints.front().IsFree());
}

TEST_F(StaffManagerTest, RandomPicksSkipThePlayerTheAbsentAndTheEmptyAndAnswerNoneWhenNobodyQualifies) {
    lab.AddMember("Me", 0, true);
    StaffMember* home = lab.AddMember("Home", 1);
    StaffMember* here = lab.AddMember("Here", 2);
    lab.AddCharacter("Spare");
    lab.Start();
    home->hasBeenSentHomeEarly = true;
    // A fixed seed makes the picks the same on each run. Twenty picks give a wrongly included
    // candidate many chances to show up.
    Engine::Random::InitState(7);
    for (int i = 0; i < 20; ++i) EXPECT_EQ(lab.staff->GetRandomStaffMemberFromLab(), here->Definition());
    // With both collaborators sent home, only the player and a character without a record remain,
    // and neither qualifies.
    here->hasBeenSentHomeEarly = true;
    EXPECT_EQ(lab.staff->GetRandomStaffMemberFromLab(), nullptr);
    // The new day clears the mark, so being sent home early lasts for that day only.
    lab.clock->onStartOfDay.Raise();
    EXPECT_FALSE(home->hasBeenSentHomeEarly);
}

TEST_F(StaffManagerTest, ADismissedMemberLeavesItsStationPlaceAndBoostAndOthersStillGetChanges) {
    auto* bench = lab.AddStation<Vornel::Lab::Station::FeedingLabStation>("Medium", 0.0f, 2);
    lab.stations->mediumLabStation = bench;
    StaffMember* leaving = lab.AddMember("Leaving", 1);
    StaffMember* staying = lab.AddMember("Staying", 2);
    lab.Start();
    ASSERT_TRUE(bench->AttachStaff(leaving->Definition(), false));
    ASSERT_NE(bench->GetStaffPlacementPosition(leaving), nullptr);
    // The member is first given a place and then moved from working to idling beside the bench, so
    // the dismissal has an idle entry, a place and a boost to clear.
    bench->RemoveStaff(leaving->Definition(), true, true);
    lab.staff->ApplyBoost(0.5f);
    ASSERT_TRUE(leaving->usingBoost);
    // The record is fetched before the dismissal because it is needed afterwards, both to question
    // the bench and to hire the member again.
    auto* record = leaving->StaffSettings();
    ASSERT_TRUE(lab.staff->RemoveStaffMember(record));
    EXPECT_FALSE(bench->IsIdling(record->StaffMember()));
    EXPECT_TRUE(bench->positionPoints.front().IsFree());
    EXPECT_FALSE(leaving->usingBoost);
    EXPECT_FALSE(leaving->GetNode().IsActiveSelf());
    EXPECT_EQ(lab.staff->unusedLabStaffMembers.back().Get(), leaving);
    // These run over the staff after the dismissal and must still reach the one who stayed. With
    // the boost gone, the change of -0.1 brings that member from 0.8 to 0.7.
    lab.staff->RemoveBoost();
    lab.staff->UpdateAllStaffHappiness(-0.1f);
    EXPECT_NEAR(staying->Happiness(), 0.7f, 1e-5f);
    // The lab's value equals that of the only member left, so the dismissed one no longer weighs
    // in the average.
    EXPECT_NEAR(lab.staffHappiness->Value(), staying->Happiness(), 1e-6f);
    // The spare character takes the next member.
    EXPECT_EQ(lab.staff->AddNewStaffMember(record, true), leaving);
    EXPECT_TRUE(leaving->GetNode().IsActiveSelf());
}

TEST_F(StaffManagerTest, AnOutOfEnergyStoryIsPickedOnlyFromAListThatHasOne) {
    Testing::RecordingAnalytics events;
    // Without a ready recorder no event would arrive, and the counts below would fail for the
    // wrong reason.
    ASSERT_TRUE(events.Ready());
    tw.World().CreateNode("Stories")->AddComponentWith<Vornel::Story::StoryManager>(
        [](Vornel::Story::StoryManager& m) { m.doNotDestoryOnLoad = false; });
    StaffMember* tired = lab.AddMember("Tired", 1);
    lab.Start();
    // No stories at all: nothing to play, and nothing breaks.
    lab.staff->OutOfEnergyStaffMember(tired);
    // With a single story in the list the random pick has only one possible result.
    lab.staff->colaberatorsRunOutofEnergy.push_back(Vornel::Story::StoryData("SOLO", "LAB", {"I need a break."}));
    lab.staff->OutOfEnergyStaffMember(tired);
    // Two events are expected: one from the call without stories and one from the call with a
    // story. Only the start of the text is compared, so what follows the name doesn't matter.
    EXPECT_EQ(std::count_if(events.Designs().begin(), events.Designs().end(),
                            [](const std::string& e) { return e.rfind("STAFF:ENERGY:OUT_OF_ENERGY:COLABERATOR:Tired Tester", 0) == 0; }),
              2);
    // While a story plays, nothing at all.
    Vornel::Story::StoryManager::instance->isStoryBeingPlayed = true;
    lab.staff->OutOfEnergyStaffMember(tired);
    // The total is still two, so the call made during a story sent no event at all.
    EXPECT_EQ(events.Designs().size(), 2u);
}

}  // namespace
