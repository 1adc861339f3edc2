// The game's small widgets: the star rating and its stars, the journal button's lock, the gauge
// colour by fill, the hit mask of transparent pixels and the two-arc layout.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/World.h"
#include "engine/render/PixelImage.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "gameui/widgets/ColorLerpImage.h"
#include "gameui/widgets/RadialLayout.h"
#include "gameui/widgets/RaycastMask.h"
#include "gameui/widgets/Star.h"
#include "gameui/widgets/StarRating.h"
#include "lab/papers/JournalUI.h"
#include "support/ConsoleCapture.h"
#include "support/TestWorld.h"

namespace {

using Vornel::UI::Star;
using Vornel::UI::StarRating;
using Fill = Star::StarFill;

// The rating times the star count gives the number of lit stars, and each index takes its share of
// that. 0.5 of five is 2.5: two full stars, then a half. 0.45 of five is 2.25, and the quarter
// left over is too little for a half star, so the third stays empty.
TEST(StarFills, RatingTimesStarsGivesWholeAndHalfStars) {
    struct Case {
        float rating;
        Fill fills[5];
    };
    const Case table[] = {
        {0.5f, {Fill::Full, Fill::Full, Fill::Half, Fill::None, Fill::None}},
        {0.45f, {Fill::Full, Fill::Full, Fill::None, Fill::None, Fill::None}},
        {1.0f, {Fill::Full, Fill::Full, Fill::Full, Fill::Full, Fill::Full}},
        {0.0f, {Fill::None, Fill::None, Fill::None, Fill::None, Fill::None}},
    };
    for (const Case& c : table)
        for (int i = 0; i < 5; ++i) EXPECT_EQ(StarRating::FillFor(i, c.rating, 5), c.fills[i]) << c.rating << " star " << i;
}

// A row of five stars, each with its own Half and Full node, under one StarRating. The rating is
// handed no list here, so the tests rely on it reaching the stars below its node.
class Stars : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::World& w = tw.World();
        // Activation is held while the row is put together, so the rating comes alive with all
        // five stars in place and wired.
        w.HoldActivation();
        Engine::Node* row = w.CreateNode("Row");
        for (int i = 0; i < 5; ++i) {
            Engine::Node* node = row->AddChild("Star" + std::to_string(i));
            Engine::Node* half = node->AddChild("Half");
            Engine::Node* full = node->AddChild("Full");
            stars[i] = node->AddComponentWith<Star>([&](Star& s) {
                s.halfStar = half;
                s.fullStar = full;
                // The waits in the tests below are measured against this 0.2 s pulse.
                s.animTime = 0.2f;
            });
        }
        rating = row->AddComponent<StarRating>();
        w.ReleaseActivation();
        tw.Step();
    }
    Fill At(int i) const { return stars[i]->Fill(); }

    Testing::TestWorld tw{};
    Star* stars[5] = {};
    StarRating* rating = nullptr;
};

// An animated rise lights one star at a time. It starts from 0.2, which is one full star, and goes
// to 0.5, which is two and a half, so star 1 fills, star 2 ends half lit and star 3 is not
// touched.
TEST_F(Stars, ARiseFillsStarByStarAndStopsAtTheFirstEmptyOne) {
    rating->SetRating(0.2f, false);
    EXPECT_EQ(At(0), Fill::Full);
    rating->SetRating(0.5f, true);
    tw.Step();
    EXPECT_EQ(At(1), Fill::None) << "each star waits for the pulse before it";
    // Longer than one 0.2 s pulse, so star 1 has had its turn by now.
    tw.StepSeconds(0.25);
    EXPECT_EQ(At(1), Fill::Full);
    tw.StepSeconds(0.5);
    EXPECT_EQ(At(2), Fill::Half);
    EXPECT_EQ(At(3), Fill::None);
    EXPECT_FLOAT_EQ(rating->Rating(), 0.5f);
    rating->SetRating(3.0f, false);
    EXPECT_FLOAT_EQ(rating->Rating(), 1.0f) << "kept within 0..1";
}

// A fall clears the row from star 0 upwards, so a rise that interrupts it finds high stars still
// lit. If the new run simply stopped at its first empty star, as a plain rise may, those would
// stay on above a rating of one star. The last loop checks that each of them was put out.
TEST_F(Stars, AFallCutShortByARiseLeavesNoHigherStarLit) {
    rating->SetRating(1.0f, false);
    rating->SetRating(0.0f, true);
    tw.Step(2);
    EXPECT_EQ(At(0), Fill::None);
    EXPECT_EQ(At(4), Fill::Full) << "the fall is still on its way up the row";
    // 0.2 of five is one star, so only star 0 may be lit once this has settled.
    rating->SetRating(0.2f, true);
    tw.StepSeconds(0.6);
    EXPECT_EQ(At(0), Fill::Full);
    for (int i = 1; i < 5; ++i) EXPECT_EQ(At(i), Fill::None) << i;
}

