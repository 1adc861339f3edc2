// The research-paper desk: writing a paper, its peer-review score, running out of time, and the
// publication's effects, once per paper.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "base/achievements/AchievementCounter.h"
#include "engine/data/Assets.h"
#include "engine/data/Fields.h"
#include "foundation/variables/IntVariable.h"
#include "lab/farm/BaseCellData.h"
#include "lab/papers/Journal.h"
#include "lab/stations/ResearchPaperStation.h"
#include "support/MiniLab.h"
#include "support/TestWorld.h"

namespace {

using Vornel::Lab::Papers::Journal;
using Vornel::Lab::Station::ResearchPaperStation;
using Vornel::Lab::Station::SavedResearchPaperStation;
using Vornel::Farm::BaseCellData;
using Vornel::Farm::BaseCellDataEnum;
namespace A = Vornel::Achivements;

// Counts what the desk reports towards the achievements, while a test runs.
class Counter : public A::AchievementCounter {
public:
    // The amount is ignored: each call counts as one published paper. The two overloads the tests
    // do not need are left empty.
    void IncrementAchivement(A::AchivementLinkedTypeEnum kind, float) override {
        if (kind == A::AchivementLinkedTypeEnum::PUBLISH_PAPER) ++published;
    }
    void IncrementAchivement(A::AchivementDataAssetEnum, float) override {}
    void UnlockAchivement(A::AchivementLinkedTypeEnum) override {}
    void UnlockAchivement(A::AchivementDataAssetEnum key) override {
        if (key == A::AchivementDataAssetEnum::A__39_5STARPAPER) ++fiveStars;
    }
    int published = 0;
    int fiveStars = 0;
    // The hook that hands out the counter is a plain function pointer and cannot carry an object
    // along, so the counter in use has to be reachable through a static.
    static inline Counter* current = nullptr;
};

// The score multiplies three factors: the cells against the optimal count times the reputation, a
// quarter of the stats, and a time factor of 2 for half a day and 0.5 for two days. In the last
// row that is 10 / 100, 4 / 4 and 1, which gives 0.1. The result is held to at most 1, so an
// infinite factor gives 1, and a product that is not a number gives 0.
TEST(PeerReviewScore, TheExamplesAndTheLimits) {
    constexpr float kInfinity = std::numeric_limits<float>::infinity();
    struct Case {
        int cells;
        float reputation;
        float stats;
        float days;
        float score;
    };
    const Case table[] = {
        {40, 0.5f, 2.0f, 0.5f, 0.8f},   // (40 / 50) x 0.5 x 2
        {40, 0.5f, 2.0f, 2.0f, 0.2f},   // the same paper written in two days
        {40, 0.0f, 2.0f, 1.0f, 1.0f},   // no reputation: the first factor has no bound
        {40, 0.0f, 0.0f, 1.0f, 0.0f},   // infinity times nothing is not a number: nothing
        {0, 0.0f, 2.0f, 1.0f, 0.0f},    // no cells and no reputation: 0 / 0
        {40, 0.5f, 2.0f, 0.0f, 1.0f},   // written in no time at all
        {10, 1.0f, 4.0f, 1.0f, 0.1f},
    };
    for (const Case& c : table) {
        SCOPED_TRACE(testing::Message() << c.cells << " cells, R " << c.reputation << ", stats " << c.stats << ", " << c.days << " days");
        const float score = ResearchPaperStation::PeerReviewScore(c.cells, 100, c.reputation, c.stats, 1.0f, c.days);
        // Checked on its own, so that a result that is not a number is named as such and not just
        // as a wrong score.
        EXPECT_FALSE(std::isnan(score));
        EXPECT_NEAR(score, c.score, 1e-5f);
    }
    // Infinite stats run into the same upper limit as a zero reputation or a zero writing time.
    EXPECT_FLOAT_EQ(ResearchPaperStation::PeerReviewScore(40, 100, 0.5f, kInfinity, 1.0f, 1.0f), 1.0f);
}

// A small lab with two staff members, one desk and one journal. The round values, an optimal count
// of 100 and a reputation of 0.5, make 40 cells worth a first factor of 0.8.
class PaperDesk : public ::testing::Test {
protected:
    void SetUp() override {
        // The hook is shared by the whole program, so the earlier one is kept and put back in
        // TearDown. Otherwise later tests would call into a counter that no longer exists.
        previous_ = A::AchievementCounter::live;
        Counter::current = &counter;
        A::AchievementCounter::live = [] { return static_cast<A::AchievementCounter*>(Counter::current); };
        optimal = Engine::Assets::Create<Qev::Variables::IntVariable>("Optimal_Test");
        optimal->Value(100);
        lab.reputation->ForceSetValue(0.5f);
        ada = lab.AddMember("Ada", 1);
        bo = lab.AddMember("Bo", 2);
        // The station and both members are added before lab.Start(), so they are all present when
        // the lab begins to run.
        desk = lab.AddStation<ResearchPaperStation, SavedResearchPaperStation>("Desk", 0.0f, 1, true, [&](ResearchPaperStation& s) {
            s.optimalCellCount = optimal;
            s.workToCompleteTask = 1.0f;
            s.staffEnergyModifier = 0.0f;
        });
        lab.Start();
        journal = Engine::Assets::Create<Journal>("J_Test");
        journal->journalName = "Test Letters";
        journal->labReputationEffect = 0.1f;
        journal->grants = 1000.0f;
    }
    void TearDown() override { A::AchievementCounter::live = previous_; }

