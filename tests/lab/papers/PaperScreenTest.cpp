// The research-paper screen in the running lab: the cells to write about, the journals by the lab's
// reputation, the review's stars and comments, and what confirming it pays.
#include <gtest/gtest.h>

#include <set>

#include "engine/core/Console.h"
#include "engine/core/World.h"
#include "lab/freezer/Freezer.h"
#include "lab/papers/ResearchPaperUI.h"
#include "lab/stations/LabStationManager.h"
#include "lab/stations/ResearchPaperStation.h"
#include "lab/variables/SharedVariablesManager.h"
#include "shell/scenes/SceneNames.h"
#include "staff/roster/PlayerStaffMember.h"
#include "staff/roster/StaffManager.h"
#include "support/ConsoleCapture.h"
#include "support/LabOpening.h"
#include "support/TestWorld.h"

namespace {

using Vornel::Farm::BaseCellData;
using Vornel::Farm::BaseCellDataEnum;
using Vornel::Lab::Station::ResearchPaperStation;
using Vornel::Lab::Station::ResearchPaperUI;
using Vornel::Shared::Freezer;

// Runs against the full lab scene, with the desk, screen, staff and freezer found there instead of
// built by hand. Each test starts with the desk unlocked, no other cell type but stem discovered,
// and 30 stem cells frozen.
class PaperScreen : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(tw.World().LoadScene(Vornel::SceneNames::kLab));
        tw.Step(2);
        Testing::PassTheOpening();
        tw.StepSeconds(1.5);
        desk = Vornel::Lab::Station::LabStationManager::instance->ResearchPaperStation();
        ASSERT_NE(desk, nullptr);
        desk->HasBeenUnlocked(true);
        screen = tw.World().Find("GameUICanvas/Menus/ResearchPaperUI")->GetComponent<ResearchPaperUI>();
        ASSERT_NE(screen, nullptr);
        // The screen must be tied to this very desk, because the tests change one and read the
        // other.
        ASSERT_EQ(screen->researchPaperStation.Get(), desk);
        stem = BaseCellData::GetByEnum(BaseCellDataEnum::CELL_Stem);
        Freezer::instance->AddToFreezer(stem, 30);
        reputation = Vornel::SharedVariablesManager::instance->LabReputation();
        grant = Vornel::SharedVariablesManager::instance->CurrentGrant();
    }
    Vornel::Staff::StaffMember* You() { return Vornel::Staff::StaffManager::instance->userStaffMember.Get(); }
    // Asks whether the whole chain of parents is active, so a page switched on inside a closed
    // screen does not count as shown.
    bool Shown(const Engine::Ref<Engine::Node>& node) { return node && node->IsActiveInHierarchy(); }
    // A written paper with that score, and its journal chosen.
    void WrittenWith(float score) {
        // The desk takes one paper at a time, so a paper already under way is reused and only its
        // score is replaced. The writing itself is skipped by setting the result directly.
        if (!desk->CurrentlyCompletingResearchPaper()) ASSERT_TRUE(desk->StartNewResearchPaper(stem, 20));
        desk->SavedResearchPaper()->stationCompleted = true;
        desk->SavedResearchPaper()->peerReviewRating = score;
        screen->selectedJournal = screen->badJournal;
    }
    // Counts the comments whose approving side is switched on.
    int Positive() const {
        int n = 0;
        for (const auto& c : screen->feedbackComments) n += c->goodFeedbackObjects->IsActiveSelf() ? 1 : 0;
        return n;
    }

    Testing::ConsoleCapture console{};
    Testing::TestWorld tw{};
    ResearchPaperStation* desk = nullptr;
    ResearchPaperUI* screen = nullptr;
    BaseCellData* stem = nullptr;
    Qev::Variables::FloatVariable* reputation = nullptr;
    Qev::Variables::FloatVariable* grant = nullptr;
};

TEST_F(PaperScreen, AWriterAtAnEmptyDeskOpensTheCellsAndAChoiceSpendsEveryFrozenCell) {
    // Nobody opens the screen here: a writer sitting down at a desk without a paper is what brings
    // it up.
    ASSERT_TRUE(desk->AttachStaff(You()->Definition(), false));
    tw.StepSeconds(0.5);
    EXPECT_TRUE(screen->GetNode().IsActiveInHierarchy());
    EXPECT_TRUE(Shown(screen->page_1));
    const auto& entries = screen->cellUIs;
    // Only stem cells have been discovered, so the other types hide their name and cannot be
    // chosen.
    for (const auto& entry : entries) {
        SCOPED_TRACE(entry.cellType->GetName());
        const bool isStem = entry.cellType.Get() == stem;
        EXPECT_EQ(entry.cellUI->cellNameText->text, isStem ? "STEM" : "???");
        EXPECT_EQ(entry.cellUI->CellTypeButton()->IsInteractable(), isStem);
    }
    // The choice carries no amount. All 30 frozen cells go into the paper, so the freezer is left
    // with 0 and the paper with 30.
    screen->CellSelected(stem);
    EXPECT_EQ(Freezer::instance->GetNumberOfCells(stem), 0);
    EXPECT_TRUE(desk->CurrentlyCompletingResearchPaper());
    EXPECT_EQ(desk->SavedResearchPaper()->peerReviewStats.cellCount, 30);

    // With a paper under way the desk refuses another, and the cells stay frozen.
    Freezer::instance->AddToFreezer(stem, 12);
    screen->CellSelected(stem);
    EXPECT_EQ(Freezer::instance->GetNumberOfCells(stem), 12);
    EXPECT_EQ(desk->SavedResearchPaper()->peerReviewStats.cellCount, 30);
}

