/*
 * Exercises small interface helpers on a live canvas: a fading panel, a panel that notices presses
 * outside it, walls at the screen edges, a screen-filling panel, a button, a self-sizing label and
 * a second counter. Most groups have a fixture that builds the canvas and the widget and steps
 * once so that the widget is ready. Tests then call the widget or simulate a finger, advance time
 * in frames or seconds, and read the result from the node, its components or a recorded callback.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiFixture.h"
#include "presentation/audio/QevAudioManager.h"
#include "presentation/popups/ConsoleLines.h"
#include "presentation/widgets/AUICloseIfNotSelected.h"
#include "presentation/widgets/CanvasColliders.h"
#include "presentation/widgets/FadeTransition.h"
#include "presentation/widgets/GraphicalButton.h"
#include "presentation/widgets/PreferredSizeText.h"
#include "presentation/widgets/ScaleToCanvas.h"
#include "presentation/widgets/SecondCountDownOrUpDisplay.h"

namespace {

using UiTesting::UiTest;

// --- fade transition

class FadeTest : public UiTest {
protected:
    // The fade drives the alpha of the CanvasGroup on its own node, so both components go on the
    // same panel.
    void SetUp() override {
        Engine::Node& root = MakeCanvas()->GetNode();
        Engine::Node& panel = MakeBox(root, "Panel", {0, 0}, {400, 400}).GetNode();
        group = panel.AddComponent<Engine::CanvasGroup>();
        fade = panel.AddComponent<Qev::FadeTransition>();
        Step();
    }
    Engine::CanvasGroup* group = nullptr;
    Qev::FadeTransition* fade = nullptr;
};

TEST_F(FadeTest, InitialiseHidesAndTakesOnlyAPositiveTime) {
    // A time of zero or less keeps the 0.4 s already set, so callers can pass -1 to mean the
    // default.
    fade->Initialise(-1.0f);
    EXPECT_FLOAT_EQ(fade->TransitionTime(), 0.4f);
    EXPECT_FLOAT_EQ(group->alpha, 0.0f);
    fade->Initialise(0.0f);
    EXPECT_FLOAT_EQ(fade->TransitionTime(), 0.4f);
    fade->Initialise(1.2f);
    EXPECT_FLOAT_EQ(fade->TransitionTime(), 1.2f);
}

TEST_F(FadeTest, AnExitMidwayFadesFromWhereTheEnterGotInTheFullTime) {
    fade->Initialise(-1.0f);
    fade->Enter();
    while (group->alpha < 0.6f) Step();
    // The loop stops on the first frame at or above 0.6, so the exact alpha is read here instead
    // of assumed.
    const float from = group->alpha;
    fade->Exit(true);
    Step(12);
    // 12 frames are 0.2 s, half of the fade, so about 0.3 of 0.6 is left. A fade at the constant
    // speed of a full one would already be down to 0.1. The tolerance covers about one frame, 0.6
    // / 24 = 0.025.
    EXPECT_NEAR(group->alpha, from * (1.0f - 12.0f / 60.0f / 0.4f), 0.03f) << "the full 0.4 s from where it was";
    EXPECT_TRUE(fade->GetNode().IsActiveSelf());
    // 0.2 s and 0.3 s together pass the 0.4 s end, where Exit(true) also switches the node off.
    world_.StepSeconds(0.3);
    EXPECT_FLOAT_EQ(group->alpha, 0.0f);
    EXPECT_FALSE(fade->GetNode().IsActiveSelf());

    // The finished exit left the node off, so it has to be switched on again before the next fade
    // can run.
    fade->GetNode().SetActive(true);
    fade->Enter();
    world_.StepSeconds(0.5);
    EXPECT_FLOAT_EQ(group->alpha, 1.0f);
    fade->Exit();
    world_.StepSeconds(0.5);
    EXPECT_FLOAT_EQ(group->alpha, 0.0f);
    EXPECT_TRUE(fade->GetNode().IsActiveSelf()) << "Exit() leaves the node on";
}

// --- close when pressed outside

class ClickAwayPanel : public Qev::UI::AUICloseIfNotSelected {
public:
    int clickedAway = 0;
    // Opens the inherited CooldownButton() to the tests.
    void Press() { CooldownButton(); }

protected:
    // Counts the calls of the base class hook, so the tests can tell one report per click from one
    // per frame.
    void ClickedAway() override { ++clickedAway; }
};

class ClickAwayTest : public UiTest {
protected:
    void SetUp() override {
        Engine::Node& root = MakeCanvas()->GetNode();
        panel = MakeBox(root, "Panel", {0, 0}, {400, 400}).GetNode().AddComponent<ClickAwayPanel>();
        Step();
    }
    // The switch is static and outlives the fixture, so it goes back to the build's own value for
    // the tests that follow.
    void TearDown() override { Qev::UI::AUICloseIfNotSelected::usesTouchPressTest = Qev::UI::AUICloseIfNotSelected::kPhoneBuild; }
    ClickAwayPanel* panel = nullptr;
};

TEST_F(ClickAwayTest, OnADesktopOneClickOutsideCountsOnce) {
    Qev::UI::AUICloseIfNotSelected::usesTouchPressTest = false;
    // (540, 960) is the middle of the screen and lies on the panel; (100, 100) near the corner
    // lies outside it.
    Tap({540, 960});
    EXPECT_EQ(panel->clickedAway, 0) << "inside";
    Down({100, 100});
    // The press is held over further frames to show that holding adds nothing on a desktop.
    Step(2);
    Up({100, 100});
    EXPECT_EQ(panel->clickedAway, 1);
}

TEST_F(ClickAwayTest, OnAPhoneAFingerHeldOutsideCountsEveryFrame) {
    Qev::UI::AUICloseIfNotSelected::usesTouchPressTest = true;
    Down({100, 100});
    Step(2);
    // The press itself runs one frame and Step(2) two more, each of them counted.
    EXPECT_EQ(panel->clickedAway, 3);
    Up({100, 100});
    panel->GetNode().SetActive(false);
    Down({100, 100});
    EXPECT_EQ(panel->clickedAway, 4) << "the frame it lifts still has the finger; none while the panel is off";
}

TEST_F(ClickAwayTest, CooldownsDoNotStack) {
    panel->Press();
    EXPECT_TRUE(panel->isButtonCooldown);
    world_.StepSeconds(0.1);
    // This second press comes at 0.1 s. Had it restarted the cooldown, the button would stay
    // blocked until 0.3 s, but the check at 0.21 s finds it free.
    panel->Press();
    world_.StepSeconds(0.11);
    EXPECT_FALSE(panel->isButtonCooldown) << "0.2 s after the first press only";
}

// --- screen-edge colliders and a panel that covers the screen

class EdgesTest : public UiTest {
protected:
    // Builds the canvas, with or without a camera, and the component that places the walls. Only
    // top and left are handed over; bottom is created but left unset, so a test can check that it
    // gets no collider.
    Qev::UI::CanvasColliders* MakeEdges(bool withCamera) {
        Engine::Canvas* canvas = MakeCanvas();
        if (withCamera) {
            Engine::Node* cam = World().CreateNode("Camera");
            cam->GetTransform().SetPosition({0, 0, -10});
            canvas->worldCamera = cam->AddComponent<Engine::Camera>();
        }
        top = World().CreateNode("Top");
        left = World().CreateNode("Left");
        bottom = World().CreateNode("Bottom");
        auto* edges = World().CreateNode("Edges")->AddComponentWith<Qev::UI::CanvasColliders>([&](Qev::UI::CanvasColliders& c) {
            c.CanvasToSurround = canvas;
            c.top = top;
            c.left = left;
        });
        Step();
        return edges;
    }
    Engine::Node* top = nullptr;
    Engine::Node* left = nullptr;
    Engine::Node* bottom = nullptr;
};

TEST_F(EdgesTest, WallsStandJustOutsideTheSetEdgesAndFollowARotation) {
    Qev::UI::CanvasColliders* edges = MakeEdges(true);
    // An orthographic camera of half-height 5 on a 1080 x 1920 screen sees x up to 2.8125.
    const glm::vec2 world = edges->WorldResolution();
    EXPECT_NEAR(world.x, 2.8125f, 1e-4f);
    EXPECT_NEAR(world.y, 5.0f, 1e-4f);
    EXPECT_NEAR(top->GetTransform().Position().y, 5.0f, 1e-4f);
    auto* topBox = top->GetComponent<Engine::BoxCollider2D>();
    ASSERT_NE(topBox, nullptr);
    // The wall spans the full view width, 5.625, and is a fifth of the view height thick, 2.0.
    // Shifting it outwards by half of that, 1.0, puts its inner face exactly on the screen edge.
    EXPECT_NEAR(topBox->size.x, 2.8125f * 2.0f, 1e-4f);
    EXPECT_NEAR(topBox->size.y, 5.0f * 2.0f * 0.2f, 1e-4f);
    EXPECT_NEAR(topBox->offset.y, 1.0f, 1e-4f);
    auto* leftBox = left->GetComponent<Engine::BoxCollider2D>();
    ASSERT_NE(leftBox, nullptr);
    EXPECT_NEAR(left->GetTransform().Position().x, -2.8125f, 1e-4f);
    // The side wall follows the same rule with the width: 5.625 * 0.2 = 1.125 thick, moved out by
    // 0.5625 to the left.
    EXPECT_NEAR(leftBox->offset.x, -0.5625f, 1e-4f);
    EXPECT_EQ(bottom->GetComponent<Engine::BoxCollider2D>(), nullptr) << "unset edges are left alone";

    // Turning the screen keeps the half-height of 5 and widens the half-width to 5 * 1920 / 1080 =
    // 8.89, so the left wall must move out.
    SetScreen(1920, 1080);
    Step();
    EXPECT_EQ(edges->resolution, glm::vec2(1920, 1080));
    EXPECT_NEAR(left->GetTransform().Position().x, -5.0f * 1920.0f / 1080.0f, 1e-3f);
}

TEST_F(EdgesTest, WithoutACameraTheyGoToTheOriginAndSaySo) {
    // The collector has to exist before the edges are made, because the message is written while
    // they start up.
    PopupTesting::ConsoleLines console;
    MakeEdges(false);
    EXPECT_EQ(console.Count("No attached camera on canvas"), 1u);
    EXPECT_EQ(top->GetTransform().Position(), glm::vec3(0.0f));
}

TEST_F(EdgesTest, APanelScaledToTheCanvasCoversTheWholeScreen) {
    SetScreen(540, 960);
    Engine::Node& root = MakeCanvas()->GetNode();
    Engine::RectTransform& rect = MakeBox(root, "Cover", {0, 0}, {10, 10});
    rect.GetNode().AddComponent<Qev::UI::ScaleToCanvas>();
    Step();
    auto covers = [&](float w, float h) {
        // Corner 0 is compared with the screen's origin and corner 2 with the opposite corner,
        // which together fix both position and size.
        const auto corners = rect.GetWorldCorners();
        EXPECT_NEAR(corners[0].x, 0.0f, 0.5f);
        EXPECT_NEAR(corners[0].y, 0.0f, 0.5f);
        EXPECT_NEAR(corners[2].x, w, 0.5f);
        EXPECT_NEAR(corners[2].y, h, 0.5f);
    };
    covers(540, 960);
    // The new screen has another shape, 0.75 wide to high instead of 0.5625, so a panel scaled by
    // one factor for both axes would miss an edge.
    SetScreen(1200, 1600);
    Step(2);
    covers(1200, 1600);
}

// --- buttons and labels

TEST_F(UiTest, AGraphicalButtonSetsWhatItHas) {
    Engine::Node& root = MakeCanvas()->GetNode();
    auto* bare = MakeBox(root, "Bare", {0, 0}, {100, 100}).GetNode().AddComponent<Qev::UI::GraphicalButton>();
    EXPECT_FALSE(bare->Text().has_value());
    EXPECT_EQ(bare->Sprite(), nullptr);
    // With no text or image component attached, both setters must do nothing and the getters must
    // report nothing.
    bare->Text("Ignored");
    bare->Sprite(nullptr);

    Engine::Node& node = MakeBox(root, "Full", {0, 0}, {100, 100}).GetNode();
    auto* button = node.AddComponent<Qev::UI::GraphicalButton>();
    // The button is given its parts through its fields, and each getter then reads back from the
    // part itself.
    button->textComponent = MakeBox(node, "Caption", {0, 0}, {100, 40}).GetNode().AddComponent<Engine::Text>();
    button->imageComponent = MakeImage(node, "Picture", {0, 0}, {40, 40});
    button->Text("Stem cells");
    EXPECT_EQ(button->Text().value_or(""), "Stem cells");
    Engine::Sprite* sprite = Engine::Sprite::Load("UI/Art/IconCells");
    ASSERT_NE(sprite, nullptr);
    button->Sprite(sprite);
    EXPECT_EQ(button->Sprite(), sprite);
}

TEST_F(UiTest, APreferredSizeTextTakesItsTextsHeight) {
    Engine::Node& root = MakeCanvas()->GetNode();
    Engine::RectTransform& rect = MakeBox(root, "Label", {0, 0}, {600, 10});
    auto* label = rect.GetNode().AddComponent<Qev::UI::PreferredSizeText>();
    label->fontSize = 36;
    label->text = "One line";
    // Forces the layout at once, so the new height can be read without stepping a frame.
    Engine::Canvas::ForceUpdateCanvases();
    const float one = rect.Size().y;
    EXPECT_NEAR(one, label->PreferredHeight(), 0.01f);
    // The box started 10 high, so more than 30 shows that it really grew to hold the 36-unit line.
    EXPECT_GT(one, 30.0f);
    label->text = "A much longer text that has to wrap over several lines of this six hundred unit wide label";
    Engine::Canvas::ForceUpdateCanvases();
    EXPECT_GT(rect.Size().y, 2.0f * one);
    EXPECT_FLOAT_EQ(rect.Size().x, 600.0f) << "the width stays";
}

// --- second counts

class CountTest : public UiTest {
protected:
    void SetUp() override {
        // Playing() reads the manager through its static instance, so a manager has to be in the
        // world before a count makes a sound.
        World().CreateNode("Audio")->AddComponentWith<Qev::QevAudioManager>([](Qev::QevAudioManager& m) {
            m.doNotDestoryOnLoad = false;
        });
        Engine::Node& root = MakeCanvas()->GetNode();
        Engine::Node& node = MakeBox(root, "Count", {0, 0}, {200, 200}).GetNode();
        Engine::Node& label = MakeBox(node, "Number", {0, 0}, {200, 200}).GetNode();
        display = node.AddComponentWith<Qev::SecondCountDownOrUpDisplay>([&](Qev::SecondCountDownOrUpDisplay& d) {
            d.textMesh = label.AddComponent<Engine::Text>();
            // Two sounds are fewer than the three seconds counted below, which lets a test reach
            // the point where they run out.
            d.countDownSounds = {Engine::AudioClip::Load("Audio/Clips/Blip"), Engine::AudioClip::Load("Audio/Clips/Pop")};
            d.finalSFX = Engine::AudioClip::Load("Audio/Clips/Ding");
        });
        completed = display->countComplete.Add([this] { done.push_back(Engine::Time::GameTime()); });
        Step();
    }
    // The numbers shown, each once, until the count completes.
    std::vector<std::string> Watch() {
        std::vector<std::string> shown;
        // The limit of 400 frames, over six seconds, makes a count that never completes fail its
        // test instead of hanging it.
        for (int i = 0; i < 400 && done.empty(); ++i) {
            Step();
            // A number is recorded only while its label is visible and when it differs from the
            // last one, so the many frames of one second give one entry.
            if (display->textMesh->GetNode().IsActiveSelf() && (shown.empty() || shown.back() != display->textMesh->text))
                shown.push_back(display->textMesh->text);
        }
        return shown;
    }
    bool Playing(Engine::AudioClip* clip) {
        // Source entries can be empty, hence the check before each is used.
        for (auto& source : Qev::QevAudioManager::instance->sFXSources)
            if (source && source->GetClip() == clip && source->IsPlaying()) return true;
        return false;
    }

    Qev::SecondCountDownOrUpDisplay* display = nullptr;
    Engine::Subscription completed;
    // Game time of each completion. Watch() also takes the first entry as its signal to stop.
    std::vector<double> done;
};

TEST_F(CountTest, ACountDownTicksUsesUpItsSoundsAndCompletes) {
    EXPECT_FALSE(display->textMesh->GetNode().IsActiveSelf()) << "hidden from creation";
    const double start = Engine::Time::GameTime();
    display->StartCountDown(3);
    EXPECT_EQ(display->textMesh->text, "3");
    // The first number shows and takes its sound inside StartCountDown(), leaving one of two for
    // the second number and none for the third.
    EXPECT_EQ(display->countDownSounds.size(), 1u);
    const std::vector<std::string> shown = Watch();
    EXPECT_EQ(shown, (std::vector<std::string>{"3", "2", "1"}));
    ASSERT_EQ(done.size(), 1u);
    // Each of the three numbers stands for a full second, the 1 included; the margin of 0.05 s is
    // three frames.
    EXPECT_NEAR(done[0] - start, 3.0, 0.05);
    EXPECT_TRUE(display->countDownSounds.empty()) << "the third second had no sound left";
    EXPECT_FALSE(display->textMesh->GetNode().IsActiveSelf());
    EXPECT_TRUE(Playing(display->finalSFX.Get()));
}

TEST_F(CountTest, ACountUpShowsFromNought) {
    display->StartCountUp(3);
    EXPECT_EQ(display->textMesh->text, "0");
    // Three seconds counted from 0 end after the 2 has had its second, so a 3 is never shown.
    EXPECT_EQ(Watch(), (std::vector<std::string>{"0", "1", "2"}));
    EXPECT_EQ(done.size(), 1u);
    EXPECT_FALSE(display->textMesh->GetNode().IsActiveSelf());
}

TEST_F(CountTest, ACountOfNothingCompletesAtOnce) {
    display->StartCountDown(0);
    // The completion and the final sound both happen inside the call, with no frame stepped.
    EXPECT_EQ(done.size(), 1u);
    EXPECT_TRUE(Playing(display->finalSFX.Get()));
}

TEST_F(CountTest, OneNodePerSecondInsteadOfANumber) {
    Engine::Node& root = display->GetNode();
    std::vector<Engine::Node*> nodes;
    for (int i = 0; i < 3; ++i) nodes.push_back(&MakeBox(root, "N" + std::to_string(i), {0, 0}, {10, 10}).GetNode());
    display->usesRichTextMesh = false;
    // The list is indexed by the seconds left, so counting down from 2 needs an entry at index 2:
    // that node shows first, then the one at index 1.
    display->countDownObject.assign(nodes.begin(), nodes.end());
    display->StartCountDown(2);
    EXPECT_FALSE(nodes[0]->IsActiveSelf());
    EXPECT_FALSE(nodes[1]->IsActiveSelf());
    EXPECT_TRUE(nodes[2]->IsActiveSelf());
    world_.StepSeconds(1.0);
    EXPECT_TRUE(nodes[1]->IsActiveSelf());
    EXPECT_FALSE(nodes[2]->IsActiveSelf());
    // 2.1 s in total is just past the end of the count, when the last node has to be off as well.
    world_.StepSeconds(1.1);
    for (auto* n : nodes) EXPECT_FALSE(n->IsActiveSelf());
}

}  // namespace
