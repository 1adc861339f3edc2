/*
 * Checks how an orthographic camera maps between world points, screen pixels and rays, over
 * several screen sizes and poses, and then how its pixel area and the main camera are chosen. The
 * expected numbers are worked out from the camera's pose and its orthographic size. The screen
 * size is shared by the whole program, so each test that changes it sets it before using the
 * camera and puts 540 by 960 back at the end.
 */
#include "engine/render/Camera.h"

#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/Node.h"
#include "engine/core/Transform.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Screen.h"
#include "support/TestWorld.h"

namespace {

using Engine::Camera;

struct ScreenCase {
    int width;
    int height;
    // Half the height of the view in world units: 5 shows 10 units from bottom to top.
    float size;
    glm::vec3 position;
    glm::vec3 euler;
};

class CameraAtSize : public ::testing::TestWithParam<ScreenCase> {
protected:
    void SetUp() override {
        const auto& c = GetParam();
        Engine::Screen::SetSize(c.width, c.height);
        Engine::Node* node = tw.World().CreateNode("Camera");
        node->GetTransform().SetPosition(c.position);
        node->GetTransform().SetLocalEulerAngles(c.euler);
        camera = node->AddComponent<Camera>();
        camera->orthographicSize = c.size;
    }
    void TearDown() override { Engine::Screen::SetSize(540, 960); }
    Testing::TestWorld tw;
    Camera* camera = nullptr;
};

TEST_P(CameraAtSize, WorldToScreenAndBackIsTheSamePoint) {
    const glm::vec3 points[] = {{0, 0, 0}, {1.5f, -2.25f, 3.0f}, {-7, 4, 12}, {0.1f, 0.2f, 0.3f}};
    for (const auto& p : points) {
        // The z of the screen point holds the depth; without it the way back could not tell points
        // along one line of sight apart.
        const glm::vec3 screen = camera->WorldToScreenPoint(p);
        const glm::vec3 back = camera->ScreenToWorldPoint(screen);
        EXPECT_NEAR(back.x, p.x, 1e-3f);
        EXPECT_NEAR(back.y, p.y, 1e-3f);
        EXPECT_NEAR(back.z, p.z, 1e-3f);
    }
}

TEST_P(CameraAtSize, TheViewSpansTheScreenHeightAndKeepsItsAspect) {
    const auto& c = GetParam();
    const glm::quat rotation = camera->GetTransform().Rotation();
    const glm::vec3 forward = rotation * glm::vec3(0, 0, 1), up = rotation * glm::vec3(0, 1, 0), right = rotation * glm::vec3(1, 0, 0);
    // A point on the view axis, so it must land in the middle of the screen whatever the turn,
    // with its distance from the camera itself, not from the near plane, as depth.
    const glm::vec3 centre = c.position + forward * 10.0f;
    const glm::vec3 mid = camera->WorldToScreenPoint(centre);
    EXPECT_NEAR(mid.x, c.width * 0.5f, 1e-2f);
    EXPECT_NEAR(mid.y, c.height * 0.5f, 1e-2f);
    EXPECT_NEAR(mid.z, 10.0f, 1e-3f);
    // The top edge is orthographicSize above the centre; right is the same number of pixels per unit.
    EXPECT_NEAR(camera->WorldToScreenPoint(centre + up * c.size).y, static_cast<float>(c.height), 1e-2f);
    // For 960 pixels and a size of 5 this is 960 / 10 = 96. Using the same number sideways shows
    // that the picture is not stretched.
    const float pixelsPerUnit = c.height / (2.0f * c.size);
    EXPECT_NEAR(camera->WorldToScreenPoint(centre + right).x - mid.x, pixelsPerUnit, 1e-2f);
    EXPECT_NEAR(camera->Aspect(), static_cast<float>(c.width) / c.height, 1e-5f);
}

TEST_P(CameraAtSize, ScreenRaysRunAlongTheForwardThroughThePoint) {
    // Away from the centre on both axes: (135, 768) on a 540 by 960 screen.
    const glm::vec2 screen{GetParam().width * 0.25f, GetParam().height * 0.8f};
    const Engine::Ray ray = camera->ScreenPointToRay(screen);
    const glm::vec3 forward = camera->GetTransform().Rotation() * glm::vec3(0, 0, 1);
    // Orthographic rays are parallel, so the direction is the same for any pixel.
    EXPECT_NEAR(glm::dot(ray.direction, forward), 1.0f, 1e-5f);
    const glm::vec3 far = camera->WorldToScreenPoint(ray.GetPoint(25.0f));
    EXPECT_NEAR(far.x, screen.x, 1e-2f);
    EXPECT_NEAR(far.y, screen.y, 1e-2f);
    // The ray starts on the near plane, so 25 along it is that much deeper than the plane.
    EXPECT_NEAR(far.z, camera->nearClipPlane + 25.0f, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Sizes, CameraAtSize,
                         ::testing::Values(ScreenCase{540, 960, 5.0f, {0, 0, -10}, {0, 0, 0}},
                                           ScreenCase{1080, 1920, 12.0f, {3, -2, -20}, {0, 0, 0}},
                                           ScreenCase{800, 600, 3.0f, {0, 8, -6}, {35, 0, 0}},
                                           ScreenCase{300, 301, 7.5f, {-4, 1, 2}, {10, -120, 15}}));

TEST(Camera, ViewportRectAndTargetTextureSetThePixelArea) {
    Testing::TestWorld tw;
    Engine::Screen::SetSize(400, 200);
    auto* camera = tw.World().CreateNode("Camera")->AddComponent<Camera>();
    // The right half of a 400 by 200 screen: 200 by 200 pixels starting at x = 200, hence the
    // aspect of 1.
    camera->rect = {0.5f, 0.0f, 0.5f, 1.0f};
    EXPECT_EQ(camera->PixelRect(), (Engine::Rect{200, 0, 200, 200}));
    EXPECT_FLOAT_EQ(camera->Aspect(), 1.0f);
    // Straight ahead lands in the middle of that half, 200 + 100, not in the middle of the screen.
    EXPECT_NEAR(camera->WorldToScreenPoint(camera->GetTransform().Position() + glm::vec3(0, 0, 1)).x, 300.0f, 1e-3f);

    Engine::RenderTexture target(64, 32);
    camera->targetTexture = &target;
    camera->rect = {0, 0, 1, 1};
    // The texture's size now counts in place of the screen's 400 by 200.
    EXPECT_EQ(camera->PixelWidth(), 64);
    EXPECT_EQ(camera->PixelHeight(), 32);
    Engine::Screen::SetSize(540, 960);
}

TEST(Camera, MainIsTheFirstEnabledCameraTaggedMainCamera) {
    Testing::TestWorld tw;
    EXPECT_EQ(Camera::Main(), nullptr);
    // Enabled and made first, but without the tag, so it must be passed over.
    auto* untagged = tw.World().CreateNode("Other")->AddComponent<Camera>();
    Engine::Node* mainNode = tw.World().CreateNode("Main");
    mainNode->tag = "MainCamera";
    auto* main = mainNode->AddComponent<Camera>();
    EXPECT_EQ(Camera::Main(), main);
    // Switching off the node is enough to take its camera out, and the untagged one does not step
    // in.
    mainNode->SetActive(false);
    EXPECT_EQ(Camera::Main(), nullptr);
    (void)untagged;
}

}  // namespace
