/*
 * Checks how a staff member is picked up, carried, dropped and walked to a place in a small lab.
 * Some tests inject touches, converted from world units to window pixels by Window, and step the
 * world after each one; others call the drag component's moves directly. The results are read from
 * the drag component, the station and the idle points. Places are held by a member's definition,
 * separately from where the member stands, so holder and position are checked on their own.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/input/TouchLayer.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "lab/stations/FeedingLabStation.h"
#include "lab/stations/StaffRoomStation.h"
#include "staff/placement/DragAndDropStaffMember.h"
#include "support/ConsoleCapture.h"
#include "support/MiniLab.h"

namespace {

using Testing::MiniLab;
using Vornel::Lab::Station::FeedingLabStation;
using Vornel::Lab::Station::StaffRoomStation;
using Vornel::Staff::DragAndDropStaffMember;
using Vornel::Staff::StaffMember;
using Activity = Vornel::Staff::StaffMemberActivity;
using State = Vornel::Lab::DragAndDrop::DragAndDropState;

// A 540 x 960 window looking at the lab from 10 units in front: 96 pixels a world unit, the
// window centre at the origin. A medium station at x 0 (drop box x -1.5..1.5, y 0..4), idle
// points at x -6, -2, 2 and 6 along y 0, one member on each of the two middle ones.
class DragAndDropStaffMemberTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Window has half of this size, 270 and 480, written into it, so the two must change
        // together.
        Engine::Screen::SetSize(540, 960);
        tw.UseInput();
        Engine::Node* cameraNode = tw.World().CreateNode("Camera");
        cameraNode->tag = "MainCamera";
        cameraNode->GetTransform().SetPosition({0, 0, -10});
        cameraNode->AddComponent<Engine::Camera>();
        cameraNode->AddComponent<Engine::TouchLayer>();
        medium = lab.AddStation<FeedingLabStation>("Medium", 0.0f, 2, true, [](FeedingLabStation& s) { s.workToCompleteTask = 5.0f; });
        // Adding the station to the lab is not enough: the feeding activity is turned into a
        // station through this field, as the table test at the end shows.
        lab.stations->mediumLabStation = medium;
        left = lab.AddMember("Left", 1);
        right = lab.AddMember("Right", 2);
        lab.Start();
        // Done after lab.Start, so the tests begin from this layout wherever starting the lab put
        // the members.
        Place(left, 1);
        Place(right, 2);
    }
    // Onto idle point i, holding it.
    void Place(StaffMember* member, std::size_t i) {
        // Frees any point the member already holds, so it never holds two and leaves no point
        // taken behind it.
        for (auto& point : lab.staff->idlePoints)
            if (point.staffMember.Get() == member->Definition()) point.SetStaffMember(nullptr);
        lab.staff->idlePoints[i].SetStaffMember(member->Definition());
        // Holding a point does not move the member, so the position is set as well.
        member->GetTransform().SetPosition(lab.staff->idlePoints[i].Position());
    }
    // The y axis flips, because world y grows upwards and window y downwards. World (-2, 1)
    // becomes (270 - 192, 480 - 96), which is (78, 384).
    static glm::vec2 Window(glm::vec2 world) { return {270.0f + 96.0f * world.x, 480.0f - 96.0f * world.y}; }
    DragAndDropStaffMember* Drag(StaffMember* member) const { return member->dragAndDrop.Get(); }
    bool Highlighted() const { return medium->visual->objectHighlight->IsActiveSelf(); }

    // tw must be declared before lab, which is built from it. Members are destroyed in reverse
    // order, so the lab also goes first.
    Testing::TestWorld tw;
    Testing::ConsoleCapture console;
    MiniLab lab{tw};
    FeedingLabStation* medium = nullptr;
    StaffMember* left = nullptr;
    StaffMember* right = nullptr;
};

TEST_F(DragAndDropStaffMemberTest, AMemberCarriedOntoAStationLightsItThenWalksToItsPlaceAndWorks) {
    DragAndDropStaffMember* drag = Drag(left);
    std::vector<State> states;
    tw.InjectTouch(0, Engine::TouchPhase::Began, Window({-2.0f, 1.0f}));
    tw.Step();
    states.push_back(drag->State());
    EXPECT_TRUE(drag->isBeingDragged);
    // Ten moves of (0.2, 0.1) carry the finger from (-2, 1) to (0, 2), well inside the drop box.
    // It crosses the left edge at -1.5 on the third move, when x is -1.4.
    for (int i = 1; i <= 10; ++i) {
        tw.InjectTouch(0, Engine::TouchPhase::Moved, Window({-2.0f + 0.2f * i, 1.0f + 0.1f * i}));
        tw.Step();
    }
    states.push_back(drag->State());
    EXPECT_TRUE(Highlighted());
    tw.InjectTouch(0, Engine::TouchPhase::Ended, Window({0.0f, 2.0f}));
    tw.Step();
    // One step after the release the state is already Idle. It tells whether the member is held,
    // while IsWalking and interactable tell whether a walk is under way.
    states.push_back(drag->State());
    tw.Step(30);
    states.push_back(drag->State());
    EXPECT_EQ(states, (std::vector<State>{State::Manual, State::Manual, State::Idle, State::Idle}));
    EXPECT_FALSE(drag->isBeingDragged);
    EXPECT_FALSE(Highlighted());
    EXPECT_EQ(left->CurrentActivity(), Activity::FeedCellsStation);
    EXPECT_TRUE(medium->IsWorking(left->Definition()));
    // Compared exactly, so a walk has to finish on the place itself and not merely close to it.
    EXPECT_EQ(left->GetTransform().Position(), medium->positionPoints.front().Position());
    EXPECT_FALSE(drag->IsWalking());
    EXPECT_TRUE(drag->interactable);
    // Its idle point was given up when it was picked up.
    EXPECT_TRUE(lab.staff->idlePoints[1].IsFree());
}

TEST_F(DragAndDropStaffMemberTest, DroppedOnTheFloorAMemberWalksToTheNearestFreeIdlePointAsIdle) {
    // The finger's straight line cuts through a lower corner of the station's box but ends below
    // it. Passing over a station must not count as a drop there.
    tw.Drag(Window({2.0f, 1.0f}), Window({-1.9f, -2.0f}), 8);
    tw.Step(30);
    EXPECT_EQ(Drag(right)->State(), State::Idle);
    EXPECT_EQ(right->CurrentActivity(), Activity::Idle);
    // Point 1 (x -2) is held by the other member; point 2 (x 2), freed by the pick-up, is 3.9 from
    // the drop while point 0 (x -6) is 4.1 away.
    EXPECT_EQ(right->GetTransform().Position(), lab.staff->idlePoints[2].Position());
    EXPECT_EQ(lab.staff->idlePoints[2].staffMember.Get(), right->Definition());
}

TEST_F(DragAndDropStaffMemberTest, LeavingAStationForgetsItSoReturningLightsItAgain) {
    // A limit of one lets the other member fill the station by itself.
    medium->maxStaffOnStation = 1;
    ASSERT_TRUE(medium->AttachStaff(right->Definition(), false));
    tw.InjectTouch(0, Engine::TouchPhase::Began, Window({-2.0f, 1.0f}));
    tw.Step();
    // Takes a window point, already converted by Window. It repeats that point for six steps, so
    // the checks that follow see the highlight settled and not in passing.
    auto moveTo = [&](glm::vec2 world) {
        for (int i = 0; i < 6; ++i) {
            tw.InjectTouch(0, Engine::TouchPhase::Moved, world);
            tw.Step();
        }
    };
    // Full with the other member: it does not take this one, so nothing lights.
    moveTo(Window({0.0f, 2.0f}));
    EXPECT_FALSE(Highlighted());
    medium->RemoveStaff(right->Definition(), true, false);
    // Room again: over the same station it lights now.
    moveTo(Window({0.2f, 2.2f}));
    // The member never left the box between the refusal and this check, so a station that refused
    // it must be asked again while it is still overhead.
    EXPECT_TRUE(Highlighted());
    // Outside the box on both axes: x is below -1.5 and y is below 0.
    moveTo(Window({-2.5f, -1.5f}));
    EXPECT_FALSE(Highlighted());
    moveTo(Window({0.0f, 2.0f}));
    EXPECT_TRUE(Highlighted());
    tw.InjectTouch(0, Engine::TouchPhase::Ended, Window({0.0f, 2.0f}));
    tw.Step(30);
    // The drop must clear the hovered station too, so that nothing is carried over into the next
    // drag.
    EXPECT_EQ(Drag(left)->currentlyHoveringLabStation.Get(), nullptr);
    EXPECT_FALSE(Highlighted());
}

TEST_F(DragAndDropStaffMemberTest, AtNightATouchNeitherPicksUpNorReleasesAMember) {
    ASSERT_TRUE(Drag(left)->MoveToLabStation(medium));
    tw.Step(30);
    // Read after thirty steps, when the walk to the station is over; the exact comparison at the
    // end would fail if the member were still moving.
    const glm::vec3 at = left->GetTransform().Position();
    Vornel::DaySimulator* clock = lab.clock;
    clock->SkipToEndOfDay();
    tw.Step(3);
    ASSERT_TRUE(clock->IsNightTime());
    // Starts on the member and ends on open floor, a drag that by day would take it off the
    // station and send it to an idle point.
    tw.Drag(Window({at.x, at.y + 1.0f}), Window({2.0f, -2.0f}), 6);
    tw.Step(10);
    EXPECT_TRUE(medium->IsWorking(left->Definition()));
    EXPECT_EQ(left->GetTransform().Position(), at);
}

TEST_F(DragAndDropStaffMemberTest, ANewWalkReplacesTheOneUnderWayAndTheMemberIsPickableAfter) {
    DragAndDropStaffMember* drag = Drag(left);
    // Slowed down so that the first walk is still going when the second order arrives.
    drag->moveSpeed = 1.0f;
    drag->MoveToIdlePosition();
    tw.Step(3);
    EXPECT_FALSE(drag->interactable);
    lab.stations->staffRoomStation = lab.AddStation<StaffRoomStation>("Room", 0.0f, 1);
    // Given in the middle of the first walk. Ending on the room's place shows that the old walk
    // neither finishes later nor pulls the member back.
    ASSERT_TRUE(drag->SendToStaffRoom());
    tw.StepSeconds(8.0);
    EXPECT_FALSE(drag->IsWalking());
    EXPECT_TRUE(drag->interactable);
    EXPECT_EQ(left->GetTransform().Position(), lab.stations->staffRoomStation->positionPoints.front().Position());
    // A full room sends the next member to an idle point instead.
    ASSERT_TRUE(Drag(right)->SendToStaffRoom());
    tw.StepSeconds(8.0);
    // SendToStaffRoom returned true although the room was full, so its result means that the
    // member was sent somewhere, not that the room took it.
    EXPECT_EQ(right->CurrentActivity(), Activity::Idle);
    EXPECT_FALSE(lab.stations->staffRoomStation->IsWorking(right->Definition()));
}

TEST_F(DragAndDropStaffMemberTest, AStationWithoutAFreePlaceDoesNotKeepTheMemberItTook) {
    // Fills the places only. The ghosts are never attached, so the station does not count them as
    // staff, and it is the search for a place that has to fail.
    for (auto& point : medium->positionPoints) point.SetStaffMember(lab.MakeDefinition("Ghost", 99));
    EXPECT_FALSE(Drag(left)->MoveToLabStation(medium));
    // A refused move must also leave no trace in the station's list of workers.
    EXPECT_FALSE(medium->IsWorking(left->Definition()));
    // With no idle point to claim either, the member stays where it stands.
    for (auto& point : lab.staff->idlePoints) point.SetStaffMember(right->Definition());
    // The loop above also took point 1 from this member, so it has no place of its own to fall
    // back on.
    const glm::vec3 at = left->GetTransform().Position();
    Drag(left)->MoveToIdlePosition();
    tw.Step(5);
    EXPECT_EQ(left->GetTransform().Position(), at);
    // A move that never starts must not leave the member locked against being picked up.
    EXPECT_TRUE(Drag(left)->interactable);
}

TEST(DragAndDropStaffMemberTables, StationsAndActivitiesMapBothWays) {
    Testing::TestWorld tw;
    Testing::ConsoleCapture console;
    MiniLab lab(tw);
    auto* room = lab.AddStation<StaffRoomStation>("Room", 0.0f, 1);
    auto* medium = lab.AddStation<FeedingLabStation>("Medium", 4.0f, 1);
    lab.stations->staffRoomStation = room;
    lab.stations->mediumLabStation = medium;
    StaffMember* member = lab.AddMember("M", 1);
    lab.Start();
    DragAndDropStaffMember* drag = member->dragAndDrop.Get();
    EXPECT_EQ(DragAndDropStaffMember::GetActivityTypeFromLabStation(room), Activity::StaffRoom);
    EXPECT_EQ(DragAndDropStaffMember::GetActivityTypeFromLabStation(medium), Activity::FeedCellsStation);
    EXPECT_EQ(drag->GetLabStation(Activity::FeedCellsStation), medium);
    // Both idle activities belong to no station, so null is a normal answer for them.
    EXPECT_EQ(drag->GetLabStation(Activity::Idle), nullptr);
    EXPECT_EQ(drag->GetLabStation(Activity::IdleByStation), nullptr);
    // A value with no case of its own also gives null.
    EXPECT_EQ(drag->GetLabStation(static_cast<Activity>(9)), nullptr);
    EXPECT_TRUE(console.Has("Current staff member actifity not implemented", Engine::ConsoleEntry::Log));
    // The reverse of the idle case: no station reads as Idle, though here a message is logged as
    // well.
    EXPECT_EQ(DragAndDropStaffMember::GetActivityTypeFromLabStation(nullptr), Activity::Idle);
    EXPECT_TRUE(console.Has("Give station was either null or not implemented"));
}

}  // namespace
