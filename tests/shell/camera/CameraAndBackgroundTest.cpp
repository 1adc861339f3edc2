// The lab camera's views and moves, the screen-shape fit, and the lab background's night and flash.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/World.h"
#include "engine/data/Assets.h"
#include "engine/render/Camera.h"
#include "lab/clock/DaySimulator.h"
#include "lab/equipment/EquipmentManager.h"
#include "lab/equipment/UpgradeEventManager.h"
#include "shell/camera/CameraScreenResolution.h"
#include "shell/camera/MainCameraPositionManager.h"
#include "shell/hud/BackgroundManager.h"
#include "lab/variables/BackgroundTriggerEffect.h"
#include "shell/scenes/SceneNames.h"
#include "support/ConsoleCapture.h"
#include "support/LabOpening.h"
#include "support/TestWorld.h"

namespace {

using Vornel::Lab::BackgroundManager;
using Vornel::Lab::BackgroundTriggerEffect;
using Vornel::Util::MainCameraPositionManager;

// Opens the real lab scene and gets past its opening before each test. A failed assertion in SetUp
// keeps the test body from running, so the tests may use the camera and the background instance
// without checking them again.
class LabWorld : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(tw.World().LoadScene(Vornel::SceneNames::kLab));
        tw.Step(2);
        Testing::PassTheOpening();
        ASSERT_TRUE(MainCameraPositionManager::Exist());
        ASSERT_TRUE(BackgroundManager::Exist());
        camera = MainCameraPositionManager::instance.Get();
    }
    glm::vec3 Position() const { return camera->GetTransform().Position(); }
    // A view stores a node that marks where the camera should stand. Comparing against the marker
    // keeps the tests independent of the actual coordinates in the scene.
    static glm::vec3 At(const Vornel::Util::CameraPosData& view) { return view.trans->GetTransform().Position(); }

    Testing::ConsoleCapture console{};
    Testing::TestWorld tw{};
    MainCameraPositionManager* camera = nullptr;
};

// A new lab has only its lab: the rooms not bought fall back to the overview, and buying the staff
// room widens it.
TEST_F(LabWorld, ANewLabStartsOverTheLabAloneAndTheUnboughtRoomsFallBackToTheOverview) {
    // Slightly more than the one second a move takes, so a move begun at the start has ended
    // before positions are compared exactly.
    tw.StepSeconds(1.1);
    EXPECT_EQ(camera->currentOverView.trans.Get(), camera->overview_LabOnly.trans.Get());
    EXPECT_EQ(Position(), At(camera->overview_LabOnly));
    EXPECT_FLOAT_EQ(camera->labCamera->orthographicSize, camera->overview_LabOnly.orthoSize->Value());
    camera->GoToOffice(true);
    EXPECT_EQ(Position(), At(camera->overview_LabOnly));
    camera->GoToStaffRoom(true);
    EXPECT_EQ(Position(), At(camera->overview_LabOnly));
    camera->GoToLab(true);
    EXPECT_EQ(Position(), At(camera->zoomedInLab)) << "force shows the view at once";

    auto& shop = *Vornel::Lab::Equipment::EquipmentManager::instance;
    // Owning the room comes first, then the unlock. Only after both does the overview become the
    // wider one and GoToStaffRoom reach the room instead of falling back.
    ASSERT_TRUE(shop.EquipmentPurchase(camera->staffRoom.Get(), true));
    shop.UpgradeManager()->UnlockStaffRoom(true);
    EXPECT_EQ(camera->currentOverView.trans.Get(), camera->overview_LabAndStaffOnly.trans.Get());
    camera->GoToStaffRoom(true);
    EXPECT_EQ(Position(), At(camera->zoomedInStaffroom));
}

TEST_F(LabWorld, AMoveTakesOneEasedSecondAndANewMoveStopsTheOneRunning) {
    tw.StepSeconds(1.1);
    const glm::vec3 from = Position();
    camera->EnableFullOrthoView(false);
    // Read from the marker, not from the camera, so it is the final position even though the move
    // has only just begun.
    const glm::vec3 to = At(camera->overview);
    tw.StepSeconds(0.5);
    // The share of the vertical distance covered so far: 0 at the start and 1 at the end. It needs
    // views at different heights, or the divisor would be zero. The tolerance accepts 0.42 to
    // 0.58, which leaves room for the steps not landing exactly on the half second.
    const float half = (Position().y - from.y) / (to.y - from.y);
    EXPECT_NEAR(half, 0.5f, 0.08f) << "quint in-out is symmetric";
    // Begun while the first move still has half a second to go. If both kept running, they would
    // write competing positions to the same camera.
    camera->GoToLab(false);
    tw.StepSeconds(1.05);
    EXPECT_FALSE(camera->IsMoving());
    EXPECT_EQ(Position(), At(camera->zoomedInLab)) << "the stopped move does not pull the camera back";
    EXPECT_FLOAT_EQ(camera->labCamera->orthographicSize, camera->zoomedInLab.orthoSize->Value());
    // Zooming in on the lab leaves the chosen overview alone: it is still the full one set by
    // EnableFullOrthoView.
    EXPECT_EQ(camera->currentOverView.trans.Get(), camera->overview.trans.Get());
}

