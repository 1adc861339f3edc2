/*
 * Tests the splash screen that holds back the next scene, the seat reset for a headset player, and
 * the object that returns to its place after leaving its zone. Each fixture steps its world by a
 * fixed time (0.25, 0.1 and 0.5 s), so waits in seconds become exact frame counts and the checks
 * sit just before and just after a limit. Buttons and zone contacts are set or called directly by
 * the tests instead of coming from devices or physics. The headset state is shared between tests,
 * so the fixtures that use it reset it first.
 */
#include <gtest/gtest.h>

#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "engine/data/Assets.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/platform/XRDevice.h"
#include "presentation/xr/ResetPlayerVRCenter.h"
#include "presentation/xr/SplashScreenController.h"
#include "presentation/xr/TriggerZoneObject.h"
#include "presentation/xr/VRDevice.h"
#include "support/ConsoleCapture.h"
#include "support/TestWorld.h"

namespace {

// Registers the target scene during static initialisation, before any test runs. Its single node
// is the mark by which Arrived() tells that the scene was let in.
const Engine::SceneRegistrar registerNext("SplashTest_Next", [](Engine::World& world) { world.CreateNode("Arrived"); });

class SplashTest : public ::testing::Test {
protected:
    void SetUp() override { Engine::XRDevice::Reset(); }

    // With an animator, its controller is in place before the splash component is added, so the
    // splash finds it ready. Without one the field stays null, which is the case with no outro to
    // wait for.
    Qev::SplashScreenController* MakeSplash(float minimum, bool withAnimator, std::string next = "SplashTest_Next") {
        Engine::Node* node = world.World().CreateNode("Splash");
        node->AddChild("Logo");
        Engine::Animator* animator = nullptr;
        if (withAnimator) {
            animator = node->AddComponent<Engine::Animator>();
            animator->SetController(Engine::Assets::Load<Engine::AnimatorController>("Qev/Splash/SplashLogo"));
        }
        return node->AddComponentWith<Qev::SplashScreenController>([&](Qev::SplashScreenController& s) {
            s.minimumTimeToShowLogo = minimum;
            s.nextSceneToLoad = std::move(next);
            s.splashAnimiator = animator;
        });
    }
    bool Arrived() { return world.World().Find("Arrived") != nullptr; }