// With animTime at zero, progress worked out as elapsed time over duration would be 0 / 0, and the
// NaN would end up in the transform. The scale must come back as initialScale instead. It is 2
// here and not 1, so that a restored scale can be told from a default one.
TEST_F(Stars, APulseWithNoTimeRestoresTheStarAtOnce) {
    stars[0]->animTime = 0.0f;
    stars[0]->GetTransform().SetLocalScale({2.0f, 2.0f, 1.0f});
    stars[0]->initialScale = {2.0f, 2.0f, 1.0f};
    stars[0]->SetStarFill(Fill::Full, true);
    tw.Step(2);
    const glm::vec3 scale = stars[0]->GetTransform().LocalScale();
    EXPECT_FALSE(std::isnan(scale.x));
    EXPECT_FLOAT_EQ(scale.x, 2.0f);
}

// The lock and the enabled state are kept apart. Switching the button off hides the lock picture
// but does not forget the lock, so switching it on again shows the picture and leaves the button
// unclickable.
TEST(JournalButton, SwitchingTheButtonOffKeepsItsLock) {
    Testing::TestWorld tw;
    Engine::Node* node = tw.World().CreateNode("Journal");
    auto* button = node->AddComponent<Engine::Button>();
    Engine::Node* lock = node->AddChild("Lock");
    auto* journal = node->AddComponentWith<Vornel::Lab::Papers::JournalUI>([&](Vornel::Lab::Papers::JournalUI& j) {
        j.journalButton = button;
        j.lockIndicator = lock;
    });
    journal->SetJournalLocked(true);
    EXPECT_FALSE(button->IsInteractable());
    EXPECT_TRUE(lock->IsActiveSelf());
    journal->SetButtonEnabled(false);
    EXPECT_TRUE(journal->IsLocked());
    EXPECT_FALSE(lock->IsActiveSelf());
    journal->SetButtonEnabled(true);
    EXPECT_TRUE(lock->IsActiveSelf());
    EXPECT_FALSE(button->IsInteractable());
}

// The colours are spread evenly over the fill from 0 to 1: with three of them, the middle one sits
// at 0.5. The second half runs the component on an Image and checks when it paints.
TEST(GaugeColour, TheFillPicksItsPlaceAlongTheColours) {
    const std::vector<Engine::Color> colours{{1, 0, 0, 1}, {0, 1, 0, 1}, {0, 0, 1, 1}};
    using Vornel::UI::ColorLerpImage;
    EXPECT_EQ(ColorLerpImage::LerpColor(colours, 0.0f), colours[0]);
    EXPECT_EQ(ColorLerpImage::LerpColor(colours, 0.5f), colours[1]);
    EXPECT_EQ(ColorLerpImage::LerpColor(colours, 1.0f), colours[2]);
    // 0.25 over the two gaps between three colours is 0.5 of the first gap, halfway from red to
    // green.
    const Engine::Color quarter = ColorLerpImage::LerpColor(colours, 0.25f);
    EXPECT_FLOAT_EQ(quarter.r, 0.5f);
    EXPECT_FLOAT_EQ(quarter.g, 0.5f);

    Testing::ConsoleCapture console;
    Testing::TestWorld tw;
    Engine::Node* node = tw.World().CreateNode("Gauge");
    auto* image = node->AddComponent<Engine::Image>();
    auto* gauge = node->AddComponentWith<ColorLerpImage>([&](ColorLerpImage& g) { g.colors = colours; });
    image->fillAmount = 1.0f;
    tw.Step();
    EXPECT_EQ(image->color, colours[2]);
    // White is not in the list, so it serves as a marker: if the gauge painted again on the next
    // step, it would be overwritten.
    image->color = Engine::Color::White();
    tw.Step();
    EXPECT_EQ(image->color, Engine::Color::White()) << "an unchanged fill does not repaint";
    // Two different fills, both unlike the last one, so neither can be skipped as unchanged. With
    // no colours to pick from, the image keeps its colour and the message comes once, not per
    // call.
    gauge->colors.clear();
    gauge->FillAmount(0.3f);
    gauge->FillAmount(0.4f);
    EXPECT_EQ(image->color, Engine::Color::White());
    EXPECT_EQ(console.Count("has no colours"), 1u);
}

// A 4 x 4 picture whose left half is clear and right half solid, on a 40 x 40 image.
class HitMask : public ::testing::Test {
protected:
    // Columns 0 and 1 of the picture stay clear, 2 and 3 become solid. Stretched over 40 units,
    // each pixel covers 10.
    void SetUp() override {
        Engine::PixelImage pixels(4, 4, Engine::Color::Clear());
        for (int y = 0; y < 4; ++y)
            for (int x = 2; x < 4; ++x) pixels.SetPixel(x, y, Engine::Color::White());
        texture = std::make_unique<Engine::Texture>(std::move(pixels));
        Engine::Node* canvasNode = tw.World().CreateNode("Canvas");
        Engine::RectTransform::Of(*canvasNode);
        canvasNode->AddComponent<Engine::Canvas>();
        Engine::Node* node = canvasNode->AddChild("Masked");
        Engine::RectTransform::Of(*node).Set({0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, 0.0f}, {0.0f, 0.0f}, {40.0f, 40.0f});
        image = node->AddComponent<Engine::Image>();
        image->sprite = Engine::Sprite::Create(texture.get());
        mask = node->AddComponent<Vornel::UI::RaycastMask>();
        tw.Step();
    }
    // Declared before the world, so it is destroyed after it: the sprite is made from a plain
    // pointer to this texture.
    std::unique_ptr<Engine::Texture> texture;
    Testing::TestWorld tw{};
    Engine::Image* image = nullptr;
    Vornel::UI::RaycastMask* mask = nullptr;
};

