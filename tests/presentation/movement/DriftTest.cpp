/*
 * Checks movers that run at a constant speed: a spin, a straight drift, and drifts that wrap round
 * in the world or on the screen. Time steps are an eighth of a second, which floats hold exactly,
 * so positions can mostly be compared with plain equality. The expected numbers depend on how many
 * steps a mover has had, and for the drifts that is one fewer than the frames since they were
 * added. The UI tests add a camera and a canvas to the same fixture and measure in screen pixels.
 */
#include <gtest/gtest.h>

#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/Node.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "presentation/movement/RectUtils.h"
#include "presentation/movement/SimpleConstantDirectionalMove.h"
#include "presentation/movement/SimpleConstantRotate.h"
#include "presentation/movement/WrappingConstantDirectionalMove.h"
#include "presentation/movement/WrappingMovementUIElement.h"
#include "support/TestWorld.h"

namespace {

using namespace Qev::Movement;
using Qev::Direction;

// One physics step a frame, both an eighth of a second. A component's steps begin in the frame
// after it is added: physics runs before that frame's starts.
class DriftTest : public ::testing::Test {
protected:
    // The fixed step is shared by the whole process and has to equal the frame time of the world
    // below, or a frame would no longer hold exactly one physics step.
    void SetUp() override { Engine::Time::SetFixedDeltaTime(0.125f); }

    // A quaternion and its negative are the same rotation, so the sign of the dot product is
    // dropped. The limit lets through about half a degree.
    bool SameRotation(const glm::quat& a, const glm::quat& b) { return std::abs(glm::dot(a, b)) > 0.99999f; }

    Testing::TestWorld world{0.125};
};

TEST_F(DriftTest, ASpinTurnsAboutTheNodesOwnAxisAtItsSpeed) {
    Engine::Node* node = world.World().CreateNode("Fan");
    const glm::quat tilted = glm::angleAxis(glm::radians(90.0f), glm::vec3(1, 0, 0));
    node->GetTransform().SetRotation(tilted);
    auto* spin = node->AddComponent<SimpleConstantRotate>();
    spin->RotationSpeed(90.0f);
    EXPECT_EQ(spin->rotationSpeed, 90.0f);
    // Eight frames of an eighth at 90 degrees a second give 90 degrees, so the spin already turns
    // in its first frame.
    world.Step(8);
    // The turn is multiplied on the right, which makes it a turn about the tilted node's own y
    // axis. On the left it would be about the world's.
    EXPECT_TRUE(SameRotation(node->GetTransform().Rotation(),
                             tilted * glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0))));
}

TEST_F(DriftTest, ADriftMovesAlongTheAxisItReadAtStartAndBackwardsStaysPut) {
    Engine::Node* mover = world.World().CreateNode("Cloud");
    mover->AddComponentWith<SimpleConstantDirectionalMove>([](SimpleConstantDirectionalMove& m) {
        m.direction = Direction::Up;
        m.speed = 2.0f;
    });
    Engine::Node* custom = world.World().CreateNode("Leaf");
    custom->AddComponentWith<SimpleConstantDirectionalMove>([](SimpleConstantDirectionalMove& m) {
        m.useCustomVector = true;
        m.CustomVector = {1, 0, 1};
    });
    Engine::Node* still = world.World().CreateNode("Still");
    still->AddComponentWith<SimpleConstantDirectionalMove>([](SimpleConstantDirectionalMove& m) {
        m.direction = Direction::Backwards;
    });
    // The first frame moves nothing, which leaves eight steps or one second. At speed 2 the cloud
    // rises by 2, and the leaf moves by exactly its custom vector.
    world.Step(9);
    EXPECT_EQ(mover->GetTransform().Position(), glm::vec3(0, 2, 0));
    EXPECT_EQ(custom->GetTransform().Position(), glm::vec3(1, 0, 1));
    EXPECT_EQ(still->GetTransform().Position(), glm::vec3(0.0f));
}

TEST_F(DriftTest, AWrappingDriftJumpsBackOncePastItsKillPointKeepingTheOtherAxes) {
    Engine::Node* node = world.World().CreateNode("Bubble");
    node->GetTransform().SetPosition({-4.0f, 3.0f, 2.0f});
    node->AddComponentWith<WrappingConstantDirectionalMove>([](WrappingConstantDirectionalMove& m) {
        m.direction = Direction::Left;
        m.speed = 4.0f;
        m.killWorldPosition = Qev::Variables::FloatReference(-5.0f);
    });
    // Two steps of 4 x 0.125 = 0.5 take x from -4 to -5. The next step reaches -5.5, which is past
    // the point, and the jump to 10 happens in that same frame.
    world.Step(3);
    EXPECT_EQ(node->GetTransform().Position(), glm::vec3(-5.0f, 3.0f, 2.0f)) << "on the kill point is not past it";
    world.Step();
    EXPECT_EQ(node->GetTransform().Position(), glm::vec3(10.0f, 3.0f, 2.0f));
    world.Step();
    EXPECT_EQ(node->GetTransform().Position(), glm::vec3(9.5f, 3.0f, 2.0f));
}

