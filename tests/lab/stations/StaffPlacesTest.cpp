// Where the lab's members stand, as the player sees them: side by side at a station without
// overlapping, resting in the staff room above the menu bar, and their staff-room bubble no more
// visible than they are through the night.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/data/Assets.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "lab/clock/DaySimulator.h"
#include "lab/equipment/EquipmentManager.h"
#include "lab/stations/FeedingLabStation.h"
#include "lab/stations/LabStationManager.h"
#include "lab/stations/StaffRoomStation.h"
#include "lab/stations/StemCellStation.h"
#include "staff/roster/PlayerStaffMember.h"
#include "staff/ui/StaffRoomBubble.h"
#include "shell/camera/MainCameraPositionManager.h"
#include "shell/hud/LabUIManager.h"
#include "shell/hud/NewHamburgerMenu.h"
#include "staff/character/CharacterVisual.h"
#include "staff/hiring/StaffCollaborationManager.h"
#include "staff/placement/DragAndDropStaffMember.h"
#include "staff/roster/StaffManager.h"
#include "staff/roster/StaffMember.h"
#include "staff/roster/StaffMemberDataAsset.h"
#include "support/ConsoleCapture.h"
#include "support/LabOpening.h"
#include "support/TestWorld.h"

namespace {

using Vornel::Lab::Station::LabStationManager;
using Vornel::Staff::StaffManager;
using Vornel::Staff::StaffMember;

// Starts inside out, with min far above max, so the first point added sets both. If nothing is
// added, Width is hugely negative, which a caller can tell from a real width.
struct Extent {
    glm::vec2 min{1e9f};
    glm::vec2 max{-1e9f};
    float Width() const { return max.x - min.x; }
};

// The world rectangle the member's pictures cover.
Extent DrawnExtent(const StaffMember& member) {
    Extent out;
    for (const Engine::SpriteRenderer* renderer : member.GetNode().GetComponentsInChildren<Engine::SpriteRenderer>(false)) {
        const Engine::Sprite* sprite = renderer->sprite.Get();
        // Renderers without a sprite or switched off draw nothing, so they must not widen the
        // rectangle.
        if (sprite == nullptr || !renderer->IsEnabled()) continue;
        const glm::vec2 size = sprite->WorldSize();
        const glm::vec2 pivot = sprite->Pivot();
        // The pivot is a fraction of the sprite's size and sits at the local origin. A sprite 2
        // wide and 3 high with its pivot at (0.5, 0) therefore runs from -1 to 1 across and from 0
        // to 3 up. All four corners are transformed, since a turned or mirrored sprite can have
        // any of them outermost.
        const glm::mat4 toWorld = renderer->GetTransform().LocalToWorld();
        for (const glm::vec2 corner : {glm::vec2{-pivot.x, -pivot.y}, glm::vec2{1.0f - pivot.x, -pivot.y},
                                       glm::vec2{-pivot.x, 1.0f - pivot.y}, glm::vec2{1.0f - pivot.x, 1.0f - pivot.y}}) {
            const glm::vec4 world = toWorld * glm::vec4(corner * size, 0.0f, 1.0f);
            out.min = glm::min(out.min, glm::vec2(world));
            out.max = glm::max(out.max, glm::vec2(world));
        }
    }
    return out;
}

class StaffPlaces : public ::testing::Test {
protected:
    // A failed ASSERT in here keeps the test body from running, so the tests can use the managers
    // and the player without checking them again.
    void SetUp() override {
        ASSERT_TRUE(Testing::OpenTheLab(tw));
        ASSERT_TRUE(StaffManager::Exist());
        ASSERT_TRUE(LabStationManager::Exist());
        player = StaffManager::instance->userStaffMember.Get();
        ASSERT_NE(player, nullptr);
        // A new lab buys its staff room later; these members rest in one.
        auto* shop = Vornel::Lab::Equipment::EquipmentManager::instance.Get();
        ASSERT_NE(shop, nullptr);
        // Bought before any test sends a member to rest, as the room has to belong to the lab
        // first.
        ASSERT_TRUE(shop->EquipmentPurchase(shop->GetEquipment("ROOM_StaffRoom"), true));
        tw.Step(2);
    }
    // Adds the member directly, then looks it up by the same definition. The result can be null,
    // so callers assert on it.
    StaffMember* Hire(const std::string& name) {
        auto* definition = Engine::Assets::Load<Vornel::Staff::StaffMemberDataAsset>(Vornel::Staff::StaffMemberDataAsset::DATA_LOCATION + name);
        EXPECT_NE(definition, nullptr) << name;
        Vornel::Staff::StaffCollaborationManager::instance->ForceAddStaff(definition);
        return StaffManager::GetStaffMemberFromSettings(definition);
    }