TEST_F(HitMask, ThePixelUnderThePointDecidesAndTheBordersMapOneToOne) {
    int x = 0, y = 0;
    mask->sprite = image->GetSprite();
    // 5 / 10 falls in column 0 and 35 / 10 in column 3, one on the clear side and one on the solid
    // side.
    ASSERT_TRUE(mask->TexturePixel({5.0f, 5.0f}, x, y));
    EXPECT_EQ(x, 0);
    ASSERT_TRUE(mask->TexturePixel({35.0f, 5.0f}, x, y));
    EXPECT_EQ(x, 3);
    EXPECT_EQ(texture->GetPixel(0, 0).a, 0.0f);
    EXPECT_GT(texture->GetPixel(3, 0).a, 0.0f);

    // Sliced with one-pixel borders: a point in the left border is that border's pixel.
    image->sprite->SetBorder({1.0f, 1.0f, 1.0f, 1.0f});
    image->type = Engine::Image::Type::Sliced;
    ASSERT_TRUE(mask->TexturePixel({0.5f, 20.0f}, x, y));
    EXPECT_EQ(x, 0);
    ASSERT_TRUE(mask->TexturePixel({39.5f, 20.0f}, x, y));
    EXPECT_EQ(x, 3);
    // Borders wider than the image leave no middle to map: the whole rectangle counts.
    image->sprite->SetBorder({30.0f, 1.0f, 30.0f, 1.0f});
    // The side borders ask for 30 + 30 = 60 units of a 40 unit width, so no pixel can be named and
    // the call returns false.
    EXPECT_FALSE(mask->TexturePixel({20.0f, 20.0f}, x, y));
}

// A missing sprite must not make the image unclickable. Hit tests can come in great numbers, so
// two queries may give only one message.
TEST_F(HitMask, WithoutASpriteTheWholeRectangleCountsAndItIsSaidOnce) {
    Testing::ConsoleCapture console;
    image->sprite = nullptr;
    EXPECT_TRUE(mask->IsRaycastLocationValid({0.0f, 0.0f}));
    EXPECT_TRUE(mask->IsRaycastLocationValid({1.0f, 1.0f}));
    EXPECT_EQ(console.Count("RaycastMask"), 1u);
}

// Active children go to the left and right arcs in turn, and each arc is centred on its side with
// fOffsetAngle between neighbours. Child 2 is inactive and takes no place, so child 3 is third in
// line and goes left.
TEST(TwoArcs, ActiveChildrenFanOutAndInactiveOnesAreLeftOut) {
    Testing::TestWorld tw;
    Engine::Node* canvasNode = tw.World().CreateNode("Canvas");
    Engine::RectTransform::Of(*canvasNode);
    canvasNode->AddComponent<Engine::Canvas>();
    Engine::Node* fan = canvasNode->AddChild("Fan");
    Engine::RectTransform::Of(*fan);
    std::vector<Engine::Node*> children;
    for (int i = 0; i < 5; ++i) {
        children.push_back(fan->AddChild("Child" + std::to_string(i)));
        Engine::RectTransform::Of(*children.back());
    }
    children[2]->SetActive(false);
    auto* layout = fan->AddComponentWith<RadialLayout>([](RadialLayout& l) {
        l.fDistance = 100.0f;
        l.fOffsetAngle = 30.0f;
    });
    layout->CalculateRadial();
    // atan2 answers within -180 to 180, which is why 195 degrees is expected as -165.
    auto angleOf = [](Engine::Node* n) {
        const glm::vec3 p = n->GetTransform().LocalPosition();
        return std::atan2(p.y, p.x) * 180.0f / 3.14159265f;
    };
    // Four active: the left arc at 165 and 195 (-165), the right at -15 and 15.
    EXPECT_NEAR(angleOf(children[0]), 165.0f, 0.01f);
    EXPECT_NEAR(angleOf(children[1]), -15.0f, 0.01f);
    EXPECT_NEAR(angleOf(children[3]), -165.0f, 0.01f);
    EXPECT_NEAR(angleOf(children[4]), 15.0f, 0.01f);
    EXPECT_NEAR(glm::length(children[0]->GetTransform().LocalPosition()), 100.0f, 0.01f);
}

}  // namespace
