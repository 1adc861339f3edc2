// The menu bar and the touch relay of the lab HUD root, over the lab's own clock and screen fade.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Console.h"
#include "engine/core/Messages.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "lab/clock/DaySimulator.h"
#include "gameui/BGFadeMangager.h"
#include "gameui/menus/PopUpMenuEditorController.h"
#include "shell/hud/LabUIManager.h"
#include "shell/hud/NewHamburgerMenu.h"
#include "shell/scenes/SceneNames.h"
#include "support/LabOpening.h"
#include "support/TestWorld.h"

namespace {

using namespace Vornel::Lab;
using Vornel::DaySimulator;
using Vornel::UI::BGFadeMangager;
using Vornel::UI::PopUpMenuEditorController;
using MenuButtons = NewHamburgerMenu::MenuButtons;

class MenuBar : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Console::SetSink([](Engine::ConsoleEntry, const std::string&) {});
        Engine::World& w = tw.World();
        ASSERT_TRUE(w.LoadScene(Vornel::SceneNames::kLab));
        tw.Step(2);
        Testing::PassTheOpening();
        tw.StepSeconds(1.5);
        // Bare menus of the test's own, registered with its own bar, so the tests do not depend on
        // what the lab's screens contain.
        auto menu = [&](const char* name) { return w.CreateNode(name)->AddComponent<PopUpMenuEditorController>(); };
        settings = menu("Settings");
        equipment = menu("Equipment");
        research = menu("Research");
        bar = w.CreateNode("Bar")->AddComponent<NewHamburgerMenu>();
        bar->SetMenu(MenuButtons::Settings, settings);
        bar->SetMenu(MenuButtons::Equipment, equipment);
        bar->SetMenu(MenuButtons::ResearchProjects, research);
        tw.Step(2);
        // Any speed but 1 will do: the tests can then tell a clock that got its earlier speed back
        // from one merely reset to normal.
        DaySimulator::instance->TimeModifier(2.0f);
    }
    void TearDown() override { Engine::Console::SetSink({}); }
    // The fade changes over time, so this is asked only after a wait of 0.4 seconds.
    bool Grey() const { return BGFadeMangager::instance->backgroundImage->color.a > 0.3f; }

    Testing::TestWorld tw{};
    PopUpMenuEditorController* settings = nullptr;
    PopUpMenuEditorController* equipment = nullptr;
    PopUpMenuEditorController* research = nullptr;
    NewHamburgerMenu* bar = nullptr;
};

TEST_F(MenuBar, OneMenuAtATimeWithTheScreenGreyAndTheClockPaused) {
    bar->OpenSettingsScreen();
    tw.StepSeconds(0.4);
    EXPECT_TRUE(Grey());
    EXPECT_TRUE(DaySimulator::instance->IsPaused());
    // Opened while the settings are still up: the bar has to close those itself, yet keep the fade
    // and the pause that the new menu needs too.
    bar->OpenEquipmentScreen();
    tw.StepSeconds(0.4);
    EXPECT_FALSE(settings->GetNode().IsActiveSelf());
    EXPECT_TRUE(equipment->GetNode().IsActiveSelf());
    EXPECT_TRUE(Grey()) << "no fade back between two menus";
    EXPECT_TRUE(DaySimulator::instance->IsPaused());
    EXPECT_EQ(bar->ActiveMenu(), MenuButtons::Equipment);

    equipment->CloseMenu(false, true, false);  // its own close button
    tw.StepSeconds(0.4);
    EXPECT_EQ(bar->ActiveMenu(), MenuButtons::NULL_);
    EXPECT_FALSE(Grey());
    EXPECT_FLOAT_EQ(DaySimulator::instance->TimeModifier(), 2.0f) << "the speed it had before";
}

TEST_F(MenuBar, ClosingTheResearchOrEquipmentScreenAsAStoryDoesPutsTheLabBack) {
    NewHamburgerMenu* menuBar = bar;
    const std::function<void()> opens[] = {[menuBar] { menuBar->OpenResearchProjectScreen(); },
                                           [menuBar] { menuBar->OpenEquipmentScreen(); }};
    const std::function<void()> closes[] = {[menuBar] { menuBar->CloseResearchProjectScreen(); },
                                            [menuBar] { menuBar->CloseEquipmentScreen(); }};
    // Opener and closer are paired by index. The second pass starts from what the first left
    // behind, so a state not put back would show there as well.
    for (int i = 0; i < 2; ++i) {
        opens[i]();
        tw.StepSeconds(0.4);
        ASSERT_TRUE(DaySimulator::instance->IsPaused());
        closes[i]();
        tw.StepSeconds(0.4);
        EXPECT_FALSE(DaySimulator::instance->IsPaused());
        EXPECT_FALSE(Grey());
        EXPECT_EQ(bar->ActiveMenu(), MenuButtons::NULL_);
        EXPECT_FALSE(bar->isPopupOpen);
    }
}

