// The culture-dish screen in the lab scene, played by injected touches as a player would.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/input/Input.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "engine/ui/EventSystem.h"
#include "lab/clock/DaySimulator.h"
#include "lab/farm/BaseCellData.h"
#include "lab/farm/FarmManager.h"
#include "lab/farm/actions/SplitDishUI.h"
#include "lab/farm/ui/CultureDishScreen.h"
#include "lab/farm/ui/CultureDishSwapManager.h"
#include "lab/farm/ui/SideCultureDishUI.h"
#include "lab/variables/SharedVariablesManager.h"
#include "gameui/VornelPopupManager.h"
#include "gameui/drag/DishActionUI.h"
#include "shell/scenes/SceneNames.h"
#include "support/ConsoleCapture.h"
#include "support/LabOpening.h"
#include "support/ReportCapture.h"
#include "support/TestWorld.h"

namespace {

using Vornel::DaySimulator;
using Vornel::Farm::BaseCellData;
using Vornel::Farm::BaseCellDataEnum;
using Vornel::Farm::CultureDish;
using Vornel::Farm::CultureDishScreen;
using Vornel::Farm::CultureDishSwapManager;
using Vornel::Farm::FarmManager;

// Runs the whole lab scene for each test, with a renderer that draws nothing. The farm and screen
// pointers belong to the loaded scene, so they must be fetched again after every load, which
// StartLab does.
class DishScreen : public ::testing::Test {
protected:
    void SetUp() override { StartLab(); }

    // With zero frames the scene is left exactly as loaded: no tick runs, and the welcome story
    // and its extra second are skipped.
    void StartLab(int frames = 2) {
        Engine::RenderSystem::Of(tw.World()).SetRenderer(std::make_unique<Engine::NullRenderer>(glm::ivec2{1080, 1920}));
        // The same size as the renderer's, and the one Window counts on when it takes (540, 960)
        // as the centre.
        Engine::Screen::SetSize(1080, 1920);
        tw.UseInput();
        ASSERT_TRUE(tw.World().LoadScene(Vornel::SceneNames::kLab));
        tw.Step(frames);
        // A fresh lab opens with the welcome story; a reloaded one has had it.
        if (frames > 0) {
            Testing::PassTheOpening();
            tw.StepSeconds(1.0);
        }
        ASSERT_TRUE(FarmManager::Exist() && CultureDishSwapManager::Exist());
        farm = FarmManager::instance.Get();
        screen = CultureDishSwapManager::instance.Get();
    }

    void Open() {
        screen->OpenCultureUI();
        tw.StepSeconds(0.6);
    }
    // Screen points of the reference layout, as the window gets them.
    static glm::vec2 Window(glm::vec2 fromCentre) { return Engine::Input::ToWindowPoint(fromCentre + glm::vec2(540.0f, 960.0f)); }
    // A node's position already includes the centre, so unlike the overload above nothing is added
    // to it.
    static glm::vec2 Window(const Engine::Node& node) { return Engine::Input::ToWindowPoint(glm::vec2(node.GetTransform().Position())); }
    // Counted from the screen's centre, so it has to pass through the first Window overload before
    // it is touched.
    static glm::vec2 Dish() { return {CultureDishScreen::kDishX, CultureDishScreen::kDishY}; }
    CultureDish* Main() const { return farm->CultureDishes()[0].Get(); }
    void StepToEndOfDay() {
        bool ended = false;
        Engine::Subscription s = DaySimulator::instance->onEndOfDay.Add([&] { ended = true; });
        // The limit makes a day that never ends fail at the assert below instead of hanging the
        // run.
        for (int frame = 0; !ended && frame < 18000 + 100; ++frame) tw.Step();
        ASSERT_TRUE(ended);
        tw.Step(10);
    }

