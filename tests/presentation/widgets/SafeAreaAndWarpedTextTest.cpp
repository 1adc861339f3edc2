/*
 * Tests how canvases are fitted to the screen's safe area and how text is bent along a curve. The
 * safe-area tests change the simulated screen, step frames, and read back the anchors of the
 * "SafeArea" child or count change events. The warp tests pass hand-made quads straight to the
 * label and check the moved vertices, so they need no drawing. The last tests do draw, and compare
 * how many pixel rows hold ink for straight and for bent text. Platform, insets, orientation and
 * the helper's watch are shared statics, so the safe-area fixture puts them back after each test.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/ui/UiFixture.h"
#include "presentation/widgets/InkRows.h"
#include "presentation/widgets/CanvasHelper.h"
#include "presentation/widgets/CurvedText.h"
#include "presentation/widgets/ExtendedRichTextLabel.h"

namespace {

using ExtendedRichText::ExtendedRichTextLabel;

class SafeAreaTest : public UiTesting::UiTest {
protected:
    // The helper's screen watch is static and would otherwise carry a size or safe area over from
    // an earlier test.
    SafeAreaTest() { CanvasHelper::ResetScreenWatchForTesting(); }
    ~SafeAreaTest() override {
        Engine::Application::SetMobilePlatform(false);
        Engine::Screen::SetSafeAreaInsets({});
        Engine::Screen::SetOrientation(Engine::ScreenOrientation::Portrait);
        CanvasHelper::ResetScreenWatchForTesting();
    }

    // A canvas with a helper and, when asked, a stretched "SafeArea" child.
    CanvasHelper* MakeHelper(const std::string& name, bool withSafeArea) {
        Engine::Canvas* canvas = MakeCanvas(name);
        // Anchors of 0 to 1 make the child fill the canvas until it is fitted. It is created
        // before the helper is added, so it already exists whenever the helper looks for it.
        if (withSafeArea) MakeRect(canvas->GetNode(), "SafeArea", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
        return canvas->GetNode().AddComponent<CanvasHelper>();
    }
    // Use only for a helper made with a safe area and after a step: for a bare helper the
    // reference is null and this would dereference it.
    Engine::RectTransform& SafeArea(CanvasHelper* helper) { return *helper->safeAreaTransform.Get(); }
};

TEST_F(SafeAreaTest, AnchorsAreTheSafeAreasShareOfTheCanvasAndACanvasOfNoSizeKeepsItsOwn) {
    glm::vec2 min{-1.0f}, max{-1.0f};
    // The canvas is 2200 high and the safe area runs from 100 to 100 + 2000, so the anchors are
    // 100/2200 = 0.04545 and 2100/2200 = 0.95454. The full width gives 0 and 1.
    ASSERT_TRUE(CanvasHelper::SafeAreaAnchors({0, 100, 1080, 2000}, {0, 0, 1080, 2200}, min, max));
    EXPECT_FLOAT_EQ(min.x, 0.0f);
    EXPECT_NEAR(min.y, 0.0454545f, 1e-6f);
    EXPECT_FLOAT_EQ(max.x, 1.0f);
    EXPECT_NEAR(max.y, 0.9545454f, 1e-6f);
    // The outputs are set to a value no real anchor has, so a write by a refused call would show.
    min = max = glm::vec2(-1.0f);
    EXPECT_FALSE(CanvasHelper::SafeAreaAnchors({0, 0, 10, 10}, {0, 0, 0, 0}, min, max));
    // One side of zero is enough to refuse, since each axis divides by its own side.
    EXPECT_FALSE(CanvasHelper::SafeAreaAnchors({0, 0, 10, 10}, {0, 0, 1080, 0}, min, max));
    EXPECT_EQ(min, glm::vec2(-1.0f)) << "a minimised window changes nothing";
}

TEST_F(SafeAreaTest, AtStartTheSafeAreaChildIsFittedAndAHelperWithoutOneIsSkipped) {
    // On the 1080 x 1920 canvas the third inset takes 192/1920 = 0.1 off the top and the fourth
    // 96/1920 = 0.05 off the bottom. The anchors become 0.05 and 0.9, leaving 0.85 of the height.
    Engine::Screen::SetSafeAreaInsets({0, 0, 192, 96});
    CanvasHelper* bare = MakeHelper("Bare", false);
    CanvasHelper* fitted = MakeHelper("Fitted", true);
    Step();
    EXPECT_EQ(bare->safeAreaTransform.Get(), nullptr);
    EXPECT_EQ(SafeArea(fitted).AnchorMin(), glm::vec2(0.0f, 0.05f));
    EXPECT_EQ(SafeArea(fitted).AnchorMax(), glm::vec2(1.0f, 0.9f));
    EXPECT_NEAR(SafeArea(fitted).GetRect().height, 1920.0f * 0.85f, 0.01f);
    // The reported safe-area size is the child's size delta, not the size of its rectangle, which
    // is why a negative pair comes back unchanged.
    SafeArea(fitted).SetSizeDelta({-20, -30});
    EXPECT_EQ(CanvasHelper::GetSafeAreaSize(), glm::vec2(-20, -30));
    EXPECT_EQ(CanvasHelper::GetCanvasSize(), glm::vec2(1080, 1920));

    // Off a phone the safe area is not watched after start.
    Engine::Screen::SetSafeAreaInsets({});
    Step(2);
    EXPECT_EQ(SafeArea(fitted).AnchorMin(), glm::vec2(0.0f, 0.05f));
}

TEST_F(SafeAreaTest, OnAPhoneASafeAreaChangeRefitsEveryHelperInTheSameFrame) {
    // Set before the helpers are made, so they run as on a phone from their first frame.
    Engine::Application::SetMobilePlatform(true);
    CanvasHelper* first = MakeHelper("First", true);
    CanvasHelper* second = MakeHelper("Second", true);
    Step();
    EXPECT_EQ(SafeArea(second).AnchorMax(), glm::vec2(1.0f));
    // A left inset of 108 is 108/1080 = 0.1 of the width, and the safe area left is 1080 - 108 =
    // 972 wide.
    Engine::Screen::SetSafeAreaInsets({108, 0, 0, 0});
    Step();
    EXPECT_EQ(SafeArea(first).AnchorMin(), glm::vec2(0.1f, 0.0f));
    EXPECT_EQ(SafeArea(second).AnchorMin(), glm::vec2(0.1f, 0.0f));
    EXPECT_EQ(CanvasHelper::lastSafeArea, (Engine::Rect{108, 0, 972, 1920}));

    // With the first gone, the next one watches.
    World().Destroy(&first->GetNode());
    // A frame passes between the removal and the inset change, so the refit that follows has to
    // come from the second helper.
    Step();
    Engine::Screen::SetSafeAreaInsets({});
    Step();
    EXPECT_EQ(SafeArea(second).AnchorMin(), glm::vec2(0.0f));
}

TEST_F(SafeAreaTest, APhoneTurnedToLandscapeSaysSoOnceAndADesktopWindowReportsItsNewSize) {
    int turns = 0, resizes = 0;
    // The subscriptions are declared after the counters they capture by reference, so they are
    // destroyed first.
    Engine::Subscription onTurn = CanvasHelper::onOrientationChange.Add([&] { ++turns; });
    Engine::Subscription onResize = CanvasHelper::onResolutionChange.Add([&] { ++resizes; });
    Engine::Application::SetMobilePlatform(true);
    MakeHelper("Phone", true);
    Step();
    Engine::Screen::SetOrientation(Engine::ScreenOrientation::LandscapeLeft);
    SetScreen(1920, 1080);
    // Orientation and size changed together, yet this counts as one turn and no resize. The extra
    // frames show it is not reported again.
    Step(3);
    EXPECT_TRUE(CanvasHelper::IsLandscape());
    EXPECT_EQ(turns, 1);
    EXPECT_EQ(resizes, 0);

    // The same helper now follows the desktop rule: size changes raise the resolution event only.
    // Going from 800 x 600 to 600 x 800 flips IsLandscape but leaves the turn count at 1.
    Engine::Application::SetMobilePlatform(false);
    SetScreen(800, 600);
    Step();
    EXPECT_EQ(resizes, 1);
    EXPECT_TRUE(CanvasHelper::IsLandscape());
    SetScreen(600, 800);
    Step(3);
    EXPECT_EQ(resizes, 2);
    EXPECT_FALSE(CanvasHelper::IsLandscape());
    EXPECT_EQ(turns, 1);
}

// Quads of 20 x 40 along a baseline at y = 0, one per character of "ABCDEFGHIJ", 2 apart.
struct Line {
    // Four vertices per character, in the order bottom left, top left, top right, bottom right.
    // BottomMid and Tilt rely on this order when they read offsets 0 and 3.
    std::vector<Engine::RenderVertex> vertices;
    std::vector<float> baselines;
    explicit Line(int count) {
        for (int i = 0; i < count; ++i) {
            const float x0 = static_cast<float>(i) * 22.0f, x1 = x0 + 20.0f;
            vertices.push_back({{x0, 0.0f}});
            vertices.push_back({{x0, 40.0f}});
            vertices.push_back({{x1, 40.0f}});
            vertices.push_back({{x1, 0.0f}});
            baselines.push_back(0.0f);
        }
    }
    // The middle of the bottom edge stays put when a character turns about it, so it shows the
    // shift along the curve without the tilt.
    glm::vec2 BottomMid(int glyph) const { return (vertices[glyph * 4].position + vertices[glyph * 4 + 3].position) * 0.5f; }
    // Rise of the bottom edge across the character.
    float Tilt(int glyph) const { return vertices[glyph * 4 + 3].position.y - vertices[glyph * 4].position.y; }
};

TEST(WarpedText, TheMiddleCharacterSinksByTheCurveTimesTheLengthAndItsNeighboursTiltApart) {
    Testing::TestWorld world;
    auto* label = world.World().CreateNode("Label")->AddComponent<ExtendedRichTextLabel>();
    label->text = "ABCDEFGHIJ";
    label->InitializeCurveWrapModes();
    Line line(10);
    label->WarpText(line.vertices, line.baselines);
    // Characters 4 and 5 sit either side of the middle: about the curve's low point, 10 down.
    EXPECT_NEAR(line.BottomMid(4).y, -10.0f, 0.5f);
    EXPECT_NEAR(line.BottomMid(5).y, -10.0f, 0.5f);
    EXPECT_NEAR(line.BottomMid(0).y, -1.2f, 1.0f);
    EXPECT_LT(line.Tilt(1), -1.0f) << "going down on the left";
    EXPECT_GT(line.Tilt(8), 1.0f) << "coming up on the right";
    // Characters 1 and 8 have centres 32 from either end, so on a symmetric curve their tilts
    // mirror each other.
    EXPECT_NEAR(line.Tilt(1), -line.Tilt(8), 0.05f);
    for (const auto& v : line.vertices) EXPECT_TRUE(std::isfinite(v.position.x) && std::isfinite(v.position.y));

    // Twice the scale per character, twice the dip.
    label->scaleMultiplierPerCharacter = 2.0f;
    // WarpText moves the vertices in place, so a fresh line is needed; using the first again would
    // add a second bend to the one it has.
    Line deeper(10);
    label->WarpText(deeper.vertices, deeper.baselines);
    EXPECT_NEAR(deeper.BottomMid(4).y, 2.0f * line.BottomMid(4).y, 0.01f);
}

TEST(WarpedText, OneNarrowCharacterSitsUprightAtTheCurvesMiddleAndNothingIsLeftUndefined) {
    Testing::TestWorld world;
    auto* label = world.World().CreateNode("Label")->AddComponent<ExtendedRichTextLabel>();
    label->text = "I";
    // Both sides are at x = 5, so the text has no width and a share of that width would be 0/0.
    // The expected result is the curve's middle: everything 1 lower, 0 to -1 and 30 to 29, with no
    // turn.
    std::vector<Engine::RenderVertex> thin{{{5, 0}}, {{5, 30}}, {{5, 30}}, {{5, 0}}};
    std::vector<float> baseline{0.0f};
    label->WarpText(thin, baseline);
    EXPECT_NEAR(thin[0].position.y, -1.0f, 1e-4f);
    EXPECT_NEAR(thin[1].position.y, 29.0f, 1e-4f);
    EXPECT_FLOAT_EQ(thin[0].position.x, 5.0f);

    // A curve scaled past what floats hold still gives numbers, not undefined angles.
    const glm::mat4 m = label->CalculatedTransformationMatrix({0, 0, 0}, 0.0f, 0.0f, 1e30f);
    for (int c = 0; c < 4; ++c)
        for (int r = 0; r < 4; ++r) EXPECT_TRUE(std::isfinite(m[c][r]));
}

class WarpedDrawing : public UiTesting::UiTest {
protected:
    int RowsWithInk() {
        // Draws a frame first, so the settings a test has just changed are in the picture that is
        // counted.
        Step();
        return WidgetTesting::RowsWithInk(World());
    }
    // Works for any label type with the engine text's fields, so straight and curved labels get
    // the same content and box. Wrapping is off to keep the text on one line; extra rows of ink
    // then come from bending, not from a second line.
    template <class Label>
    Label* MakeLabel() {
        Engine::Node& root = MakeCanvas()->GetNode();
        auto* label = MakeBox(root, "Label", {0, 0}, {500, 120}).GetNode().AddComponent<Label>();
        label->text = "A LONG LINE OF TEXT";
        label->fontSize = 36;
        label->alignment = Engine::TextAlignment::MiddleCenter;
        label->color = Engine::Color::White();
        label->wrap = false;
        return label;
    }
};

TEST_F(WarpedDrawing, WarpedTextSpreadsOverMoreRowsThanStraightAndSwitchedOffDrawsStraight) {
    if (!Engine::RenderSystem::Of(World()).UseSoftwareRenderer(540, 960)) GTEST_SKIP() << "no software renderer";
    Engine::Screen::SetSize(540, 960);
    auto* label = MakeLabel<ExtendedRichTextLabel>();
    // One label serves both counts, so warping is the only difference between the two pictures.
    label->enableVertexWarping = false;
    const int straight = RowsWithInk();
    label->enableVertexWarping = true;
    const int warped = RowsWithInk();
    // Guards the comparison below: a blank picture would have 0 rows and make it pass too easily.
    EXPECT_GT(straight, 5);
    EXPECT_GT(warped, straight + 3);
}

TEST_F(WarpedDrawing, CurvedTextAlwaysBendsAndSpansItsWrapAngle) {
    if (!Engine::RenderSystem::Of(World()).UseSoftwareRenderer(540, 960)) GTEST_SKIP() << "no software renderer";
    Engine::Screen::SetSize(540, 960);
    auto* plain = MakeLabel<Engine::Text>();
    const int straight = RowsWithInk();
    // The straight label is removed before the next count, or its ink would be counted together
    // with the curved one's.
    World().Destroy(&plain->GetNode());
    auto* curved = MakeLabel<CurvedText>();
    // Switching the bend off has no effect on this label; the row count below still has to exceed
    // the straight one.
    curved->enableCurvedText = false;
    curved->radius = 3.0f;
    curved->wrapAngle = 120.0f;
    EXPECT_GT(RowsWithInk(), straight + 3);
    curved->radius = 0.5f;
    curved->wrapAngle = 180.0f;
    // The width is brought up to date by a frame. The circumference is 2 x pi x 0.5 x 100 =
    // 314.159, and 180 of 360 degrees is half of it, 157.08.
    Step();
    EXPECT_NEAR(curved->circumference(), 314.159f, 0.01f);
    EXPECT_NEAR(curved->GetRectTransform().Size().x, 157.08f, 0.01f);
}

}  // namespace