TEST_F(MenuBar, AMenuAStoryClosesIsNoLongerTheActiveOne) {
    bar->OpenResearchProjectScreen();
    ASSERT_EQ(bar->ActiveMenu(), MenuButtons::ResearchProjects);
    // Closed through the menu, not the bar, and checked with no step between, so the bar has to
    // hear of it at once.
    research->CloseMenuByStory();
    EXPECT_EQ(bar->ActiveMenu(), MenuButtons::NULL_);
    EXPECT_FALSE(bar->isPopupOpen);
    // The next menu opens as from a lab with none open.
    bar->OpenSettingsScreen();
    EXPECT_TRUE(research->GetNode().IsActiveSelf() == false);
    EXPECT_EQ(bar->ActiveMenu(), MenuButtons::Settings);
}

// The border leaving for a menu once asked for a menu again, and the bar opened menus until the
// stack ran out.
TEST_F(MenuBar, AMenuAskedForWhileOneOpensIsIgnored) {
    int asked = 0;
    // Asks for two more menus from inside the opening of the first. Were those requests obeyed,
    // each would raise this event again; a count of 1 shows that they were not.
    Engine::Subscription s = LabUIManager::instance->surroundUIOffScreen.Add([&] {
        ++asked;
        bar->OpenResearchProjectScreen();
        bar->OpenCultureDish();
    });
    bar->OpenSettingsScreen();
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(bar->ActiveMenu(), MenuButtons::Settings);
    EXPECT_FALSE(research->GetNode().IsActiveSelf());
    // Drops the subscription, so the next opening is an ordinary one.
    s = {};
    bar->OpenEquipmentScreen();
    EXPECT_EQ(bar->ActiveMenu(), MenuButtons::Equipment) << "the bar opens menus again afterwards";
}

// Records the messages its node is sent.
class Receiver : public Engine::Component, public Engine::IMessageReceiver {
public:
    void OnMessage(std::string_view message) override { got.emplace_back(GetNode().GetName() + " " + std::string(message)); }
    // Shared by all receivers, so messages to different nodes keep their order in one list. It
    // outlives a test's world and has to be cleared before each gesture.
    static inline std::vector<std::string> got{};
};

TEST(TouchRelay, TheLiftGoesToTheObjectThatWasPressed) {
    Testing::TestWorld tw;
    ASSERT_TRUE(Engine::RenderSystem::Of(tw.World()).UseSoftwareRenderer(540, 960));
    tw.UseInput();
    Engine::World& w = tw.World();
    Engine::Node* cameraNode = w.CreateNode("Camera");
    cameraNode->tag = "MainCamera";
    cameraNode->GetTransform().SetLocalPosition({0.0f, 0.0f, -10.0f});
    auto* camera = cameraNode->AddComponent<Engine::Camera>();
    camera->orthographicSize = 5.0f;
    auto box = [&](const char* name, float x) {
        Engine::Node* node = w.CreateNode(name);
        // Must match the layer bit in the HUD's mask below, or the relay would not find the boxes.
        node->layer = 8;
        node->GetTransform().SetLocalPosition({x, 0.0f, 0.0f});
        // One unit wide and centred at -2 and 2, the boxes leave the middle free, which is where
        // the empty tap goes.
        node->AddComponent<Engine::BoxCollider>()->size = {1.0f, 1.0f, 1.0f};
        node->AddComponent<Receiver>();
        return node;
    };
    box("A", -2.0f);
    box("B", 2.0f);
    w.CreateNode("HUD")->AddComponentWith<LabUIManager>([](LabUIManager& m) {
        m.doNotDestoryOnLoad = false;
        m.pointerDownUpLayerMask = Engine::Layers::Bit(8);
    });
    tw.Step();
    // Gestures are given in window coordinates, so a world position passes through the camera to
    // the screen and from there to the window.
    auto window = [&](float x) { return Engine::Input::ToWindowPoint(glm::vec2(camera->WorldToScreenPoint({x, 0.0f, 0.0f}))); };
    Receiver::got.clear();
    // Pressed on A and let go over B: both messages must name A, and B must get none.
    tw.Drag(window(-2.0f), window(2.0f), 10);
    EXPECT_EQ(Receiver::got, (std::vector<std::string>{"A OnPointerDown", "A OnPointerUp"}));
    Receiver::got.clear();
    tw.Tap(window(0.0f));
    EXPECT_TRUE(Receiver::got.empty()) << "a press on nothing sends nothing";
}

