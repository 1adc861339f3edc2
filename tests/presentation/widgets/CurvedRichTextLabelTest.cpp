/*
 * Checks the geometry of a text label bent around a circle, first as numbers and then as drawn
 * pixels. Each test builds its label through the fixture and changes public fields; the label's
 * size and its lower limits follow on the next Step(), while Bend() answers at once. The last test
 * draws one label straight, then bent, and compares the rows of ink.
 */
#include "presentation/widgets/CurvedRichTextLabel.h"

#include <gtest/gtest.h>

#include "engine/render/PixelImage.h"
#include "engine/ui/UiFixture.h"
#include "presentation/widgets/InkRows.h"

namespace {

using Qev::CurvedRichTextLabel;
using UiTesting::UiTest;

class CurvedLabel : public UiTest {
protected:
    CurvedRichTextLabel* Make() {
        Engine::Node& root = MakeCanvas()->GetNode();
        label = MakeBox(root, "Label", {0, 0}, {600, 200}).GetNode().AddComponent<CurvedRichTextLabel>();
        Step();
        return label;
    }
    CurvedRichTextLabel* label = nullptr;
};

TEST_F(CurvedLabel, ItsWidthSpansTheWrapAngleOfTheCircle) {
    Make();
    EXPECT_NEAR(label->circumference(), 314.159f, 0.01f);
    // Half of the full 360 degrees gives half of the circumference as width: 314.159 / 2 = 157.08.
    label->wrapAngle = 180.0f;
    Step();
    EXPECT_NEAR(label->GetRectTransform().Size().x, 157.08f, 0.01f);
    EXPECT_FLOAT_EQ(label->GetRectTransform().Size().y, 200.0f);

    label->radius = -2.0f;
    label->scaleFactor = 0.0f;
    Step();
    EXPECT_FLOAT_EQ(label->radius, CurvedRichTextLabel::kSmallest);
    EXPECT_FLOAT_EQ(label->scaleFactor, CurvedRichTextLabel::kSmallest);
}

TEST_F(CurvedLabel, BendsAroundTheTopOrTheBottomOfTheCircle) {
    Make();
    // Bend() turns x into an arc length and y into a distance from the circle, so a quarter of the
    // circumference at y = 10 lands at (50 + 10, -50).
    const float r = 50.0f, quarter = label->circumference() / 4.0f;
    auto near = [](glm::vec2 a, glm::vec2 b) { EXPECT_NEAR(glm::distance(a, b), 0.0f, 1e-3f) << a.x << "," << a.y; };
    near(label->Bend({0.0f, 0.0f}), {0.0f, 0.0f});
    near(label->Bend({0.0f, 10.0f}), {0.0f, 10.0f});
    near(label->Bend({quarter, 0.0f}), {r, -r});
    near(label->Bend({-quarter, 0.0f}), {-r, -r});
    near(label->Bend({quarter, 10.0f}), {r + 10.0f, -r});
    // Inverted, the centre lies above the baseline and height shortens the radius: y = 10 at the
    // quarter turn gives x = 50 - 10 = 40.
    label->invert = true;
    near(label->Bend({0.0f, 10.0f}), {0.0f, 10.0f});
    near(label->Bend({quarter, 0.0f}), {r, r});
    near(label->Bend({quarter, 10.0f}), {r - 10.0f, r});
}

// Bent text spreads over more rows of pixels than the same text drawn straight.
TEST_F(CurvedLabel, DrawsItsCharactersAlongTheArc) {
    if (!Engine::RenderSystem::Of(World()).UseSoftwareRenderer(540, 960)) GTEST_SKIP() << "no software renderer";
    Make();
    label->text = "CURVED TEXT ALONG AN ARC";
    label->fontSize = 40;
    label->alignment = Engine::TextAlignment::MiddleCenter;
    label->color = Engine::Color::White();
    label->radius = 3.0f;
    label->wrapAngle = 120.0f;
    auto rowsWithInk = [&] {
        Step();
        return WidgetTesting::RowsWithInk(World());
    };
    // The straight count is taken from the same label before the bend is switched on, so the bend
    // is the only difference between the two frames.
    const int straight = rowsWithInk();
    label->enableCurvedText = true;
    const int bent = rowsWithInk();
    EXPECT_GT(straight, 5);
    EXPECT_GT(bent, straight * 2);
}

}  // namespace
