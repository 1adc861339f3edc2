/*
 * Drives the developer tools in a test world: keys are injected, frames are stepped, and the tests
 * then read what components recorded, what reached the captured console, which files exist and
 * which gizmo lines were drawn. The shortcut tests share one component type whose two methods are
 * registered during static initialisation, so a controller can list them for the components it
 * finds. The controller instance, the gizmo lines and the wall clock are static state that
 * outlives a single test step, so the tests clear or reset it at chosen points.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/World.h"
#include "engine/data/Files.h"
#include "engine/input/Input.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "foundation/devtools/DemoOverrideController.h"
#include "foundation/devtools/Gizmos.h"
#include "foundation/devtools/RigidBodyDebugger.h"
#include "foundation/devtools/ScreenShotTool.h"
#include "support/ConsoleCapture.h"
#include "support/LocalTimePoint.h"
#include "support/TestWorld.h"

namespace {

using Engine::KeyCode;
using Qev::DemoOverrideController;

// A component with two marked shortcuts: P alone, and P with Shift held.
class Shortcuts : public Engine::Component {
public:
    // Filled by the registered lambdas in call order, so a test can check both which shortcut ran
    // and when.
    std::vector<std::string> calls{};
};
// Bound to O. The stored argument has to be a std::string, because the lambda's any_cast throws
// for another type, a plain string literal included.
const bool listedPlain = Qev::DemoOverrideMethods::Register<Shortcuts>(
    "Plain", Qev::DemoOverrideMethodAttribute(KeyCode::O, {std::any(std::string("arg"))}),
    [](Shortcuts& s, const std::vector<std::any>& args) { s.calls.push_back("Plain " + std::any_cast<std::string>(args.at(0))); });
const bool listedCombination = Qev::DemoOverrideMethods::Register<Shortcuts>(
    "Combination", Qev::DemoOverrideMethodAttribute(KeyCode::P, KeyCode::LeftShift),
    [](Shortcuts& s, const std::vector<std::any>&) { s.calls.push_back("Combination"); });

class DemoOverrideTest : public ::testing::Test {
protected:
    void SetUp() override { tw.UseInput(); }
    // Steps a frame after each change, so that a press and a later release are seen by different
    // frames.
    void Key(KeyCode key, bool down) {
        Engine::Input::InjectKey(key, down);
        tw.Step();
    }
    // Declared before the world, so capture starts before the world is built and ends after it is
    // destroyed.
    Testing::ConsoleCapture console;
    Testing::TestWorld tw;
};

TEST_F(DemoOverrideTest, ACombinationFiresWhenEitherKeyGoesDownWhileTheOtherIsHeld) {
    auto* shortcuts = tw.World().CreateNode("Lab")->AddComponent<Shortcuts>();
    tw.World().CreateNode("Controller")->AddComponent<DemoOverrideController>();
    tw.Step();
    Key(KeyCode::LeftShift, true);
    Key(KeyCode::P, true);
    Key(KeyCode::P, false);
    Key(KeyCode::LeftShift, false);
    Key(KeyCode::P, true);  // alone: nothing
    // P is still down from the line above, so Shift going down completes the pair: this is the
    // second "Combination", and P came first this time.
    Key(KeyCode::LeftShift, true);
    Key(KeyCode::LeftShift, false);
    Key(KeyCode::P, false);
    tw.PressKey(KeyCode::O);
    EXPECT_EQ(shortcuts->calls, (std::vector<std::string>{"Combination", "Combination", "Plain arg"}));
    EXPECT_EQ(console.CountOf("Calling Play Test Function for Combination on object Lab", Engine::ConsoleEntry::Log), 2u);
}

TEST_F(DemoOverrideTest, AGoneComponentIsDroppedAndEachCallReachesTheOneComponentListed) {
    Engine::Node* lab = tw.World().CreateNode("Lab");
    auto* first = lab->AddComponent<Shortcuts>();
    auto* second = lab->AddComponent<Shortcuts>();
    auto* controller = tw.World().CreateNode("Controller")->AddComponent<DemoOverrideController>();
    tw.Step();
    // Two components with two registered methods each make four entries.
    ASSERT_EQ(controller->overriders.size(), 4u);
    tw.PressKey(KeyCode::O);
    EXPECT_EQ(first->calls, std::vector<std::string>{"Plain arg"});
    EXPECT_EQ(second->calls, std::vector<std::string>{"Plain arg"});
    tw.World().Destroy(second);
    // The entries of the destroyed component go once frames have run, which leaves the two of the
    // first.
    tw.Step(2);
    EXPECT_EQ(controller->overriders.size(), 2u);
}

TEST_F(DemoOverrideTest, OnlyTheKeptControllerListensForSceneLoads) {
    Engine::SceneRegistrar registerScene("DevToolsTestScene", [](Engine::World& world) {
        world.CreateNode("Other")->AddComponent<Shortcuts>();
    });
    auto* kept = tw.World().CreateNode("Controller")->AddComponent<DemoOverrideController>();
    tw.World().CreateNode("Copy")->AddComponent<DemoOverrideController>();
    tw.Step();
    EXPECT_EQ(DemoOverrideController::instance.Get(), kept);
    // Two controllers were created, but only the kept one is subscribed.
    EXPECT_EQ(tw.World().SceneLoaded().Count(), 1u);
    ASSERT_TRUE(tw.World().LoadScene("DevToolsTestScene"));
    tw.Step();
    // The loaded scene brings one Shortcuts component, hence two entries, listed because of the
    // load event.
    EXPECT_EQ(kept->overriders.size(), 2u);
    tw.World().Destroy(&kept->GetNode());
    tw.Step();
    // Destroying the controller must also remove its subscription, or the world would go on
    // calling a dead object.
    EXPECT_EQ(tw.World().SceneLoaded().Count(), 0u);
}

TEST(ScreenShotToolTest, TheKeySavesAShotNamedByItsSizeAndSecondInAFolderMadeForIt) {
    Testing::ConsoleCapture console;
    Testing::TestWorld tw;
    tw.UseInput();
    // The 250 ms do not appear in the expected name, which stops at whole seconds.
    Engine::Application::SetWallClock([] { return Testing::LocalTimePoint(2026, 5, 9, 14, 3, 7, 250); });
    const std::string expected = tw.DataDir() + "/../screenshots/screen_64x32_2026-05-09_14-03-07.png";
    EXPECT_EQ(Qev::ScreenShotTool::ScreenShotName(64, 32), expected);

    auto* tool = tw.World().CreateNode("Tool")->AddComponentWith<Qev::ScreenShotTool>([](Qev::ScreenShotTool& t) {
        t.imageWidth = 64;
        t.imageHeight = 32;
    });
    // No camera is assigned yet, so the key neither writes a file nor logs.
    tw.PressKey(KeyCode::Equals);
    EXPECT_FALSE(Engine::Files::Exists(expected));
    EXPECT_EQ(console.Count("Taking Screen Shot", Engine::ConsoleEntry::Log), 0u);

    // The screen is 90x160 while the tool asks for 64x32, so the name shows which of the two sizes
    // is used.
    ASSERT_TRUE(Engine::RenderSystem::Of(tw.World()).UseSoftwareRenderer(90, 160));
    tool->screenShotCam = tw.World().CreateNode("Camera")->AddComponent<Engine::Camera>();
    tw.PressKey(KeyCode::Equals);
    // The clock stands still, so both presses give the same name: two log lines, one path.
    tw.PressKey(KeyCode::Equals);
    EXPECT_TRUE(Engine::Files::Exists(expected));
    EXPECT_EQ(console.Count("Taking Screen Shot at:" + expected, Engine::ConsoleEntry::Log), 2u);
    Engine::Application::SetWallClock({});
    // The folder lies beside the data folder, not in it, so it is removed here by name.
    Engine::Files::RemoveAll(tw.DataDir() + "/../screenshots");
}

TEST(RigidBodyDebuggerTest, DrawsItsThreeLinesOrSaysItHasNoBody) {
    Testing::ConsoleCapture console;
    Testing::TestWorld tw;
    Engine::Node* node = tw.World().CreateNode("Ball");
    auto* debugger = node->AddComponent<Qev::RigidBodyDebugger>();
    tw.Step();
    // The line list is static, so it is emptied before lines are counted.
    Qev::Gizmos::Lines().clear();
    static_cast<Engine::Component*>(debugger)->OnDebugDraw();
    EXPECT_TRUE(Qev::Gizmos::Lines().empty());
    EXPECT_EQ(console.Count("No RigidBody Found For RigidBody Debugger", Engine::ConsoleEntry::Log), 1u);

    // A speed of 3 along y with a line length of 2 ends at y = 2: the velocity gives the
    // direction, and the length comes from the setting.
    node->AddComponent<Engine::Rigidbody>()->velocity = {0.0f, 3.0f, 0.0f};
    debugger->lineLenght = 2.0f;
    static_cast<Engine::Component*>(debugger)->OnDebugDraw();
    ASSERT_EQ(Qev::Gizmos::Lines().size(), 3u);
    EXPECT_EQ(Qev::Gizmos::Lines()[0].to, glm::vec3(0.0f, 2.0f, 0.0f));
    EXPECT_EQ(Qev::Gizmos::Lines()[1].to, glm::vec3(0.0f, 0.0f, 2.0f));
    // No spin, no direction: a line without length.
    EXPECT_EQ(Qev::Gizmos::Lines()[2].to, glm::vec3(0.0f));
    // Drawn only while selected now.
    debugger->settings = Qev::GizmoDrawer::GizmoDrawSettings::kOnSelected;
    // Without this the three lines from the earlier draw would still be counted.
    Qev::Gizmos::Lines().clear();
    static_cast<Engine::Component*>(debugger)->OnDebugDraw();
    EXPECT_TRUE(Qev::Gizmos::Lines().empty());
    debugger->OnDebugDrawSelected();
    EXPECT_EQ(Qev::Gizmos::Lines().size(), 3u);
}

}  // namespace
