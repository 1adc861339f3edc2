// The energy bar over a member: it shows once enough change has gathered, stays a while and goes,
// and stays on at energy 0.
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Slider.h"
#include "staff/ui/StaffEnergySlider.h"
#include "support/TestWorld.h"

namespace {

using Vornel::Staff::StaffEnergySlider;

// Puts the bar on a node of its own with just the slider and canvas group it drives, so a test
// feeds it energy changes directly and reads the result from the group's alpha.
class EnergyBarTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Node* node = tw.World().CreateNode("EnergyBar");
        group = node->AddComponent<Engine::CanvasGroup>();
        auto* slider = node->AddComponent<Engine::Slider>();
        bar = node->AddComponentWith<StaffEnergySlider>([&](StaffEnergySlider& b) {
            b.slider = slider;
            b.canvasGroup = group;
        });
        tw.Step();
    }

    Testing::TestWorld tw{};
    Engine::CanvasGroup* group = nullptr;
    StaffEnergySlider* bar = nullptr;
};

TEST_F(EnergyBarTest, ItShowsOnceMoreThanAGatheredTwentiethHasChangedThenFades) {
    EXPECT_FLOAT_EQ(group->alpha, 0.0f);
    // Changes add up between calls. The first leaves the total at exactly 0.05, and the next two
    // of 0.03 bring it to 0.11, which is over the limit.
    bar->SetNumber(0.95f, -0.05f, false, {});
    tw.Step(5);
    EXPECT_FALSE(bar->isShowingSlider) << "exactly 0.05 is not enough";
    bar->SetNumber(0.93f, -0.03f, false, {});
    bar->SetNumber(0.90f, -0.03f, false, {});
    EXPECT_TRUE(bar->isShowingSlider);
    tw.StepSeconds(1.3);
    EXPECT_GT(group->alpha, 0.9f);
    tw.StepSeconds(5.0 + 1.3);
    EXPECT_FALSE(bar->isShowingSlider);
    EXPECT_LT(group->alpha, 0.05f);
}

TEST_F(EnergyBarTest, AtZeroItStaysOnAndStartsNoCycle) {
    bar->SetNumber(0.0f, -0.5f, false, {});
    EXPECT_FLOAT_EQ(group->alpha, 1.0f);
    EXPECT_TRUE(bar->isForcingBarOn);
    EXPECT_FALSE(bar->isShowingSlider);
    bar->SetNumber(0.0f, -0.2f, false, {});
    // Eight seconds is longer than the 1.3 + 5 + 1.3 stepped through in the test above, so a bar
    // on the normal cycle would have faded by now.
    tw.StepSeconds(8.0);
    EXPECT_FLOAT_EQ(group->alpha, 1.0f);
}

}  // namespace
