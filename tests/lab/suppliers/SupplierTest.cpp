// Buying stem cells from a supplier: what a delivery brings, what it costs, and the purchases that
// cannot go through and so change nothing.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/Random.h"
#include "engine/data/Assets.h"
#include "lab/actions/GeneratedAction.h"
#include "lab/farm/CultureDish.h"
#include "lab/suppliers/SupplierManager.h"
#include "lab/suppliers/SupplierOptionUI.h"
#include "support/MiniLab.h"
#include "support/RecordingAnalytics.h"
#include "support/TestWorld.h"

namespace {

using namespace Vornel::Lab::Suppliers;
using Vornel::Farm::BaseCellData;
using Vornel::Farm::BaseCellDataEnum;
using Vornel::Farm::CultureDish;

// Each test starts with an empty dish, a grant of 1000 and no cell happiness, and the shop is
// wired to that farm. The listener on the purchase action counts into actions, which lets a test
// tell a completed purchase from a refused one.
class Suppliers : public ::testing::Test {
protected:
    void SetUp() override {
        lab.MakeFarm(0);
        lab.grant->ForceSetValue(1000.0f);
        lab.cellHappiness->ForceSetValue(0.0f);
        bought = Engine::Assets::Create<Vornel::GeneratedAction>("GA_BUY_TEST");
        shop = tw.World().CreateNode("Suppliers")->AddComponentWith<SupplierManager>([&](SupplierManager& m) {
            m.doNotDestoryOnLoad = false;
            m.farmManager = lab.farm;
            m.stemCellType = BaseCellData::GetByEnum(BaseCellDataEnum::CELL_Stem);
            m.buyCell_ACTION = bought;
        });
        auto counting = Vornel::GeneratedAction::PlainListener("Count", [this] { ++actions; });
        bought->Add(counting);
    }
    // Equal low and high values pin the survival rate, so a test can expect exact cell counts; a
    // real range leaves the rate to the random draw.
    Supplier* Make(float cost, float low, float high) {
        auto* supplier = Engine::Assets::Create<Supplier>("SUP_Test");
        supplier->supplierName = "Test Cells";
        supplier->unitCost = cost;
        supplier->cellSurvivalRating = {low, high};
        return supplier;
    }
    // Needs a current dish upgrade, because it writes through that pointer.
    void Capacity(int cells) { lab.farm->currentCultureDishUpgrade->maxNumberOfCells = cells; }