    // Declared before the world, so it is already listening while the world is built and is still
    // there when the world goes.
    Testing::ConsoleCapture console{};
    Testing::TestWorld tw{};
    StaffMember* player = nullptr;
};

TEST_F(StaffPlaces, TwoMembersAtAStationStandAtLeastAMembersWidthApart) {
    StaffMember* other = Hire("STAFF_PriyaNatarajan");
    ASSERT_NE(other, nullptr);
    tw.Step(2);
    LabStationManager& stations = *LabStationManager::instance;
    // The two stations have different types, and a braced list in a range-for needs a single one,
    // hence the casts to the shared base.
    for (auto* station : {static_cast<Vornel::Lab::Station::BaseLabStation*>(stations.MediumLabStation()),
                          static_cast<Vornel::Lab::Station::BaseLabStation*>(stations.StemCellStation())}) {
        SCOPED_TRACE(station->GetNode().GetName());
        // The distance below is taken between points 0 and 1, so it describes both members only
        // while a station has exactly two places.
        ASSERT_EQ(station->positionPoints.size(), 2u);
        ASSERT_TRUE(player->dragAndDrop->MoveToLabStation(station));
        ASSERT_TRUE(other->dragAndDrop->MoveToLabStation(station));
        tw.StepSeconds(1.0);
        // Two members standing centred on their points each reach half their width towards the
        // other. With widths of 1.2 and 1.0 that takes 1.1, so points at least 1.2 apart, the
        // wider of the two, keep them clear whoever stands where.
        const float apart = std::abs(station->positionPoints[0].Position().x - station->positionPoints[1].Position().x);
        const float widest = std::max(DrawnExtent(*player).Width(), DrawnExtent(*other).Width());
        // Guards the next check: if no picture were found the width would be negative, and any
        // distance would pass.
        EXPECT_GT(widest, 0.5f) << "the members are drawn";
        EXPECT_GE(apart, widest);
        // Both leave before the next station is tried, so each round begins with the two members
        // away from the stations.
        player->dragAndDrop->SendToStaffRoom();
        other->dragAndDrop->SendToStaffRoom();
        tw.StepSeconds(1.0);
    }
}

TEST_F(StaffPlaces, RestingMembersStandAboveTheMenuBarInEveryViewOfTheStaffRoom) {
    ASSERT_TRUE(Vornel::Lab::LabUIManager::Exist());
    const Engine::Node& bar = Vornel::Lab::LabUIManager::instance->menuButtons->GetNode();
    // The highest corner of the bar, compared below with screen heights from the camera. It is
    // measured once, before the views change.
    float barTop = -1e9f;
    for (const glm::vec3& corner : bar.GetComponent<Engine::RectTransform>()->GetWorldCorners()) barTop = std::max(barTop, corner.y);
    auto* cameras = Vornel::Util::MainCameraPositionManager::instance.Get();
    ASSERT_NE(cameras, nullptr);
    auto* room = LabStationManager::instance->staffRoomStation.Get();
    ASSERT_NE(room, nullptr);
    // Holds a pointer to the camera method that opens the view, so one loop can run the same
    // checks on all three.
    struct View {
        const char* name;
        void (Vornel::Util::MainCameraPositionManager::*go)(bool);
    };
    const View views[] = {{"lab and staff room", &Vornel::Util::MainCameraPositionManager::EnableLabAndStaffOrthoView},
                          {"all three rooms", &Vornel::Util::MainCameraPositionManager::EnableFullOrthoView},
                          {"the staff room", &Vornel::Util::MainCameraPositionManager::GoToStaffRoom}};
    for (const View& view : views) {
        SCOPED_TRACE(view.name);
        (cameras->*view.go)(true);
        // The camera gets two frames after the switch before places are projected through it.
        tw.Step(2);
        const Engine::Camera* camera = Engine::Camera::Main();
        ASSERT_NE(camera, nullptr);
        // Checks each resting place, occupied or not, since a member may be given any of them.
        for (const auto& place : room->positionPoints) {
            const float feet = camera->WorldToScreenPoint(place.Position()).y;
            EXPECT_GT(feet, barTop) << "place at x " << place.Position().x;
        }
    }
    // The places only tell where the feet are anchored. The drawn pictures can reach below that
    // point, so a real member is measured as well, in the first view.
    ASSERT_TRUE(player->dragAndDrop->SendToStaffRoom());
    tw.StepSeconds(1.0);
    (cameras->*views[0].go)(true);
    tw.Step(2);
    // Only the height of the projected point is used, so its x is left at 0.
    const float lowest = DrawnExtent(*player).min.y;
    EXPECT_GT(Engine::Camera::Main()->WorldToScreenPoint({0.0f, lowest, 0.0f}).y, barTop) << "the shoes too";
}

// The bubble over a resting member fades with them at the day's end, frame by frame: it never
// shows over a member who has gone.
TEST_F(StaffPlaces, TheStaffRoomBubbleIsNeverMoreVisibleThanItsMemberThroughTheNight) {
    // The two seconds after the move give the member time to settle and the bubble time to appear,
    // as it is fetched right afterwards.
    ASSERT_TRUE(player->dragAndDrop->SendToStaffRoom());
    tw.StepSeconds(2.0);
    Vornel::UI::StaffRoomBubble* bubble = player->StaffRoomBubble();
    ASSERT_NE(bubble, nullptr);
    ASSERT_TRUE(bubble->canvasGroup);
    const auto* visual = player->GetComponent<Vornel::Staff::CharacterVisual>();
    ASSERT_NE(visual, nullptr);
    // Fast, as a player in a hurry runs the lab: each frame is a big step of the fades.
    Engine::Time::SetTimeScale(8.0f);
    Vornel::DaySimulator::instance->SkipToEndOfDay();
    // Both alphas are read after the same step, so each comparison is between values from one
    // frame. A bubble that lags behind even briefly is caught, which a check at the end of the
    // night would miss.
    for (int frame = 0; frame < 120; ++frame) {
        tw.Step();
        // Once the member has no bubble, or another one, the old pointer may no longer be valid,
        // so the loop ends before reading through it.
        if (player->StaffRoomBubble() != bubble) break;
        // The bubble may fade sooner than the member but not later. The margin of 0.0001 only
        // absorbs rounding: 0.50005 over a member at 0.5 passes, 0.51 doesn't.
        EXPECT_LE(bubble->canvasGroup->alpha, visual->CurrentAlpha() + 1e-4f) << "frame " << frame;
    }
}

}  // namespace