// However many buttons the lab's bar holds, each disc sits inside the bar clear of its neighbours,
// and each caption is legible and clear of the captions beside it.
TEST(MenuBarLayout, EveryButtonAndCaptionHasItsOwnRoom) {
    Testing::TestWorld tw;
    ASSERT_TRUE(Testing::OpenTheLab(tw));
    // The bar may sit inside a safe area or directly under the HUD, so both paths are tried.
    Engine::Node* row = tw.World().Find("LabHUD/SafeArea/Bottom/MenuBar/Body/Buttons");
    if (row == nullptr) row = tw.World().Find("LabHUD/Bottom/MenuBar/Body/Buttons");
    ASSERT_NE(row, nullptr);
    // Two opposite corners in one vector: x is the left edge and z the right. Only these
    // horizontal edges are compared below.
    auto box = [](const Engine::RectTransform& rect) {
        const auto corners = rect.GetWorldCorners();
        return glm::vec4(corners[0].x, corners[0].y, corners[2].x, corners[2].y);
    };
    const glm::vec4 bar = box(*row->Parent()->GetComponent<Engine::RectTransform>());
    struct Placed {
        std::string name;
        glm::vec4 disc;
        float captionCentre;
        float captionWidth;
    };
    std::vector<Placed> shown;
    for (Engine::Node* child : row->Children()) {
        // Hidden buttons take no room in the row and would spoil the comparison between
        // neighbours.
        if (!child->IsActiveSelf()) continue;
        auto* caption = child->FindChild("Caption")->GetComponent<Engine::Text>();
        const int size = caption->ResolvedFontSize();
        EXPECT_GE(size, 18) << child->GetName() << " is too small to read";
        const glm::vec4 captionBox = box(caption->GetRectTransform());
        // World units per unit of the caption's own rect. A rect 180 wide that covers 90 gives
        // 0.5. A caption preferring 200 at font size 30 but fitted to 24 then measures 200 * 24 /
        // 30 * 0.5 = 80, within the 90 of its box.
        const float scale = (captionBox.z - captionBox.x) / caption->GetRectTransform().GetRect().width;
        // Its one-line width at the size it was fitted to; never past its own box, which it fits.
        const float width = std::min(captionBox.z - captionBox.x,
                                     caption->PreferredWidth() * static_cast<float>(size) / static_cast<float>(caption->fontSize) * scale);
        shown.push_back({child->GetName(), box(*child->GetComponent<Engine::RectTransform>()), (captionBox.x + captionBox.z) * 0.5f, width});
    }
    // Keeps the loop below from passing on an empty or nearly empty bar.
    ASSERT_GE(shown.size(), 4u);
    for (std::size_t i = 0; i < shown.size(); ++i) {
        SCOPED_TRACE(shown[i].name);
        EXPECT_GE(shown[i].disc.x, bar.x);
        EXPECT_LE(shown[i].disc.z, bar.z);
        EXPECT_GE(shown[i].captionCentre - shown[i].captionWidth * 0.5f, bar.x);
        EXPECT_LE(shown[i].captionCentre + shown[i].captionWidth * 0.5f, bar.z);
        // The first button has no neighbour before it, and i - 1 would wrap round for an unsigned
        // index.
        if (i == 0) continue;
        // Neighbours are compared in child order, which therefore has to run from left to right.
        // Merely touching is a failure, for discs and captions alike.
        EXPECT_GT(shown[i].disc.x, shown[i - 1].disc.z) << "discs apart";
        EXPECT_GT(shown[i].captionCentre - shown[i].captionWidth * 0.5f, shown[i - 1].captionCentre + shown[i - 1].captionWidth * 0.5f)
            << "captions apart";
    }
}

}  // namespace