    Testing::ConsoleCapture console{};
    Testing::ReportCapture reports{};
    Testing::TestWorld tw{};
    FarmManager* farm = nullptr;
    CultureDishSwapManager* screen = nullptr;
};

// The road of feeding a dish, through to the day's save and a fresh start of the app.
TEST_F(DishScreen, FeedByDragThenADaySavedAndReloadedKeepsTheSameDish) {
    Open();
    ASSERT_TRUE(screen->isOpen());
    auto* stock = Vornel::SharedVariablesManager::instance->Get("FEED_COUNT");
    // Both amounts are read before the drag, since the checks after it only compare directions:
    // feed up, stock down.
    const float stockBefore = stock->Value();
    const float feedBefore = Main()->dishFeedQuantity;
    tw.Drag(Window(screen->feedButton->GetNode()), Window(Dish()), 12);
    tw.StepSeconds(1.5);
    EXPECT_GT(Main()->dishFeedQuantity, feedBefore) << "the dish took its portion";
    EXPECT_LT(stock->Value(), stockBefore);
    EXPECT_FALSE(Vornel::UI::VornelPopupManager::instance->areYouSure->GetNode().IsActiveSelf()) << "without a refusal";

    // A day in a tenth of the frames.
    DaySimulator::instance->timeModifer = 10.0f;
    StepToEndOfDay();
    // Copied into plain values, because the restart below replaces the lab they are read from.
    const int alive = Main()->AliveCells(), dead = Main()->DeadCells();
    const float feed = Main()->dishFeedQuantity;
    const BaseCellDataEnum type = Main()->dishCellType;
    EXPECT_GT(alive, 20) << "the fed cells grew over the day";

    tw.Restart();
    // As it loads, before the next day's first tick.
    StartLab(0);
    EXPECT_EQ(Main()->AliveCells(), alive);
    EXPECT_EQ(Main()->DeadCells(), dead);
    // The comparison allows only a few units in the last place, so the feed must come through the
    // save with practically its full float precision, and not one tick of eating may come between.
    EXPECT_FLOAT_EQ(Main()->dishFeedQuantity, feed);
    EXPECT_EQ(Main()->dishCellType, type);
    for (const auto& entry : reports.entries)
        if (entry.severity >= Engine::Severity::Warning) ADD_FAILURE() << "engine report: " << entry.text;
}

TEST_F(DishScreen, ASideDishFliesIntoTheMainSlotAndASecondTapWaits) {
    farm->UnlockNewDish();
    // The first dish is the one on show, so side slot 0 belongs to dish 1.
    CultureDish* side = farm->CultureDishes()[1].Get();
    ASSERT_TRUE(side->AddCells(12, 0, BaseCellData::GetByEnum(BaseCellDataEnum::CELL_Liver)));
    Open();
    Vornel::Farm::SideCultureDishUI* slot = farm->sideCultureDishsUI[0].Get();
    // Taken before the tap, because the slot's picture flies off; the same point later proves that
    // it came back.
    const glm::vec2 slotAt = Window(slot->GetNode());
    tw.Tap(slotAt);
    EXPECT_FALSE(screen->canSwap);
    // Sent while the first flight is still under way. Had it swapped as well, the side dish would
    // not be the one on show at the end.
    tw.Tap(slotAt);
    tw.StepSeconds(2.0);
    EXPECT_TRUE(screen->canSwap);
    EXPECT_EQ(farm->displayCultureDish.Get(), side);
    // A swap changes which dish is displayed, not the order of the farm's list, so Main() is still
    // the dish shown at the start.
    EXPECT_EQ(slot->cultureDish.Get(), Main()) << "the slot took the dish shown before";
    EXPECT_EQ(glm::vec2(slot->GetNode().GetTransform().Position()), glm::vec2(Engine::Input::ToScreenPoint(slotAt)))
        << "and both pictures are back in their places";
    EXPECT_EQ(farm->mainDishStats.cellTypeText, "Liver");
}

// Drawn by a finger across the whole dish, the line moves the cut-off share to the empty dish.
TEST_F(DishScreen, SplitByDrawingALineAcrossTheDish) {
    screen->UnlockSplitting(true);
    farm->UnlockNewDish();
    // Emptied first so that the dish holds exactly 40 cells, the sum checked after the split.
    ASSERT_TRUE(Main()->ClearDish());
    ASSERT_TRUE(Main()->AddCells(40, 0, BaseCellData::GetByEnum(BaseCellDataEnum::CELL_Stem)));
    ASSERT_TRUE(Main()->SetFeedLevel_Percentage(0.5f, true));
    Open();
    // Dropping the tool on the dish only starts the split: the panel slides out and the day pauses
    // until a line has been drawn.
    tw.Drag(Window(screen->splitButton->GetNode()), Window(Dish()), 12);
    tw.StepSeconds(1.5);
    EXPECT_TRUE(screen->uIAnimatedOut);
    EXPECT_TRUE(DaySimulator::instance->IsPaused());
    const float r = CultureDishScreen::kDishRadius;
    // The stroke starts and ends 40 units outside the rim, so it crosses the whole dish. It runs
    // 30 units off the centre, which makes the smaller part less than half of the 40 cells, here
    // 11 to 19.
    tw.Drag(Window(Dish() + glm::vec2(-r - 40.0f, 30.0f)), Window(Dish() + glm::vec2(r + 40.0f, 30.0f)), 20);
    auto& popup = *Vornel::UI::VornelPopupManager::instance->areYouSure;
    // Waits for the popup itself rather than a set time, and gives up after 300 frames.
    for (int frame = 0; frame < 300 && !popup.GetNode().IsActiveSelf(); ++frame) tw.Step();
    CultureDish* side = farm->CultureDishes()[1].Get();
    EXPECT_GT(side->AliveCells(), 10);
    EXPECT_LT(side->AliveCells(), 20) << "just under half: the line ran just off the centre";
    // No cell may be lost or doubled by the cut: what left one dish is in the other.
    EXPECT_EQ(Main()->TotalNumberOfCells() + side->TotalNumberOfCells(), 40);
    EXPECT_EQ(popup.poptext->text, "Moved " + std::to_string(side->TotalNumberOfCells()) + " cells to a new dish");
    tw.StepSeconds(1.0);
    EXPECT_FALSE(screen->uIAnimatedOut);
    EXPECT_FALSE(DaySimulator::instance->IsPaused());
}

TEST_F(DishScreen, TheBackButtonCancelsASplitAndThenClosesTheScreen) {
    screen->UnlockSplitting(true);
    farm->UnlockNewDish();
    Open();
    int closed = 0;
    // Counts over both taps, so the final 1 also shows that cancelling the split did not report
    // the dish as closed.
    auto heard = screen->onDishClosed.Add([&] { ++closed; });
    tw.Drag(Window(screen->splitButton->GetNode()), Window(Dish()), 12);
    tw.StepSeconds(1.5);
    ASSERT_TRUE(screen->uIAnimatedOut);
    const glm::vec2 back = Window({CultureDishScreen::kBackX, CultureDishScreen::kHeaderY});
    // The split is still waiting for its line, so this tap ends only that: the panel returns, the
    // day runs on and the screen stays open.
    tw.Tap(back);
    tw.StepSeconds(1.0);
    EXPECT_FALSE(screen->uIAnimatedOut);
    EXPECT_TRUE(screen->isOpen());
    EXPECT_FALSE(DaySimulator::instance->IsPaused());
    // The same point again, now with no split under way, closes the screen.
    tw.Tap(back);
    tw.StepSeconds(1.0);
    EXPECT_FALSE(screen->isOpen());
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(screen->mainCultureDishUI->IsActiveSelf());
}

}  // namespace
