/*
 * Checks small visual components by what they leave on their node: animator speed, texture offset,
 * image rectangle, renderer visibility and rotation. Each test builds its own world, attaches the
 * component, steps a known number of frames and reads the result. Settings that must hold from the
 * first frame are passed in while the component is added.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <set>

#include <glm/gtc/quaternion.hpp>

#include "engine/anim/Animator.h"
#include "engine/core/Node.h"
#include "engine/core/Random.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "presentation/effects/CurlEf.h"
#include "presentation/effects/RandomizeAnimator.h"
#include "presentation/effects/RendererFlashOnAndOff.h"
#include "presentation/effects/UVScroller.h"
#include "support/TestWorld.h"

namespace {

TEST(RandomizeAnimatorTest, LeavesTheAnimationAloneUnlessAskedAndDrawsSpeedsWithinTheRange) {
    Testing::TestWorld world;
    // A fixed seed makes the drawn speeds the same on each run.
    Engine::Random::InitState(5);
    Engine::Node* still = world.World().CreateNode("Still");
    auto* stillAnim = still->AddComponent<Engine::Animator>();
    // Added with its default settings, so the animator must keep its speed of 1.
    still->AddComponent<Qev::RandomizeAnimator>();
    std::vector<Engine::Animator*> varied;
    for (int i = 0; i < 10; ++i) {
        Engine::Node* node = world.World().CreateNode("Copy");
        varied.push_back(node->AddComponent<Engine::Animator>());
        node->AddComponentWith<Qev::RandomizeAnimator>([](Qev::RandomizeAnimator& r) { r.randomizeSpeed = true; });
    }
    world.Step();
    EXPECT_EQ(stillAnim->speed, 1.0f);
    std::set<float> speeds;
    for (Engine::Animator* a : varied) {
        EXPECT_GE(a->speed, 0.8f);
        EXPECT_LE(a->speed, 1.2f);
        speeds.insert(a->speed);
    }
    // Ten draws must give at least two different speeds, or the copies would still move in step.
    EXPECT_GT(speeds.size(), 1u);
}

TEST(UVScrollerTest, KeepsCountingWhileTheRendererIsOffAndScrollsOnlyItsOwnCopy) {
    // Half-second frames keep the offsets exact in floating point: six frames at the default speed
    // add up to 3.0.
    Testing::TestWorld world{0.5};
    auto* shared = new Engine::Material();
    std::unique_ptr<Engine::Material> owned(shared);
    Engine::Node* node = world.World().CreateNode("Belt");
    auto* sprite = node->AddComponent<Engine::SpriteRenderer>();
    sprite->SetSharedMaterial(shared);
    auto* scroller = node->AddComponent<Qev::UVScroller>();
    // Switched off before the first frame, so only the component's own count can advance.
    sprite->SetEnabled(false);
    world.Step(6);
    EXPECT_EQ(scroller->currentUvOffset, glm::vec2(3.0f, 0.0f));
    // The shared material must stay at zero, since other renderers could be using it.
    EXPECT_EQ(shared->GetTextureOffset("_MainTex"), glm::vec2(0.0f));
    sprite->SetEnabled(true);
    world.Step();
    // The time spent switched off is included: seven frames of 0.5 give 3.5, not 0.5.
    EXPECT_EQ(sprite->DrawMaterial()->GetTextureOffset("_MainTex"), glm::vec2(3.5f, 0.0f)) << "not wrapped to 0..1";
    EXPECT_EQ(shared->GetTextureOffset("_MainTex"), glm::vec2(0.0f));

    // A material the renderer does not have is skipped, not read past.
    scroller->materialIndex = 3;
    world.Step();
    // Still the value of the frame before, so nothing was written to the material that does exist.
    EXPECT_EQ(sprite->DrawMaterial()->GetTextureOffset("_MainTex"), glm::vec2(3.5f, 0.0f));
}

TEST(UVScrollerTest, MovesARawImagesRectangleKeepingItsSize) {
    Testing::TestWorld world{0.5};
    Engine::Node* node = world.World().CreateNode("Sky");
    Engine::RectTransform::Of(*node);
    auto* image = node->AddComponent<Engine::RawImage>();
    image->uvRect = {0.0f, 0.0f, 0.5f, 0.25f};
    node->AddComponentWith<Qev::UVScroller>([](Qev::UVScroller& s) {
        // Selects the image's uvRect as the target in place of a renderer's material.
        s.type = Qev::UVScroller::ImageType::RawImage;
        s.Speed({0.0f, -1.0f});
    });
    world.Step(3);
    // Three half-second frames at -1 move y to -1.5; the last two numbers, the size, stay as set.
    EXPECT_EQ(image->uvRect, (Engine::Rect{0.0f, -1.5f, 0.5f, 0.25f}));
}

TEST(RendererFlashTest, ShowsForASecondAndHidesForAFifthInTurn) {
    // 1/64 is exact in binary, so frame times add up without rounding and a second is exactly 64
    // frames.
    Testing::TestWorld world{1.0 / 64.0};
    Engine::Node* node = world.World().CreateNode("Light");
    auto* sprite = node->AddComponent<Engine::SpriteRenderer>();
    // Starts hidden, so the first shown run proves that the component switches the renderer on
    // itself.
    sprite->SetEnabled(false);
    node->AddComponent<RendererFlashOnAndOff>();
    // Lengths of the runs of shown and hidden frames, over three cycles.
    std::vector<int> runs;
    bool last = false;
    for (int i = 0; i < 240; ++i) {
        world.Step();
        // A change of state opens a new run. The check for an empty list makes the first frame
        // open one too, whatever last holds.
        if (runs.empty() || sprite->IsEnabled() != last) runs.push_back(0);
        last = sprite->IsEnabled();
        ++runs.back();
    }
    // Three shown and two hidden runs take 221 of the 240 frames. Requiring five runs means the
    // first four are complete and not cut short by the end of the loop.
    ASSERT_GE(runs.size(), 5u);
    // A switch comes on the first frame past its time: a second and a frame, a fifth and a frame.
    EXPECT_EQ(runs[0], 65);
    // A fifth of a second is 12.8 frames, so the thirteenth is the first one past it.
    EXPECT_EQ(runs[1], 13);
    EXPECT_EQ(runs[2], 65);
    EXPECT_EQ(runs[3], 13);
}

// The fold angle comes from the front's local position: (1, 1) lies at 45 degrees. The front turns
// by twice that, backwards, while mask and shadow turn by 45 in opposite directions.
TEST(CurlEfTest, TurnsTheFrontMaskAndShadowByTheFoldAngleOnlyBetweenZeroAndNinetyDegrees) {
    Testing::TestWorld world;
    Engine::Node* effect = world.World().CreateNode("Curl");
    Engine::Node* front = effect->AddChild("Front");
    Engine::Node* mask = world.World().CreateNode("Mask");
    Engine::Node* shadow = world.World().CreateNode("Shadow");
    // Moved away first, so finding it at _Pos afterwards shows that the component puts it there.
    effect->GetTransform().SetPosition({5, 5, 5});
    auto* curl = effect->AddComponentWith<CurlEf>([&](CurlEf& c) {
        c._Front = front;
        c._Mask = mask;
        c._GradOutter = shadow;
    });
    front->GetTransform().SetLocalPosition({1, 1, 0});
    world.Step();
    // Reads the angle about z from the quaternion, which is valid only while x and y are zero, as
    // for a turn in the plane.
    auto z = [](Engine::Node* n) {
        const glm::quat q = n->GetTransform().Rotation();
        return glm::degrees(2.0f * std::atan2(q.z, q.w));
    };
    EXPECT_EQ(effect->GetTransform().Position(), curl->_Pos);
    EXPECT_NEAR(z(front), -90.0f, 1e-3f);
    EXPECT_NEAR(z(mask), -45.0f, 1e-3f);
    EXPECT_NEAR(z(shadow), 45.0f, 1e-3f);
    // The mask lies halfway along the fold, at _Pos plus half of (1, 1, 0), and the shadow shares
    // its place.
    EXPECT_NEAR(glm::distance(mask->GetTransform().Position(), curl->_Pos + glm::vec3(0.5f, 0.5f, 0.0f)), 0.0f, 1e-5f);
    EXPECT_EQ(shadow->GetTransform().Position(), mask->GetTransform().Position());

    // (-1, 1) lies at 135 degrees, outside the range. The rotation and mask position set next
    // differ from what a fold would write, so any update would show.
    front->GetTransform().SetLocalPosition({-1, 1, 0});
    front->GetTransform().SetLocalRotation(glm::quat(1, 0, 0, 0));
    mask->GetTransform().SetPosition({9, 9, 9});
    world.Step();
    EXPECT_EQ(front->GetTransform().LocalRotation(), glm::quat(1, 0, 0, 0));
    EXPECT_EQ(mask->GetTransform().Position(), glm::vec3(9, 9, 9));
}

}  // namespace