    Testing::TestWorld tw{};
    Testing::MiniLab lab{tw};
    Vornel::GeneratedAction* bought = nullptr;
    SupplierManager* shop = nullptr;
    int actions = 0;
};

TEST_F(Suppliers, ADeliveryFillsHalfTheFirstCleanDishAliveBySurvival) {
    // The seed makes the draw repeatable, yet the checks accept the whole range: half of a
    // 100-cell dish is 50 cells, of which 50 * 0.8 = 40 up to 50 may live.
    Engine::Random::InitState(7);
    Supplier* supplier = Make(300.0f, 0.8f, 1.0f);
    ASSERT_TRUE(shop->PurchaseFromSupplier(supplier));
    CultureDish& dish = *lab.dish;
    EXPECT_EQ(dish.AliveCells() + dish.DeadCells(), 50);
    EXPECT_GE(dish.AliveCells(), 40);
    EXPECT_LE(dish.AliveCells(), 50);
    EXPECT_EQ(dish.CurrentCellType()->attachedEnum, BaseCellDataEnum::CELL_Stem);
    EXPECT_FLOAT_EQ(lab.grant->Value(), 700.0f);
    // The quality is the middle of the survival range, (0.8 + 1.0) / 2 = 0.9, and not the rate
    // that was drawn.
    EXPECT_FLOAT_EQ(lab.cellHappiness->Value(), 0.9f) << "a lab without cell happiness takes the supplier's quality";
    EXPECT_EQ(actions, 1);
}

TEST_F(Suppliers, HalvingRoundingAndHappinessFollowTheirRules) {
    // Dead cells are what remains of the delivery after rounding, so the two counts always add up
    // to it: a capacity of 50 brings 25 cells, and 12 alive leave 13 dead.
    struct Case {
        int capacity;
        float survival;
        int alive;
        int dead;
    };
    // Half of an odd capacity is cut down; 12.5 alive rounds to the even 12.
    for (const Case& c : {Case{101, 1.0f, 50, 0}, Case{50, 0.5f, 12, 13}, Case{100, 0.0f, 0, 50}}) {
        SCOPED_TRACE(c.capacity);
        // A purchase needs a clean dish, so the previous case's cells have to go first.
        lab.dish->ClearDish();
        Capacity(c.capacity);
        ASSERT_TRUE(shop->PurchaseFromSupplier(Make(10.0f, c.survival, c.survival)));
        EXPECT_EQ(lab.dish->AliveCells(), c.alive);
        EXPECT_EQ(lab.dish->DeadCells(), c.dead);
    }
    EXPECT_FLOAT_EQ(SupplierManager::CellHappinessAfter(0.0f, 0.7f), 0.7f);
    // Happiness already present is averaged with the quality: (0.5 + 0.7) / 2 = 0.6. The next line
    // would average to 1.25 and is held at 1.
    EXPECT_FLOAT_EQ(SupplierManager::CellHappinessAfter(0.5f, 0.7f), 0.6f);
    EXPECT_FLOAT_EQ(SupplierManager::CellHappinessAfter(1.0f, 1.5f), 1.0f);
}

TEST_F(Suppliers, AGrantEqualToThePriceBuysAndLeavesNothing) {
    lab.grant->ForceSetValue(300.0f);
    // Asking charges nothing, as the purchase below still finds the full 300.
    EXPECT_TRUE(shop->CanPurchaseFromSupplier(Make(300.0f, 1.0f, 1.0f)));
    EXPECT_TRUE(shop->PurchaseFromSupplier(Make(300.0f, 1.0f, 1.0f)));
    EXPECT_FLOAT_EQ(lab.grant->Value(), 0.0f);
}

TEST_F(Suppliers, ASurvivalRangeOutsideZeroToOneNeverDeliversNegativeCells) {
    // Without a limit on the rate, 1.2 would make 60 of the 50 cells alive and -10 dead, and the
    // negative range further down would give negative living cells.
    ASSERT_TRUE(shop->PurchaseFromSupplier(Make(10.0f, 1.2f, 1.5f)));
    EXPECT_EQ(lab.dish->AliveCells(), 50);
    EXPECT_EQ(lab.dish->DeadCells(), 0);
    lab.dish->ClearDish();
    ASSERT_TRUE(shop->PurchaseFromSupplier(Make(10.0f, -0.5f, -0.2f)));
    EXPECT_EQ(lab.dish->AliveCells(), 0);
    EXPECT_EQ(lab.dish->DeadCells(), 50);
}

TEST_F(Suppliers, APurchaseThatCannotGoThroughWholeChangesNothing) {
    Testing::RecordingAnalytics analytics;
    Supplier* supplier = Make(300.0f, 0.6f, 0.8f);
    // Compares against the values from SetUp, so it can be used only while the grant is 1000 and
    // the dish empty. The later checks, with a grant of 299 or cells in the dish, are written out
    // for that reason.
    auto unchanged = [&](const char* why) {
        SCOPED_TRACE(why);
        EXPECT_FALSE(shop->PurchaseFromSupplier(supplier));
        EXPECT_EQ(lab.dish->TotalNumberOfCells(), 0);
        EXPECT_FLOAT_EQ(lab.grant->Value(), 1000.0f);
        EXPECT_FLOAT_EQ(lab.cellHappiness->Value(), 0.0f);
        EXPECT_EQ(actions, 0);
    };
    // The dish will not take the cells (here: no cell type to deliver): no charge, no happiness.
    shop->stemCellType = nullptr;
    unchanged("the dish refuses the cells");
    // The event checks run only if the recorder is ready; the checks on dish, grant and happiness
    // do not depend on it.
    if (analytics.Ready()) {
        const auto& sent = analytics.Designs();
        EXPECT_TRUE(std::any_of(sent.begin(), sent.end(),
                                [](const std::string& e) { return e.find("CELLS_PURCHASE_FAILURE") != std::string::npos; }));
        EXPECT_FALSE(std::any_of(sent.begin(), sent.end(),
                                 [](const std::string& e) { return e.find("CELLS_PURCHASED_SUCCESS") != std::string::npos; }));
    }
    shop->stemCellType = BaseCellData::GetByEnum(BaseCellDataEnum::CELL_Stem);
    Capacity(100);
    lab.farm->currentCultureDishUpgrade = nullptr;
    unchanged("no dish upgrade to hold the cells");
    // The upgrade was set to null above, so a new one must be in place before its capacity is
    // written.
    lab.farm->currentCultureDishUpgrade = Engine::Assets::Create<Vornel::Farm::CultureDishUpgrade>("DishUpgrade_Again");
    lab.farm->currentCultureDishUpgrade->maxNumberOfCells = 100;
    // One short of the price. Together with the test of an equal grant this fixes the limit at
    // exactly 300.
    lab.grant->ForceSetValue(299.0f);
    EXPECT_FALSE(shop->CanPurchaseFromSupplier(supplier));
    EXPECT_FALSE(shop->PurchaseFromSupplier(supplier));
    lab.grant->ForceSetValue(1000.0f);
    // Money and capacity are in order again, so the cells in the farm's dish are the only reason
    // left to refuse.
    lab.dish->AddCells(10, 0, BaseCellData::GetByEnum(BaseCellDataEnum::CELL_Stem));
    EXPECT_FALSE(shop->HasEmptyDish());
    EXPECT_FALSE(shop->PurchaseFromSupplier(supplier)) << "no clean dish";
    EXPECT_EQ(lab.dish->TotalNumberOfCells(), 10);
}

TEST_F(Suppliers, TheCardAsksBelowPrincipalInvestigatorAndShakesWhenTooPoor) {
    lab.AddMember("You", 1, true);
    lab.Start();
    Supplier* supplier = Make(300.0f, 1.0f, 1.0f);
    Engine::World& w = tw.World();
    // Activation is held back until the label, button and supplier are wired, so the card does not
    // come alive with empty fields.
    w.HoldActivation();
    Engine::Node* node = w.CreateNode("Card");
    auto* label = node->AddChild("Label")->AddComponent<Engine::Text>();
    auto* button = node->AddChild("Button")->AddComponent<Engine::Button>();
    auto* card = node->AddComponentWith<SupplierOptionUI>([&](SupplierOptionUI& c) {
        c.purchaseButtonText = label;
        c.purchaseButton = button;
        c.supplier = supplier;
    });
    w.ReleaseActivation();
    tw.Step();
    EXPECT_EQ(label->text, "REQUEST");
    lab.staff->userStaffMember->staffMember->careerLevel = ::CareerLevel::PI;
    // Switching the card off and on makes it take up the new career level before the label is read
    // again.
    node->SetActive(false);
    node->SetActive(true);
    EXPECT_EQ(label->text, "PURCHASE");

    int purchases = 0;
    auto heard = card->OnPurchaseEvent().Add([&] { ++purchases; });
    // With 10 against a price of 300 the click raises no purchase event; with exactly 300 the same
    // click buys.
    lab.grant->ForceSetValue(10.0f);
    button->onClick.Raise();
    EXPECT_EQ(purchases, 0);
    lab.grant->ForceSetValue(300.0f);
    button->onClick.Raise();
    EXPECT_EQ(purchases, 1);
    EXPECT_EQ(lab.dish->AliveCells(), 50);
}

}  // namespace
