// A canvas hung over a point of the world: placed through the camera, upright over a mirrored or
// turned parent, and touched like any other.
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"

namespace {

using UiTesting::UiTest;

// Hangs a canvas over a member node at (2, 1), seen by an orthographic camera. Tests move or
// distort the member and compare the canvas with what the camera projects.
class WorldSpaceCanvas : public UiTest {
protected:
    void SetUp() override {
        Engine::Node* cameraNode = World().CreateNode("Main Camera");
        // The canvas is never handed a camera in these tests; the tag is what marks this one as
        // the main camera.
        cameraNode->tag = "MainCamera";
        cameraNode->GetTransform().SetPosition({0.0f, 0.0f, -10.0f});
        camera = cameraNode->AddComponent<Engine::Camera>();
        camera->orthographicSize = 8.0f;  // 1920 pixels over 16 units: 120 a unit
        member = World().CreateNode("Member");
        member->GetTransform().SetPosition({2.0f, 1.0f, 0.0f});
        Engine::Node* node = member->AddChild("Bar");
        // The offset puts the canvas centre at (2, 1) + (0, 2) = (2, 3) in the world. Its 200 by
        // 40 units at 0.01 are 2 by 0.4 world units, or 240 by 48 pixels.
        canvas = node->AddComponentWith<Engine::Canvas>([](Engine::Canvas& c) {
            c.renderMode = Engine::Canvas::RenderMode::WorldSpace;
            c.worldOffset = {0.0f, 2.0f, 0.0f};
            c.worldUnitsPerCanvasUnit = 0.01f;
            c.referenceResolution = {200.0f, 40.0f};
        });
        Step();
    }

    Engine::Camera* camera = nullptr;
    Engine::Node* member = nullptr;
    Engine::Canvas* canvas = nullptr;
};

TEST_F(WorldSpaceCanvas, ItsCentreFollowsItsParentThroughTheCameraAtTheWorldScale) {
    const glm::vec3 expected = camera->WorldToScreenPoint({2.0f, 3.0f, 0.0f});
    // Places the canvases now, without stepping a frame. Afterwards the canvas node's position is
    // in screen pixels, so it can be compared with WorldToScreenPoint.
    Engine::Canvas::ForceUpdateCanvases();
    EXPECT_NEAR(canvas->GetNode().GetTransform().Position().x, expected.x, 1e-3f);
    EXPECT_NEAR(canvas->GetNode().GetTransform().Position().y, expected.y, 1e-3f);
    EXPECT_NEAR(canvas->ScaleFactor(), 1.2f, 1e-4f) << "120 pixels a unit, a hundredth of a unit per canvas unit";
    EXPECT_EQ(canvas->Size(), glm::vec2(200.0f, 40.0f));

    member->GetTransform().SetPosition({-3.0f, 0.0f, 0.0f});
    Engine::Canvas::ForceUpdateCanvases();
    EXPECT_NEAR(canvas->GetNode().GetTransform().Position().x, camera->WorldToScreenPoint({-3.0f, 2.0f, 0.0f}).x, 1e-3f);
}

TEST_F(WorldSpaceCanvas, AMirroredOrTurnedParentLeavesItUprightAndReadable) {
    member->GetTransform().SetLocalScale({-1.0f, 2.0f, 1.0f});
    member->GetTransform().SetLocalEulerAngles({0.0f, 0.0f, 30.0f});
    Engine::Canvas::ForceUpdateCanvases();
    const Engine::Transform& t = canvas->GetNode().GetTransform();
    // The parent's scale of (-1, 2) must not reach the canvas: both axes stay at 120 x 0.01 = 1.2,
    // and x stays positive, so text is not mirrored.
    EXPECT_NEAR(t.LossyScale().x, 1.2f, 1e-3f);
    EXPECT_NEAR(t.LossyScale().y, 1.2f, 1e-3f);
    EXPECT_NEAR(t.Right().x, 1.0f, 1e-4f);
    EXPECT_NEAR(t.Up().y, 1.0f, 1e-4f);
}

TEST_F(WorldSpaceCanvas, ItsButtonsAreTouchedWhereTheyShow) {
    Engine::Image* face = MakeImage(canvas->GetNode(), "Button", {0.0f, 0.0f}, {100.0f, 40.0f});
    auto* button = face->GetNode().AddComponent<Engine::Button>();
    button->targetGraphic = face;
    int clicks = 0;
    // The subscription is held for the whole test to keep the listener connected. Declared after
    // clicks, it is also released first.
    Engine::Subscription s = button->onClick.Add([&] { ++clicks; });
    Step();
    const glm::vec3 over = camera->WorldToScreenPoint({2.0f, 3.0f, 0.0f});
    Tap({over.x, over.y});
    EXPECT_EQ(clicks, 1);
    // The button is 100 x 1.2 = 120 pixels wide, so 100 to the right misses it, though the point
    // is still within the canvas, which reaches 120 from its centre.
    Tap({over.x + 100.0f, over.y});
    EXPECT_EQ(clicks, 1) << "60 pixels either side, no more";
}

}  // namespace