    SavedResearchPaperStation& Saved() { return *desk->SavedResearchPaper(); }
    BaseCellData* Stem() { return BaseCellData::GetByEnum(BaseCellDataEnum::CELL_Stem); }
    // Splits a time into whole days and the part of a day: 4.5 becomes day 4 and 0.5. The clock is
    // only set, so nothing at the desk reacts until the next Tick.
    void At(float now) {
        lab.clock->daysPassed = static_cast<int>(now);
        lab.clock->currentTime = now - std::floor(now);
    }

    Testing::TestWorld tw{};
    Testing::MiniLab lab{tw};
    Counter counter{};
    Qev::Variables::IntVariable* optimal = nullptr;
    Vornel::Staff::StaffMember* ada = nullptr;
    Vornel::Staff::StaffMember* bo = nullptr;
    ResearchPaperStation* desk = nullptr;
    Journal* journal = nullptr;

private:
    A::AchievementCounter* (*previous_)() = nullptr;
};

// The first writer's happiness is taken as it is. Each later one is averaged with the value so
// far: 0.8 followed by 0.4 would give 0.6.
TEST_F(PaperDesk, WritersWithoutAPaperDoNoWorkAndEachNewWriterHalvesTheOnesBefore) {
    ASSERT_TRUE(desk->AttachStaff(ada->Definition(), false));
    EXPECT_FLOAT_EQ(Saved().peerReviewStats.staffHappiness, ada->Happiness());
    lab.Tick(0.2f);
    EXPECT_FLOAT_EQ(desk->CompletedWork(), 0.0f) << "no paper, no work";

    ASSERT_TRUE(desk->StartNewResearchPaper(Stem(), 40));
    EXPECT_FALSE(desk->StartNewResearchPaper(Stem(), 10)) << "one paper at a time";
    EXPECT_EQ(Saved().peerReviewStats.cellCount, 40);
    const float adaHappiness = ada->Happiness();
    // Ada leaves before Bo sits down, yet her share stays in the average, because the paper keeps
    // the value and not a list of its writers.
    desk->RemoveStaff(ada->Definition(), true, false);
    // Bo is made less happy so that the average differs from Ada's value alone.
    bo->UpdateHappiness(-0.4f, false);
    ASSERT_TRUE(desk->AttachStaff(bo->Definition(), false));
    EXPECT_FLOAT_EQ(Saved().peerReviewStats.staffHappiness, (adaHappiness + bo->Happiness()) * 0.5f);
}

// The paper is begun on day 1. Day 2 is still within its time and brings work, while day 4 is past
// it, so that tick has to end the paper.
TEST_F(PaperDesk, APaperUnwrittenAfterItsDeadlineFailsOnceBeforeMoreWork) {
    At(1.0f);
    ASSERT_TRUE(desk->AttachStaff(ada->Definition(), false));
    ASSERT_TRUE(desk->StartNewResearchPaper(Stem(), 40));
    int completions = 0;
    // The returned handle is kept in a variable so that the listener stays connected while the
    // test runs.
    auto heard = desk->onStationComplete.Add([&] { ++completions; });
    At(2.0f);
    lab.Tick(0.1f);
    const float work = desk->CompletedWork();
    EXPECT_GT(work, 0.0f);
    At(4.0f);
    lab.Tick(0.1f);
    EXPECT_TRUE(Saved().didUserRunOutOfTime);
    // Running out of time also marks the paper as completed. The other flag is what tells a failed
    // paper from a written one.
    EXPECT_TRUE(Saved().stationCompleted);
    EXPECT_FLOAT_EQ(Saved().peerReviewRating, 0.0f) << "a failed paper has no score";
    // The time is still past the deadline on these ticks, but the paper has already ended, so
    // completion must not be announced again.
    At(4.5f);
    lab.Tick(0.1f);
    lab.Tick(0.1f);
    EXPECT_EQ(completions, 1);

    // A failed paper has no journal, so null is passed. The desk is cleared all the same and
    // nothing is added to the published list.
    desk->CompleteStation(nullptr);
    EXPECT_FALSE(Saved().HasPaper());
    EXPECT_TRUE(Saved().publishedJournals.empty()) << "a failed paper is published nowhere";
}

TEST_F(PaperDesk, AWrittenPaperIsScoredPublishedOnceAndPaid) {
    lab.grant->ForceSetValue(0.0f);
    At(0.0f);
    ASSERT_TRUE(desk->AttachStaff(ada->Definition(), false));
    ASSERT_TRUE(desk->StartNewResearchPaper(Stem(), 40));
    // The clock and the tick advance together by 0.05 of a day, so the writing time matches the
    // work done. The limit of 20 passes, one day, ends the loop even if the paper never completes.
    for (int i = 0; i < 20 && !Saved().stationCompleted; ++i) {
        At(0.05f * static_cast<float>(i + 1));
        lab.Tick(0.05f);
    }
    ASSERT_TRUE(Saved().stationCompleted);
    EXPECT_FALSE(Saved().didUserRunOutOfTime);
    const float score = Saved().peerReviewRating;
    EXPECT_GT(score, 0.0f);
    EXPECT_LE(score, 1.0f);

    const float happiness = ada->Happiness();
    desk->ApplyResearchPaperEffects(journal);
    const float afterOnce = ada->Happiness();
    EXPECT_NE(afterOnce, happiness);
    // A second look at the review (a reload, the journal chosen again) applies nothing more.
    const Engine::Json record = Engine::Fields::ToJsonValue(Saved());
    Saved().publicationEffectsApplied = false;
    Engine::Fields::Overwrite(Saved(), record);
    desk->ApplyResearchPaperEffects(journal);
    EXPECT_FLOAT_EQ(ada->Happiness(), afterOnce);
    EXPECT_EQ(counter.published, 1);

    desk->CompleteStation(journal);
    // Both rewards scale with the score: at 0.8 the grant would be 800 and the reputation 0.58.
    EXPECT_FLOAT_EQ(lab.grant->Value(), 1000.0f * score);
    EXPECT_FLOAT_EQ(lab.reputation->Value(), 0.5f + 0.1f * score);
    ASSERT_EQ(Saved().publishedJournals.size(), 1u);
    EXPECT_EQ(Saved().publishedJournals[0], "Test Letters");
    EXPECT_FALSE(Saved().HasPaper());
    EXPECT_FALSE(Saved().publicationEffectsApplied) << "the next paper is celebrated afresh";
}

TEST_F(PaperDesk, FiveStarsNeedMoreThanFourAndAHalfAndAHalfIsNotGood) {
    struct Case {
        float score;
        int fiveStars;
        bool happier;
    };
    for (const Case& c : {Case{0.9f, 0, true}, Case{0.95f, 1, true}, Case{0.5f, 0, false}}) {
        SCOPED_TRACE(c.score);
        counter.fiveStars = 0;
        ASSERT_TRUE(desk->StartNewResearchPaper(Stem(), 40));
        // Marks the paper as written with the wanted score, so no writer is needed. Ada is not at
        // the desk in this test, yet her happiness is expected to rise, so the effects reach more
        // than the writers.
        Saved().stationCompleted = true;
        Saved().peerReviewRating = c.score;
        const float happiness = ada->Happiness();
        desk->ApplyResearchPaperEffects(journal);
        EXPECT_EQ(counter.fiveStars, c.fiveStars);
        EXPECT_EQ(ada->Happiness() > happiness, c.happier);
        // Clears the desk, which would otherwise refuse the next case's paper.
        desk->CompleteStation(journal);
        // Takes back what this case did to Ada's happiness, so that every case starts from the
        // same value.
        ada->UpdateHappiness(happiness - ada->Happiness(), false);
    }
}

}  // namespace