    // Declared before the world, so it is built first and destroyed last and also hears what the
    // world logs while starting and closing.
    Testing::ConsoleCapture console;
    Testing::TestWorld world{0.25};
};

TEST_F(SplashTest, TheNextSceneComesInAfterTheLogoTimeAndTheOutroHoweverFastItLoaded) {
    auto* splash = MakeSplash(5.0f, true);
    world.Step();
    EXPECT_EQ(Engine::XRDevice::RecentreCount(), 1);
    EXPECT_TRUE(splash->splashAnimiator->IsInState("introPlay"));
    // With the first step this is 5.25 s: the logo's 5 s are over and the outro has begun. At 6.0
    // s the scene is still held back, and at 6.5 s it is in.
    world.StepSeconds(5.0);
    EXPECT_FALSE(Arrived());
    EXPECT_TRUE(splash->splashAnimiator->IsInState("outroPlay"));
    world.StepSeconds(0.75);
    EXPECT_FALSE(Arrived()) << "the outro runs a second";
    world.StepSeconds(0.5);
    EXPECT_TRUE(Arrived());
    EXPECT_EQ(world.World().ActiveSceneName(), "SplashTest_Next");
    EXPECT_EQ(console.Problems(), 0u);
}

TEST_F(SplashTest, WithNoLogoTimeAndNoAnimatorTheSceneIsLetInAtOnce) {
    MakeSplash(0.0f, false);
    // The load itself takes its frames: asked, built, let in.
    world.Step(4);
    EXPECT_TRUE(Arrived());
}

TEST_F(SplashTest, AnOutroWithoutASecondClipWaitsForWhatTheOutroStatePlays) {
    auto* splash = MakeSplash(1.0f, true);
    // A controller of one state, the outro: its own clip is the wait.
    auto controller = std::make_unique<Engine::AnimatorController>();
    Engine::AnimatorState outro;
    outro.name = "outroPlay";
    outro.clip = Engine::Assets::Load<Engine::AnimationClip>("Qev/Splash/SplashOutro");
    controller->states.push_back(outro);
    // Called by hand because this controller is put together in code and not read from an asset.
    controller->OnAfterRead();
    // Swapped before the first step, so the splash asks this controller for its intro and gets the
    // report checked at the end.
    splash->splashAnimiator->SetController(controller.get());
    // After 1.5 s the logo's 1 s is over but the outro state's clip is not; by 2.5 s it is, and
    // the scene comes in.
    world.StepSeconds(1.5);
    EXPECT_FALSE(Arrived());
    world.StepSeconds(1.0);
    EXPECT_TRUE(Arrived());
    EXPECT_TRUE(console.Has("introPlay")) << "the intro it does not have is reported by the animator";
}

TEST_F(SplashTest, AnEmptyOrUnknownNextSceneIsReportedAndNothingLoads) {
    for (const std::string& next : {std::string(), std::string("NoSuchScene")}) {
        console.Clear();
        // Each name gets its own world and a cleared console, so an error from the first round
        // cannot satisfy the second.
        Testing::TestWorld w{0.25};
        Engine::Node* node = w.World().CreateNode("Splash");
        node->AddComponentWith<Qev::SplashScreenController>([&](Qev::SplashScreenController& s) {
            s.minimumTimeToShowLogo = 0.0f;
            s.nextSceneToLoad = next;
        });
        w.StepSeconds(2.0);
        EXPECT_TRUE(console.Has("splash screen", Engine::ConsoleEntry::Error)) << next;
        EXPECT_NE(w.World().Find("Splash"), nullptr) << "still showing, not reloading itself";
    }
}

class SeatResetTest : public ::testing::Test {
protected:
    void SetUp() override { Engine::XRDevice::Reset(); }
    Testing::ConsoleCapture console;
    Testing::TestWorld world{0.1};
};

TEST_F(SeatResetTest, BothButtonsHeldLongEnoughPutTheHeadBackAtTheStartFacingTheStartHeading) {
    Engine::Node* rig = world.World().CreateNode("Rig");
    // The reset component is given no references; it finds the rig and the head by these tags.
    rig->tag = "HeadsetParent";
    rig->GetTransform().SetPosition({1, 0, 2});
    Engine::Node* head = rig->AddChild("Head");
    head->tag = "MainCamera";
    auto* reset = world.World().CreateNode("Seat")->AddComponent<Qev::XR::ResetPlayerVRCenter>();
    // The first frame records the rig's position as the start, so the rig must be in place before
    // it.
    world.Step();
    EXPECT_EQ(reset->startingHeadsetPos, glm::vec3(1, 0, 2));

    // The player wandered and turned.
    rig->GetTransform().SetPosition({5, 0, 5});
    head->GetTransform().SetLocalPosition({0.5f, 1.7f, -0.25f});
    head->GetTransform().SetLocalRotation(glm::angleAxis(glm::radians(30.0f), glm::vec3(0, 1, 0)));

    reset->isLeftButtonPressed = reset->isRightButtonPressed = true;
    // 49 frames of 0.1 s are 4.9 s, just short of the hold time. One frame with a button up then
    // clears the timer completely, so separate holds do not add up.
    world.Step(49);
    reset->isRightButtonPressed = false;
    world.Step();
    EXPECT_EQ(reset->bothButtonDownTime, 0.0f) << "let go after 4.9 s";
    EXPECT_EQ(rig->GetTransform().Position(), glm::vec3(5, 0, 5));

    reset->isRightButtonPressed = true;
    // 5.1 s, one frame beyond 5 s, so rounding in the summed 0.1 s steps does not matter. The
    // expected place is the start plus the head's local x and z: 1 + 0.5 and 2 - 0.25, with the
    // height of 1.7 left out.
    world.Step(51);
    EXPECT_NEAR(glm::distance(rig->GetTransform().Position(), glm::vec3(1.5f, 0.0f, 1.75f)), 0.0f, 1e-4f);
    // The rig turns by -30 degrees to cancel the head's own 30, which leaves the view at heading
    // 0.
    const glm::quat expected = glm::angleAxis(glm::radians(-30.0f), glm::vec3(0, 1, 0));
    // A quaternion and its negative are the same rotation, hence the absolute value.
    EXPECT_GT(std::abs(glm::dot(rig->GetTransform().Rotation(), expected)), 0.9999f);
    EXPECT_TRUE(console.Has("Reset Player Seat", Engine::ConsoleEntry::Log));
    // No known headset: every frame it looked, it said so.
    EXPECT_GE(console.Count("Unknown Device used. Please add support to GetDevice. Device Name ="), 100u);
}

TEST_F(SeatResetTest, WithoutTheRigItWarnsAndWaitsAndAnOpenVrDeviceSwitchesXrOn) {
    auto* reset = world.World().CreateNode("Seat")->AddComponent<Qev::XR::ResetPlayerVRCenter>();
    world.Step();
    EXPECT_TRUE(console.Has("Unable to find headset parent"));
    EXPECT_TRUE(console.Has("Unable to find parent"));
    reset->isLeftButtonPressed = reset->isRightButtonPressed = true;
    // 6 s would be long enough for a reset, but without a rig the timer does not even start.
    world.Step(60);
    EXPECT_EQ(reset->bothButtonDownTime, 0.0f);

    Engine::XRDevice::SetLoadedDeviceName("OpenVR");
    // Drops the warnings about the missing rig, so the count of problems below covers the device
    // query alone.
    console.Clear();
    // The query has a side effect: for this device name it switches XR on, though the type it
    // returns is still Unknown.
    EXPECT_EQ(Qev::XR::VRDevice::GetDevice(), Qev::HMDType::Unknown);
    EXPECT_TRUE(Engine::XRDevice::IsEnabled());
    EXPECT_EQ(console.Problems(), 0u);
}

class ZoneTest : public ::testing::Test {
protected:
    Testing::TestWorld world{0.5};
};

TEST_F(ZoneTest, AnObjectLeftOutsideItsZoneReturnsStoppedAfterItsTimeAndOneBackInTimeStays) {
    Engine::Node* zoneNode = world.World().CreateNode("Table");
    auto* zone = zoneNode->AddComponent<Engine::BoxCollider>();
    Engine::Node* cup = world.World().CreateNode("Cup");
    cup->GetTransform().SetPosition({1, 1, 1});
    auto* body = cup->AddComponent<Engine::Rigidbody>();
    body->useGravity = false;
    // The cup already stands at (1, 1, 1) when the component is added, and that is the place it is
    // later returned to.
    auto* object = cup->AddComponentWith<Qev::XR::TriggerZoneObject>([&](Qev::XR::TriggerZoneObject& t) { t.triggerZone = zone; });
    // Entries and exits are counted, so two entries need two exits before the object counts as
    // outside.
    object->OnVolumeEntered(*zone);
    object->OnVolumeEntered(*zone);
    object->OnVolumeExited(*zone);
    EXPECT_TRUE(object->isOverlapping) << "one of its two colliders is still in";
    object->OnVolumeExited(*zone);
    EXPECT_FALSE(object->isOverlapping);

    cup->GetTransform().SetPosition({9, 9, 9});
    body->velocity = {3, 0, 0};
    // 6 x 0.5 s is exactly 3 s, as 0.5 has no rounding error in binary. The limit must be
    // exceeded, so the seventh frame, at 3.5 s, brings the cup back and stops it.
    world.Step(6);
    EXPECT_EQ(cup->GetTransform().Position(), glm::vec3(9, 9, 9)) << "3 s is not past 3 s";
    world.Step();
    EXPECT_EQ(cup->GetTransform().Position(), glm::vec3(1, 1, 1));
    EXPECT_EQ(body->velocity, glm::vec3(0.0f));

    cup->GetTransform().SetPosition({4, 4, 4});
    // The return does not restart the timer; only entering the zone does. One frame is therefore
    // enough here.
    world.Step();
    EXPECT_EQ(cup->GetTransform().Position(), glm::vec3(1, 1, 1)) << "still outside: back again at once";

    // Entering and leaving starts a new count. The cup is then outside for only 2 x 0.5 = 1 s
    // before it enters again, and the 5 s that follow do not move it.
    object->OnVolumeEntered(*zone);
    object->OnVolumeExited(*zone);
    cup->GetTransform().SetPosition({4, 4, 4});
    world.Step(2);
    object->OnVolumeEntered(*zone);
    world.Step(10);
    EXPECT_EQ(cup->GetTransform().Position(), glm::vec3(4, 4, 4));
}

}  // namespace