TEST_F(LabWorld, TheNightClipLastsExactlyOneNight) {
    BackgroundManager& background = *BackgroundManager::instance;
    Vornel::DaySimulator::instance->SkipToEndOfDay();
    tw.Step(3);
    EXPECT_TRUE(background.animator->IsInState("NightCycle"));
    const float clip = background.animator->GetClipLength("NightCycle");
    // Speed is clip length divided by night length, so the clip is stretched or squeezed to fit. A
    // 10 second clip over a 4 second night would run at 2.5.
    EXPECT_FLOAT_EQ(background.animator->GetFloat("NightCycleSpeed"), clip / Vornel::DaySimulator::instance->lengthOfNight);
    // The extra 0.2 seconds carries the clock past the end of the night, so the animator has time
    // to change state.
    tw.StepSeconds(Vornel::DaySimulator::instance->lengthOfNight + 0.2);
    EXPECT_TRUE(background.animator->IsInState("Day"));
    EXPECT_EQ(console.Problems(), 0u);
}

TEST_F(LabWorld, BigChangesReachTheFlashWhichShowsOneAtATime) {
    auto* effect = Engine::Assets::Create<BackgroundTriggerEffect>("TE_TEST");
    effect->possitiveAmmountChangeToTrigger = 0.2f;
    effect->negativeAmmountChangeToTrigger = -0.2f;
    // The limits themselves do not trigger: 0.2 and -0.2 are refused, while 0.21 and -0.25 lie
    // beyond them and are heard.
    const std::pair<float, bool> cases[] = {{0.2f, false}, {-0.2f, false}, {0.21f, true}, {-0.25f, true}};
    for (const auto& [change, heard] : cases) EXPECT_EQ(effect->TriggerEffectTest(change), heard) << change;

    auto& flash = *BackgroundManager::instance->triggerEffectManager;
    // The cases above that were heard may have started a flash, so it is given time to end before
    // the next part relies on an idle one.
    tw.StepSeconds(2.0);
    ASSERT_FALSE(flash.isTriggerEffectActive);
    // A change of -0.5 is below the -0.2 limit, so the flash takes the negative colour.
    EXPECT_TRUE(effect->TriggerEffectTest(-0.5f));
    EXPECT_TRUE(flash.isTriggerEffectActive) << "handed to the flash";
    EXPECT_EQ(flash.backgroundImage->color, flash.triggerNegitiveEffect);
    EXPECT_FALSE(BackgroundManager::instance->SendTriggerEffect(Vornel::Lab::TriggerEffectType::Possitive, effect))
        << "one flash at a time";
    // A missing effect is refused as well, but with an error in the log, unlike the refusal for a
    // busy flash.
    EXPECT_FALSE(BackgroundManager::instance->SendTriggerEffect(Vornel::Lab::TriggerEffectType::Possitive, nullptr));
    EXPECT_TRUE(console.Has("No trigger affect found", Engine::ConsoleEntry::Error));
    tw.StepSeconds(2.0);
    EXPECT_FALSE(flash.isTriggerEffectActive);
    // The same request that was refused during the flash is accepted once it has ended, now with
    // the positive colour.
    EXPECT_TRUE(BackgroundManager::instance->SendTriggerEffect(Vornel::Lab::TriggerEffectType::Possitive, effect));
    EXPECT_EQ(flash.backgroundImage->color, flash.triggerPossitiveEffect);
}

TEST(LabBackground, WithoutItsNightClipTheNightIsALoggedErrorAndSwitchedOffItHidesAndIgnoresNights) {
    Testing::ConsoleCapture console;
    Testing::TestWorld tw;
    Engine::Node* node = tw.World().CreateNode("Background");
    Engine::Node* art = node->AddChild("Art");
    // An animator with nothing loaded into it, so the night has no clip to measure its speed from.
    node->AddComponent<Engine::Animator>();
    auto* background = node->AddComponentWith<BackgroundManager>([&](BackgroundManager& b) {
        b.doNotDestoryOnLoad = false;
        b.animatedBackgroundContainer = art;
    });
    tw.Step();
    background->OnNighStart();
    EXPECT_TRUE(console.Has("no night clip", Engine::ConsoleEntry::Error));
    // The error leaves the background visible; only the night animation is lost.
    EXPECT_TRUE(art->IsActiveSelf());

    tw.World().Destroy(node);
    // Removes the first background at once rather than at a later step, so it is gone before the
    // second one claims the shared instance.
    tw.World().FlushDestroys();
    Engine::Node* off = tw.World().CreateNode("Off");
    Engine::Node* offArt = off->AddChild("Art");
    off->AddComponentWith<BackgroundManager>([&](BackgroundManager& b) {
        b.doNotDestoryOnLoad = false;
        b.isAnimatedBackgroundEnabled = false;
        b.animatedBackgroundContainer = offArt;
    });
    tw.Step();
    // The art is hidden, yet the manager itself stays available to code that asks for its
    // instance.
    EXPECT_FALSE(offArt->IsActiveSelf());
    EXPECT_TRUE(BackgroundManager::Exist());
}

TEST(CameraScreenResolution, WidthsByRoomsOwnedFallBackToThreeRooms) {
    Vornel::Util::CameraScreenResolution fit;
    fit.defaultOneRoomWidth = 1.0f;
    fit.defaultTwoRoomWidth = 2.0f;
    fit.defaultThreeRoomWidth = 3.0f;
    // One, two and three rooms each have their own width. Counts outside that range, 0 and 4 here,
    // get the three-room width of 3.0.
    const std::pair<int, float> cases[] = {{1, 1.0f}, {2, 2.0f}, {3, 3.0f}, {0, 3.0f}, {4, 3.0f}};
    for (const auto& [rooms, width] : cases) EXPECT_FLOAT_EQ(fit.WidthFor(rooms), width) << rooms;
}

}  // namespace
