/*
 * Checks what happens when a player feeds, freezes, cleans or differentiates the displayed dish,
 * and which message appears when the dish does not qualify. A test puts main into a given state,
 * triggers the action by a drop or a button press, and reads the popup that results. Confirm then
 * answers that popup, which either closes a refusal or lets a pending question go ahead. Refusals
 * are checked for side effects too: cells, feed and stock must be as they were. The
 * differentiation tests add the pickers and the station that the action hands over to.
 */
#include <gtest/gtest.h>

#include "ActionFixture.h"
#include "lab/farm/actions/CleanDishUI.h"
#include "lab/farm/actions/DifferentateDishUI.h"
#include "lab/farm/actions/FeedDishUI.h"
#include "lab/farm/actions/FreezeDishUI.h"
#include "lab/stations/DifferentiationStation.h"
#include "gameui/menus/MenuTemplates.h"

namespace {

using FarmActionTests::ActionFixture;
using FarmTests::BaseCellDataEnum;
using Vornel::Farm::CleanDishUI;
using Vornel::Farm::FeedDishUI;
using Vornel::Farm::FreezeDishUI;

class DishActionsTest : public ActionFixture {};

TEST_F(DishActionsTest, FeedingGivesAPortionOfTheStockAndRefusesWhatItCannotFeed) {
    auto* feed = MakeAction<FeedDishUI>();
    feed->dishFeedQuantity = Engine::Assets::Create<Qev::Variables::FloatVariable>("Portion");
    feed->dishFeedQuantity->Value(10.0f);
    Stock()->Value(25.0f);
    feed->OnDroppedOverDish();
    // Main starts with 30 feed and takes one portion of 10, and the stock pays the same amount: 25
    // - 10 = 15.
    EXPECT_FLOAT_EQ(main->dishFeedQuantity, 40.0f);
    EXPECT_FLOAT_EQ(Stock()->Value(), 15.0f);
    EXPECT_EQ(Popup(), "");

    struct Case {
        const char* what;
        int alive;
        BaseCellDataEnum type;
        float stock;
        const char* popup;
    };
    // The last row fails on two counts, a full dish and an empty stock, and expects the message
    // about the full dish. It fixes the order of the checks: fullness is reported before missing
    // medium.
    for (const Case c : {Case{"empty", 0, BaseCellDataEnum::CELL_NULL, 25.0f, "YOU CAN'T FEED AN EMPTY DISH"},
                         Case{"differentiating", 40, BaseCellDataEnum::CELL_Unknown, 25.0f,
                              "YOU CAN'T FEED CELLS WHILST THEY ARE BEING DIFFERENTIATED."},
                         Case{"no medium", 40, BaseCellDataEnum::CELL_Stem, 0.0f,
                              "YOU DON'T HAVE ENOUGH MEDIUM, TRY MAKING SOME AT THE MEDIUM STATION."},
                         Case{"full", 40, BaseCellDataEnum::CELL_Stem, 25.0f, "THIS DISH IS FULL, IT CAN'T TAKE ANY MORE MEDIUM."},
                         Case{"full, no medium", 40, BaseCellDataEnum::CELL_Stem, 0.0f,
                              "THIS DISH IS FULL, IT CAN'T TAKE ANY MORE MEDIUM."}}) {
        SCOPED_TRACE(c.what);
        main->ClearDish();
        if (c.alive > 0) main->AddCells(c.alive, 0, Type(c.type));
        // Whether the dish is filled up is read from the row's name, so renaming a row that starts
        // with "full" changes its setup.
        const bool full = std::string(c.what).starts_with("full");
        if (full) ASSERT_TRUE(main->FeedCells(static_cast<float>(main->Capacity()), true));
        // The stock is set after the filling above, so the row starts from exactly the stock it
        // names whatever the filling did to it.
        Stock()->Value(c.stock);
        const float feedBefore = main->dishFeedQuantity;
        feed->OnDroppedOverDish();
        EXPECT_EQ(Popup(), c.popup);
        EXPECT_FLOAT_EQ(main->dishFeedQuantity, feedBefore);
        EXPECT_FLOAT_EQ(Stock()->Value(), c.stock) << "nothing is taken";
        // Closes the refusal, so that the next row reads its own popup and not this one.
        Confirm();
    }
}

TEST_F(DishActionsTest, FreezingStoresTheLiveCellsAndEmptiesTheDishOnceConfirmed) {
    auto* freeze = MakeAction<FreezeDishUI>();
    freeze->OnDroppedOverDish();
    EXPECT_EQ(Popup(), FreezeDishUI::QUESTION);
    EXPECT_EQ(main->AliveCells(), 40) << "nothing happens before the answer";
    // The popup is a question this time, so this presses its yes, and the freezing runs only now.
    Confirm();
    EXPECT_EQ(freezer->GetNumberOfCells(stem), 40) << "the dead cells are not kept";
    // The 10 dead cells are gone as well: they are discarded with the freezing, not left behind in
    // the dish.
    EXPECT_TRUE(main->isDishCleaned());
}

TEST_F(DishActionsTest, FreezingRefusesWhatCannotBeFrozen) {
    auto* freeze = MakeAction<FreezeDishUI>();
    struct Case {
        const char* what;
        int alive, dead;
        BaseCellDataEnum type;
        const char* popup;
    };
    for (const Case c : {Case{"empty", 0, 0, BaseCellDataEnum::CELL_NULL, "YOU CAN'T FREEZE AN EMPTY DISH."},
                         Case{"differentiating", 30, 0, BaseCellDataEnum::CELL_Unknown,
                              "YOU CAN'T FREEZE A DISH WHILST IT IS DIFFERENTIATING."},
                         Case{"dead only", 0, 12, BaseCellDataEnum::CELL_Stem, "YOU CAN'T FREEZE DEAD CELLS."}}) {
        SCOPED_TRACE(c.what);
        main->ClearDish();
        // The empty row skips AddCells altogether and leaves the dish as ClearDish made it.
        if (c.alive + c.dead > 0) main->AddCells(c.alive, c.dead, Type(c.type));
        freeze->OnDroppedOverDish();
        EXPECT_EQ(Popup(), c.popup);
        Confirm();
        // The expected totals are 0, 30 and 12. Confirm has run by this point, so answering a
        // refusal must not start the freezing either.
        EXPECT_EQ(main->TotalNumberOfCells(), c.alive + c.dead) << "the dish keeps its cells";
    }
}

// The cells must not vanish when the freezer does not take them.
TEST_F(DishActionsTest, ADishTheFreezerWillNotTakeKeepsItsCells) {
    auto* freeze = MakeAction<FreezeDishUI>();
    freeze->OnDroppedOverDish();
    // The freezer goes away while the question is still open, which is after the checks made at
    // the drop. The dish may therefore be emptied only when the storing has succeeded, not as soon
    // as the player says yes.
    world.World().Destroy(&freezer->GetNode());
    world.Step();
    Confirm();
    EXPECT_EQ(main->AliveCells(), 40);
    EXPECT_EQ(main->DeadCells(), 10);
    EXPECT_EQ(Warned("Unable to freeze cells"), 1u);
}

TEST_F(DishActionsTest, CleaningEmptiesTheDishButNotWhileItIsDifferentiating) {
    Engine::Node* node = world.World().CreateNode("Clean");
    auto* button = node->AddComponent<Engine::Button>();
    // Cleaning is started by the button on the same node rather than by a drop. The step below
    // lets the component start before the button is pressed.
    node->AddComponentWith<CleanDishUI>([&](CleanDishUI& c) { c.farmManager = farm; });
    world.Step();
    // Only the type changes. The 40 live and 10 dead cells stay in the dish, which is why 50 are
    // expected after the refusal.
    main->CurrentCellType(Type(BaseCellDataEnum::CELL_Unknown));
    button->Press();
    EXPECT_EQ(Popup(), CleanDishUI::DIFFERENTIATING);
    EXPECT_EQ(main->TotalNumberOfCells(), 50);
    Confirm();
    main->CurrentCellType(stem);
    button->Press();
    EXPECT_TRUE(main->isDishCleaned()) << "live and dead alike, without a question";
    EXPECT_EQ(Popup(), "");
    // Cleaning throws the cells away; none of the live ones reach the freezer.
    EXPECT_EQ(freezer->GetNumberOfCells(stem), 0);
}

// Sets up the route from the drop through the cell picker and the staff picker to the station. The
// base setup has to run first, because it creates the canvas whose Menus node the two pickers are
// placed under.
class Differentiate : public ActionFixture {
protected:
    void SetUp() override {
        ActionFixture::SetUp();
        Engine::Node* menus = world.World().Find("GameUICanvas/Menus");
        cells = world.World().Instantiate(Vornel::UI::MenuTemplates::kCellSelectUI, menus)->GetComponent<Vornel::UI::CellSelectUI>();
        staff = world.World().Instantiate(Vornel::UI::MenuTemplates::kStaffSelectUI, menus)->GetComponent<Vornel::UI::StaffSelectUI>();
        fill = Engine::Assets::Create<Qev::Variables::FloatVariable>("FillRequirement");
        // The station keeps a pointer to this variable, so a test can change the requirement later
        // through fill without building a new station.
        fill->Value(0.5f);
        auto* optimal = Engine::Assets::Create<Qev::Variables::IntVariable>("OptimalCells");
        optimal->Value(80);
        station = world.World().CreateNode("Station")->AddComponentWith<Vornel::Lab::Station::DifferentiationStation>(
            [&](Vornel::Lab::Station::DifferentiationStation& d) {
                d.stemCellType = stem;
                d.cultureDishFillRequirement = fill;
                d.optimalCellNumber = optimal;
            });
        action = MakeAction<DifferentateDishUI>();
        action->cellSelectUI = cells;
        action->staffSelectUI = staff;
        action->differentiationStation = station;
        // The references are all in place before this step, in which the new components start.
        world.Step();
    }