// The UI sits on a canvas at the reference size, so canvas units are screen pixels.
class UiDriftTest : public DriftTest {
protected:
    void SetUp() override {
        DriftTest::SetUp();
        Engine::Screen::SetSize(1080, 1920);
        Engine::Node* cameraNode = world.World().CreateNode("Camera");
        // The tests fetch this camera through Camera::Main(), which goes by the tag.
        cameraNode->tag = "MainCamera";
        cameraNode->AddComponent<Engine::Camera>();
        canvas = world.World().CreateNode("Canvas");
        Engine::RectTransform::Of(*canvas);
        canvas->AddComponent<Engine::Canvas>();
    }
    // The screen size is shared state as well, so it is put back for the tests that follow.
    void TearDown() override { Engine::Screen::SetSize(540, 960); }

    // A 50 x 50 box with its bottom-left corner at a screen point.
    Engine::RectTransform& Box(glm::vec2 bottomLeft) {
        auto& rect = Engine::RectTransform::Of(*canvas->AddChild("Box"));
        rect.Set({0, 0}, {0, 0}, {0, 0}, bottomLeft, {50, 50});
        // Lays the canvas out at once, because the overlap tests read the box without stepping a
        // frame.
        canvas->GetComponent<Engine::Canvas>()->UpdateLayout();
        return rect;
    }

    Engine::Node* canvas = nullptr;
};

TEST_F(UiDriftTest, AnElementOverlapsTheScreenUpToAPixelInsideItsEdge) {
    const Engine::Camera* camera = Engine::Camera::Main();
    EXPECT_TRUE(RectUtils::IsRectOverlapping(camera, Box({1079, 100}), nullptr));
    // At 1080 the box only touches the right edge, and touching doesn't count. On the left the
    // same holds at -50, where its right side is at 0, while -49 leaves one pixel in view.
    EXPECT_FALSE(RectUtils::IsRectOverlapping(camera, Box({1080, 100}), nullptr));
    EXPECT_FALSE(RectUtils::IsRectOverlapping(camera, Box({-50, 100}), nullptr));
    EXPECT_TRUE(RectUtils::IsRectOverlapping(camera, Box({-49, 100}), nullptr));
    // Against another rectangle instead of the screen.
    Engine::RectTransform& window = Box({500, 500});
    // The window spans 500 to 550 in x, so a box at 549 shares one pixel with it and a box at 550
    // only an edge. In y they overlap both times.
    EXPECT_TRUE(RectUtils::IsRectOverlapping(camera, Box({549, 520}), &window));
    EXPECT_FALSE(RectUtils::IsRectOverlapping(camera, Box({550, 520}), &window));
}

TEST_F(UiDriftTest, AWrappingElementComesBackInAtItsStartOnceItHasLeftTheScreen) {
    // The start differs from the cloud in y too, 0 against 700, which shows later that only its x
    // is taken over.
    Engine::RectTransform& start = Box({-200, 0});
    Engine::RectTransform& cloud = Box({-100, 700});
    auto* wrap = cloud.GetNode().AddComponentWith<WrappingMovementUIElement>([&start](WrappingMovementUIElement& w) {
        w.direction = Direction::Right;
        w.speed = 400.0f;  // 50 pixels a frame
        w.startingRect = &start;
    });
    world.Step();
    // The element begins outside the screen, and this must not count as having left it. If being
    // outside were enough to send it back, it would never get in.
    EXPECT_TRUE(wrap->offscreen) << "not yet in view";
    // One still frame and two moves bring the left side from -100 to 0, so the whole box is in
    // view.
    world.Step(2);
    EXPECT_FALSE(wrap->offscreen);
    // Off the right edge after (1080 + 100) / 50 frames, then back at the start's x.
    world.Step(22);
    // After 25 frames there have been 24 moves: -100 + 24 x 50 = 1100, past the edge at 1080. The
    // element is back at -200 in that same frame, off screen again and ready for its next pass.
    EXPECT_EQ(cloud.GetWorldCorners()[0].x, -200.0f);
    EXPECT_EQ(cloud.GetWorldCorners()[0].y, 700.0f);
    EXPECT_TRUE(wrap->offscreen);
}

}  // namespace
