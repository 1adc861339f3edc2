/*
 * Drives a differentiation station in a small test lab, from its settings to the confirmed result.
 * Some tests write the saved stats by hand and call ComputeOutcome, which isolates the arithmetic
 * and the roll. The others go through BeginDifferentiation, clock ticks and a confirmation, and
 * watch the dish, the member and the outcome change together. The settings have to be in place
 * before the lab starts, because the station judges them then. An outcome stays on the station
 * until it is confirmed, which sets it back to NotAssigned.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Random.h"
#include "foundation/variables/IntVariable.h"
#include "lab/farm/BaseCellData.h"
#include "lab/farm/CultureDish.h"
#include "lab/freezer/Freezer.h"
#include "lab/stations/DifferentiationStation.h"
#include "lab/stations/DifferentiationUI.h"
#include "lab/stations/SavedDifferentiationStation.h"
#include "support/ConsoleCapture.h"
#include "support/MiniLab.h"

namespace {

using Testing::MiniLab;
using Vornel::Farm::BaseCellData;
using Vornel::Farm::BaseCellDataEnum;
using Vornel::Lab::Station::DifferentiationOutcome;
using Vornel::Lab::Station::DifferentiationStation;
using Vornel::Lab::Station::SavedDifferentiationStation;
using Vornel::Staff::StaffMember;
using Activity = Vornel::Staff::StaffMemberActivity;

// A differentiation station over a farm of one dish of 100 places, with the fill requirement r,
// the optimal number m and a task of 0.05 member-days.
class DifferentiationStationTest : public ::testing::Test {
protected:
    // Each fixture test calls this first, since station and member are null until it has run. The
    // defaults put 60 stem cells in 100 places, a fill of 0.6, which is above the 0.5 requirement,
    // so the dish can be differentiated without further setup.
    void Build(float r = 0.5f, int m = 80, int stemCells = 60) {
        lab.MakeFarm(stemCells);
        fill = Engine::Assets::Create<Qev::Variables::FloatVariable>("FillRequirement_Test");
        fill->ForceSetValue(r);
        optimal = Engine::Assets::Create<Qev::Variables::IntVariable>("OptimalCells_Test");
        optimal->ForceSetValue(m);
        station = lab.AddStation<DifferentiationStation, SavedDifferentiationStation>("Differentiation", 0.0f, 1, true,
                                                                                     [&](DifferentiationStation& s) {
            // One member needs 0.05 days for the task against a limit of 0.5, so a test reaches
            // the limit only by moving the clock or by raising the work.
            s.workToCompleteTask = 0.05f;
            s.maxCompletionTime = 0.5f;
            s.cultureDishFillRequirement = fill;
            s.optimalCellNumber = optimal;
            s.stemCellType = BaseCellData::GetByEnum(BaseCellDataEnum::CELL_Stem);
            s.unknownCellType = BaseCellData::GetByEnum(BaseCellDataEnum::CELL_Unknown);
        });
        lab.stations->differentiationStation = station;
        member = lab.AddMember("Worker", 1);
        // Start comes last because the station checks its fill requirement and optimal number
        // there, so both must already hold their values.
        lab.Start();
    }
    SavedDifferentiationStation& Saved() { return *station->SavedDifferentiation(); }
    // Writes what ComputeOutcome reads, in place of a real run. The target type is fixed to
    // Neuron, so a test can tell a success from an unknown result by the cell type.
    void Stats(float f, int n, float experience) {
        Saved().currentDifferentiationStats.fillAmmount = f;
        Saved().currentDifferentiationStats.numCellsDifferentiating = n;
        Saved().currentDifferentiationStats.staffMemberExperience = experience;
        Saved().currentDifferentiationStats.cellType = BaseCellDataEnum::CELL_Neuron;
    }

    // The world is declared before the lab because the lab is built on it. Members are destroyed
    // in reverse order, so the world also outlives the lab.
    Testing::TestWorld tw;
    Testing::ConsoleCapture console;
    MiniLab lab{tw};
    Qev::Variables::FloatVariable* fill = nullptr;
    Qev::Variables::IntVariable* optimal = nullptr;
    DifferentiationStation* station = nullptr;
    StaffMember* member = nullptr;
};

// Each case in a lab of its own.
TEST(DifferentiationStationTable, TheAliveShareFollowsFillCellsAndTheOptimalNumber) {
    struct Case {
        float f, r;
        int n, m;
        int alive, dead;
    };
    // The first row works out as (0.9 - 0.5) / (1 - 0.5) = 0.8 for the fill, times 40 / 80 = 0.5
    // for the cells, giving a share of 0.4 and 16 of 40 alive. In the last row the product is 1 *
    // 90 / 80 = 1.125, more than the whole dish, so all 90 live. Alive and dead add up to n in
    // each row.
    const std::vector<Case> cases = {
        {0.9f, 0.5f, 40, 80, 16, 24},
        // Below the least share: 0.25 of 10 is 2.5, which rounds to the even 2.
        {0.55f, 0.5f, 10, 100, 2, 8},
        // Never above every cell.
        {1.0f, 0.5f, 90, 80, 90, 0},
    };
    for (const Case& c : cases) {
        Testing::TestWorld world;
        MiniLab mini(world);
        mini.MakeFarm(60);
        auto* r = Engine::Assets::Create<Qev::Variables::FloatVariable>("R");
        r->ForceSetValue(c.r);
        auto* m = Engine::Assets::Create<Qev::Variables::IntVariable>("M");
        m->ForceSetValue(c.m);
        auto* s = mini.AddStation<DifferentiationStation, SavedDifferentiationStation>("D", 0.0f, 1, true, [&](DifferentiationStation& d) {
            d.cultureDishFillRequirement = r;
            d.optimalCellNumber = m;
        });
        mini.Start();
        // A reference into the saved state, so the values written here are the ones ComputeOutcome
        // works from. No differentiation has to be begun for that.
        auto& stats = s->SavedDifferentiation()->currentDifferentiationStats;
        stats.fillAmmount = c.f;
        stats.numCellsDifferentiating = c.n;
        s->ComputeOutcome();
        EXPECT_EQ(s->Outcome()->aliveCells, c.alive) << "f " << c.f << " n " << c.n;
        EXPECT_EQ(s->Outcome()->deadCells, c.dead) << "f " << c.f << " n " << c.n;
    }
}

TEST_F(DifferentiationStationTest, ExperienceSetsTheChanceOfSuccessAndTheFirstAlwaysSucceeds) {
    Build();
    struct Case {
        float experience;
        float chance;
    };
    // A fixed seed makes the rolls the same in each run, so the measured shares below don't vary
    // from run to run.
    Engine::Random::InitState(12345);
    for (const Case& c : {Case{0.25f, 0.7f}, Case{0.3f, 0.8f}, Case{0.75f, 0.9f}}) {
        int successes = 0;
        // With 4000 rolls the standard error at a chance of 0.7 is about 0.007, so the tolerance
        // of 0.03 is roughly four times that. It is still well below the 0.1 between neighbouring
        // chances. Fewer rolls would need a wider tolerance.
        constexpr int kRolls = 4000;
        for (int i = 0; i < kRolls; ++i) {
            // A first differentiation succeeds without luck, so the flag has to be down or the
            // roll would not be measured.
            Saved().isFirstDifferentiation = false;
            Stats(0.9f, 40, c.experience);
            station->ComputeOutcome();
            const auto& result = *station->Outcome();
            if (result.outcome == DifferentiationOutcome::Success) {
                ++successes;
                EXPECT_EQ(result.cellType, BaseCellDataEnum::CELL_Neuron);
            } else {
                // A missed roll is Unknown and not Failure: the result shows the unknown type,
                // while actualCellType keeps what the cells really became.
                EXPECT_EQ(result.outcome, DifferentiationOutcome::Unknown);
                EXPECT_EQ(result.cellType, BaseCellDataEnum::CELL_Unknown);
                EXPECT_EQ(result.actualCellType, BaseCellDataEnum::CELL_Neuron);
            }
        }
        EXPECT_NEAR(static_cast<float>(successes) / kRolls, c.chance, 0.03f) << "experience " << c.experience;
    }
    // Fifty passes rule out luck: even at a chance of 0.7, fifty successes in a row would come up
    // about twice in a hundred million. The flag is raised again each time because computing the
    // outcome lowers it.
    for (int i = 0; i < 50; ++i) {
        Saved().isFirstDifferentiation = true;
        Stats(0.9f, 40, 0.0f);
        station->ComputeOutcome();
        ASSERT_EQ(station->Outcome()->outcome, DifferentiationOutcome::Success);
        EXPECT_FALSE(Saved().isFirstDifferentiation);
    }
}

TEST_F(DifferentiationStationTest, ADifferentiationRunsAtTheStationAndIsConfirmedIntoTheDishAndFreezer) {
    Build();
    auto* freezer = tw.World().CreateNode("Freezer")->AddComponentWith<Vornel::Shared::Freezer>([](Vornel::Shared::Freezer& f) {
        f.doNotDestoryOnLoad = false;
        f.needSaving = false;
    });
    // The action is created and listened to before the first round, so the count includes the
    // discovery made there.
    station->discoveredNewCell = Engine::Assets::Create<Vornel::GeneratedAction>("GA_TEST_DISCOVERED");
    int discoveries = 0;
    station->discoveredNewCell->Add(Vornel::GeneratedAction::PlainListener("Count", [&] { ++discoveries; }));
    // Two rounds on the same station show that confirming leaves it ready for another run. The
    // dish is cleared and refilled each time because a confirmed success leaves neurons in it, and
    // the first-time flag is raised again because the previous outcome used it up.
    for (int round = 0; round < 2; ++round) {
        lab.dish->ClearDish();
        lab.dish->AddCells(60, 0, BaseCellData::GetByEnum(BaseCellDataEnum::CELL_Stem));
        ASSERT_TRUE(station->CanDifferentiateDish(lab.dish));
        station->BeginDifferentiation(BaseCellDataEnum::CELL_Neuron, lab.dish, member);
        ASSERT_TRUE(station->IsDifferentiating());
        EXPECT_EQ(member->CurrentActivity(), Activity::DifferentiationStation);
        // While the work runs the dish holds the unknown type, so it no longer counts as a stem
        // cell dish and can't be started a second time.
        EXPECT_EQ(lab.dish->CurrentCellType(), BaseCellData::GetByEnum(BaseCellDataEnum::CELL_Unknown));
        EXPECT_FALSE(station->CanDifferentiateDish(lab.dish));
        // A tap while it runs opens nothing.
        station->LabStationTapped();
        // Two ticks finish the work; the first differentiation needs no luck.
        Saved().isFirstDifferentiation = true;
        // One tick of 0.03 falls short of the 0.05 the task needs; the second brings the work to
        // 0.06 and finishes it.
        lab.Tick(0.03f);
        lab.Tick(0.03f);
        ASSERT_TRUE(Saved().differentiationFinished);
        ASSERT_EQ(station->Outcome()->outcome, DifferentiationOutcome::Success);
        EXPECT_TRUE(station->IsIdling(member->Definition()));
        // Copied before confirming, because SuccessConfirmed resets the outcome the count is read
        // from.
        const int alive = station->Outcome()->aliveCells;
        station->SuccessConfirmed();
        EXPECT_EQ(lab.dish->AliveCells(), alive);
        EXPECT_EQ(lab.dish->CurrentCellType(), BaseCellData::GetByEnum(BaseCellDataEnum::CELL_Neuron));
        EXPECT_TRUE(freezer->HasDiscoveredCellType(BaseCellDataEnum::CELL_Neuron));
        EXPECT_EQ(station->Outcome()->outcome, DifferentiationOutcome::NotAssigned);
        EXPECT_FALSE(station->canAttachStaff);
    }
    // The second success of the type discovers nothing new.
    EXPECT_EQ(discoveries, 1);
}

TEST_F(DifferentiationStationTest, WorkThatFinishesPastTheTimeLimitCompletesOnceWithItsOwnOutcome) {
    Build();
    lab.dish->ClearDish();
    lab.dish->AddCells(60, 0, BaseCellData::GetByEnum(BaseCellDataEnum::CELL_Stem));
    Saved().isFirstDifferentiation = false;
    station->BeginDifferentiation(BaseCellDataEnum::CELL_Neuron, lab.dish, member);
    int completions = 0;
    Engine::Subscription counted = station->onStationComplete.Add([&] { ++completions; });
    // One day is past the limit of 0.5, and the tick of 0.1 also covers the 0.05 of work, so
    // finishing and running out of time meet in the same tick. Finished work must win, and
    // completion must be raised once, not once for each.
    lab.clock->TUTORIAL_SetDaysPassed(1);
    lab.Tick(0.1f);
    EXPECT_EQ(completions, 1);
    // The roll is left to chance here, so both Success and Unknown are accepted.
    EXPECT_NE(station->Outcome()->outcome, DifferentiationOutcome::Failure);
    EXPECT_NE(station->Outcome()->outcome, DifferentiationOutcome::NotAssigned);
}

TEST_F(DifferentiationStationTest, ADifferentiationPastItsTimeLimitFailsAndTheScreenConfirmsIt) {
    Build();
    // With 10 member-days of work the tick of 0.01 can't finish the task, which leaves the time
    // limit as the only way for it to end.
    station->workToCompleteTask = 10.0f;
    auto* ui = tw.World().CreateNode("DifferentiationUI")->AddComponentWith<Vornel::Lab::Station::DifferentiationUI>(
        [&](Vornel::Lab::Station::DifferentiationUI& u) { u.differentiationStation = station; });
    ui->GetNode().SetActive(false);
    Saved().isFirstDifferentiation = false;
    station->BeginDifferentiation(BaseCellDataEnum::CELL_Neuron, lab.dish, member);
    // Nothing has been decided yet, so opening the screen must leave it hidden.
    ui->OpenMenu();
    EXPECT_FALSE(ui->GetNode().IsActiveSelf());
    lab.clock->TUTORIAL_SetDaysPassed(1);
    lab.Tick(0.01f);
    ASSERT_EQ(station->Outcome()->outcome, DifferentiationOutcome::Failure);
    ui->OpenMenu();
    EXPECT_TRUE(ui->GetNode().IsActiveSelf());
    // Closing the screen is what confirms the failure: it empties the dish and clears the outcome,
    // with no separate call to the station.
    ui->CloseMenu();
    EXPECT_TRUE(lab.dish->isDishCleaned());
    EXPECT_EQ(station->Outcome()->outcome, DifferentiationOutcome::NotAssigned);
}

// Each case in a lab of its own.
TEST(DifferentiationStationTable, TuningThatWouldDivideByZeroIsRefusedAtStart) {
    // The share divides by 1 - r and by m, so a requirement of 1 and an optimal number of 0 each
    // give a zero divisor.
    for (const auto& [r, m] : std::vector<std::pair<float, int>>{{1.0f, 80}, {0.5f, 0}}) {
        Testing::TestWorld world;
        Testing::ConsoleCapture log;
        MiniLab mini(world);
        // In the second case 90 cells are far above the requirement of 0.5, so the refusal there
        // comes from the tuning and not from a dish that is too empty.
        mini.MakeFarm(90);
        auto* requirement = Engine::Assets::Create<Qev::Variables::FloatVariable>("R");
        requirement->ForceSetValue(r);
        auto* cells = Engine::Assets::Create<Qev::Variables::IntVariable>("M");
        cells->ForceSetValue(m);
        auto* s = mini.AddStation<DifferentiationStation, SavedDifferentiationStation>("D", 0.0f, 1, true, [&](DifferentiationStation& d) {
            d.cultureDishFillRequirement = requirement;
            d.optimalCellNumber = cells;
            d.stemCellType = BaseCellData::GetByEnum(BaseCellDataEnum::CELL_Stem);
        });
        StaffMember* worker = mini.AddMember("W", 1);
        mini.Start();
        EXPECT_TRUE(log.Has("refuses its tuning", Engine::ConsoleEntry::Error)) << r << " " << m;
        EXPECT_FALSE(s->CanDifferentiateDish(mini.dish));
        // Begun without heeding the refusal above, to show that the station itself turns the call
        // down and leaves the member idle.
        s->BeginDifferentiation(BaseCellDataEnum::CELL_Neuron, mini.dish, worker);
        EXPECT_FALSE(s->IsDifferentiating());
        EXPECT_EQ(worker->CurrentActivity(), Activity::Idle);
    }
}

}  // namespace