    Vornel::UI::CellSelectUI* cells = nullptr;
    Vornel::UI::StaffSelectUI* staff = nullptr;
    Vornel::Lab::Station::DifferentiationStation* station = nullptr;
    Qev::Variables::FloatVariable* fill = nullptr;
    DifferentateDishUI* action = nullptr;
};

// The station answers for what it takes: its fill requirement, and a tuning it refuses (which
// would start nothing after both pickers) stops the player at the drop.
TEST_F(Differentiate, OnlyAFullEnoughStemDishIsTaken) {
    struct Case {
        const char* what;
        BaseCellDataEnum type;
        int alive;
        float requirement;
        const char* popup;
    };
    // Each row fails for one reason. 40 live cells fall short of one half and 30 fall short of a
    // third, where 0.333 is shown as the whole number 33. The 90 liver cells would be plenty but
    // have the wrong type. The last dish holds 100 stem cells, so the requirement of 1.0 is itself
    // what the station turns down.
    for (const Case c : {Case{"half full needed", BaseCellDataEnum::CELL_Stem, 40, 0.5f,
                              "Your dish must be at least 50% filled with alive cells to perform differentiation."},
                         Case{"a third", BaseCellDataEnum::CELL_Stem, 30, 0.333f,
                              "Your dish must be at least 33% filled with alive cells to perform differentiation."},
                         Case{"not stem", BaseCellDataEnum::CELL_Liver, 90, 0.5f,
                              "Differentiation can only be performed on stem cells."},
                         Case{"a refused tuning", BaseCellDataEnum::CELL_Stem, 100, 1.0f,
                              "The differentiation station can't take a dish at the moment."}}) {
        SCOPED_TRACE(c.what);
        main->ClearDish();
        main->AddCells(c.alive, 0, Type(c.type));
        fill->Value(c.requirement);
        action->OnDroppedOverDish();
        EXPECT_EQ(Popup(), c.popup);
        // The cell picker must stay closed, so that the player does not choose a type for a dish
        // that will be refused.
        EXPECT_FALSE(cells->GetNode().IsActiveSelf());
        Confirm();
    }
}

TEST_F(Differentiate, AStemDishAsksForATypeThenForWhoDoesIt) {
    main->ClearDish();
    // 60 live cells are above the requirement of one half set in SetUp, so neither the type nor
    // the fill stops this drop.
    main->AddCells(60, 0, stem);
    action->OnDroppedOverDish();
    EXPECT_EQ(Popup(), "");
    ASSERT_TRUE(cells->GetNode().IsActiveSelf()) << "without a dish screen the type is asked for at once";
    cells->cellSelections[1]->CellTypeButton()->Press();
    // The buttons and the types are parallel lists: the button at index 1 selects the type at
    // index 1.
    EXPECT_EQ(action->selectedCellType.Get(), cells->cellTypes[1].Get());
    EXPECT_TRUE(staff->GetNode().IsActiveSelf()) << "then who will do it";
    staff->StaffPicked(nullptr);
    // The staff picker needs a moment to close after the pick, so time passes before it is
    // checked.
    world.StepSeconds(0.5);
    EXPECT_FALSE(staff->GetNode().IsActiveSelf());
    EXPECT_EQ(main->AliveCells(), 60) << "the station does the rest";
}

}  // namespace