TEST_F(PaperScreen, JournalsOpenByReputationAndTheReviewPaysOnConfirm) {
    WrittenWith(0.8f);
    // The helper had chosen a journal. Without one, a finished paper opens at the choice of
    // journals instead of at its review.
    screen->selectedJournal = nullptr;
    // This value is the medium journal's own threshold, which tests that reaching it is enough.
    // The good journal asks for more and stays locked.
    reputation->ForceSetValue(0.3f);
    screen->OpenMenu();
    tw.StepSeconds(0.5);
    EXPECT_TRUE(Shown(screen->page_2));
    EXPECT_FALSE(screen->badJournalUI->IsLocked());
    EXPECT_FALSE(screen->mediumJournalUI->IsLocked()) << "exactly the reputation asked for opens it";
    EXPECT_TRUE(screen->goodJournalUI->IsLocked());

    // Starting from zero lets the payment be read directly as the new value.
    grant->ForceSetValue(0.0f);
    screen->JournalSelected(screen->mediumJournal.Get());
    tw.StepSeconds(1.2);
    EXPECT_TRUE(screen->GetNode().IsActiveInHierarchy());
    EXPECT_TRUE(Shown(screen->page_3));
    EXPECT_TRUE(Shown(screen->reviewScreen));
    EXPECT_FALSE(screen->reviewPaperJournal->JournalButton() && screen->reviewPaperJournal->JournalButton()->IsEnabled())
        << "the review only shows its journal";
    EXPECT_FLOAT_EQ(screen->reviewStarRating->Rating(), 0.8f);
    EXPECT_EQ(Positive(), 3);
    // The publication's effects are applied as soon as the review is shown. The grant and the
    // clearing of the desk wait for the confirmation below.
    EXPECT_TRUE(desk->SavedResearchPaper()->publicationEffectsApplied);

    screen->JournalConfirmed();
    EXPECT_FLOAT_EQ(grant->Value(), screen->mediumJournal->grants * 0.8f);
    EXPECT_FALSE(desk->CurrentlyCompletingResearchPaper());
}

TEST_F(PaperScreen, CommentsFollowTheScoreAndNoTextComesTwice) {
    for (auto [score, good] : {std::pair{0.8f, 3}, std::pair{0.24f, 0}, std::pair{1.0f, 4}}) {
        SCOPED_TRACE(score);
        WrittenWith(score);
        screen->DisplayFeedbackRating();
        EXPECT_EQ(Positive(), good);
        // A set keeps one copy of equal texts, so it matches the number of comments only when all
        // of them differ.
        std::set<std::string> texts;
        for (const auto& c : screen->feedbackComments) texts.insert(c->feedbackText->text);
        EXPECT_EQ(texts.size(), screen->feedbackComments.size());
    }
    // Two kind texts for four kind comments: two are filled, and it is said once.
    screen->positiveFeedbackComments = {"Lovely.", "Splendid."};
    // The paper still has the score 1.0 from the loop, which asks for four kind comments. Every
    // comment is set back first, so that any found afterwards was filled with one of the two new
    // texts.
    for (const auto& c : screen->feedbackComments) c->SetFeedback("", false);
    screen->DisplayFeedbackRating();
    // The second call meets the same shortage, and the message must not be repeated.
    screen->DisplayFeedbackRating();
    EXPECT_EQ(Positive(), 2);
    EXPECT_EQ(console.Count("Fewer reviewer texts"), 1u);
}

// A journal is already chosen here, so it is the paper's failure, and not a missing journal, that
// keeps the grant unchanged.
TEST_F(PaperScreen, APaperOutOfTimeShowsTheNoticeAndConfirmingPaysNothing) {
    WrittenWith(0.0f);
    desk->SavedResearchPaper()->didUserRunOutOfTime = true;
    // A value other than zero would show a deduction as well as a payment.
    grant->ForceSetValue(50.0f);
    screen->OpenMenu();
    tw.StepSeconds(0.5);
    EXPECT_TRUE(Shown(screen->failedScreen));
    EXPECT_FALSE(Shown(screen->reviewScreen));
    screen->JournalConfirmed();
    EXPECT_FLOAT_EQ(grant->Value(), 50.0f);
    EXPECT_FALSE(desk->CurrentlyCompletingResearchPaper());
}

}  // namespace
