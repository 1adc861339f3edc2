/*
 * Takes a paper from picked cells to a paid review, with the desk holding the paper and this
 * screen remembering the chosen journal. OpenMenu looks at both to decide which page to fill, so
 * closing and opening again is how the screen moves on. CellSelected hands the cells to the desk;
 * JournalSelected stores the journal, closes, and queues a reopening followed by OpenReviewScreen,
 * which shows the rating and applies its effects. JournalConfirmed completes the desk's work and
 * forgets the journal.
 */
#include "lab/papers/ResearchPaperUI.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/core/Random.h"
#include "foundation/log/ConsoleLog.h"
#include "foundation/util/SceneBehaviourExtensions.h"
#include "foundation/util/StringExtension.h"
#include "gameui/LabHud.h"
#include "lab/freezer/Freezer.h"
#include "lab/stations/ResearchPaperStation.h"
#include "lab/variables/SharedVariablesManager.h"

namespace Vornel::Lab::Station {

void ResearchPaperUI::OnCreated() { PopUpMenuEditorController::OnCreated(); }

void ResearchPaperUI::OnStarted() {
    // The HUD is made after the screen; by the first frame it is there to be told.
    if (LabHud* hud = LabHud::Live(); hud != nullptr && !hud->ResearchPaperScreen()) hud->ResearchPaperScreen() = this;
}

// The order of the tests matters: running out of time is checked before the journal, so a late
// paper shows the notice even when no journal was chosen. Each branch fills its page before
// pressing its tab, and the base class opens the menu last.
void ResearchPaperUI::OpenMenu() {
    GetNode().SetActive(true);
    const ResearchPaperStation* station = researchPaperStation.Get();
    if (station == nullptr || !station->CurrentlyCompletingResearchPaper()) {
        SetCellInformation();
        TabOnePressed();
    } else if (station->DidUserRunOutOfTime()) {
        InitializeFailedScreen();
        TabThreePressed();
    } else if (!selectedJournal) {
        InitializeJournalSelection();
        TabTwoPressed();
    } else {
        InitializeJournalReview();
        TabThreePressed();
    }
    PopUpMenuEditorController::OpenMenu();
}

// ---------------------------------------------------------------- page one: the cells

void ResearchPaperUI::SetCellInformation() {
    if (!Shared::Freezer::Exist()) return;
    const Shared::Freezer& freezer = *Shared::Freezer::instance;
    // Handlers from the previous opening go first; otherwise one press would call CellSelected
    // once for each time the page had been filled.
    cellClicks_.Clear();
    for (CellUI& entry : cellUIs) {
        UI::CellTypeUI* ui = entry.cellUI.Get();
        Farm::BaseCellData* type = entry.cellType.Get();
        if (ui == nullptr || type == nullptr) continue;
        Engine::Button* button = ui->CellTypeButton();
        if (freezer.HasDiscoveredCellType(type)) {
            ui->SetInformation(Qev::Extensions::StringExtension::ToUpper(type->DisplayName()), type->cellSprite.Get(), freezer.GetNumberOfCells(type));
            if (button != nullptr) {
                button->SetInteractable(true);
                Engine::Ref<Farm::BaseCellData> picked = type;
                cellClicks_.Add(button->onClick.Add([this, picked] { CellSelected(picked.Get()); }));
            }
        } else {
            ui->SetInformation("???", unknownCellType ? unknownCellType->cellSprite.Get() : nullptr, 0);
            if (button != nullptr) button->SetInteractable(false);
            // Not found yet: shown faint.
            if (ui->canvasGroup) ui->canvasGroup->alpha = 0.55f;
        }
    }
    if (freezerEmptyObject) freezerEmptyObject->SetActive(false);
}

void ResearchPaperUI::CellSelected(Farm::BaseCellData* cellType) {
    if (!Shared::Freezer::Exist() || cellType == nullptr) return;
    Shared::Freezer& freezer = *Shared::Freezer::instance;
    const int cells = freezer.GetNumberOfCells(cellType);
    if (cells <= 0) {
        Qev::ConsoleLog::PrintError("No cells of that type in the freezer");
        return;
    }
    // The cells go only once the desk has taken the paper: a paper under way keeps them frozen.
    if (!researchPaperStation || !researchPaperStation->StartNewResearchPaper(cellType, cells)) return;
    freezer.RemoveCells(cellType, cells);
    // A journal left from an earlier paper would make OpenMenu skip the choice and go straight to
    // the review.
    selectedJournal = nullptr;
    CloseMenu();
}

// ---------------------------------------------------------------- page two: the journals

void ResearchPaperUI::InitializeJournalSelection() {
    // Without the shared variables the reputation counts as zero, so only journals asking for zero
    // or less are unlocked.
    const auto* reputation = SharedVariablesManager::Exist() ? SharedVariablesManager::instance->LabReputation() : nullptr;
    const float value = reputation != nullptr ? reputation->Value() : 0.0f;
    journalClicks_.Clear();
    SetupJournal(badJournalUI.Get(), badJournal.Get(), value);
    SetupJournal(mediumJournalUI.Get(), mediumJournal.Get(), value);
    SetupJournal(goodJournalUI.Get(), goodJournal.Get(), value);
}

void ResearchPaperUI::SetupJournal(Papers::JournalUI* journalUI, Papers::Journal* journal, float reputation) {
    if (journalUI == nullptr || journal == nullptr) return;
    journalUI->SetJournal(journal);
    // A reputation equal to the minimum is enough: with a minimum of 0.3, 0.3 unlocks the journal
    // and 0.29 keeps it locked.
    journalUI->SetJournalLocked(reputation < journal->minLabReputation);
    if (Engine::Button* button = journalUI->JournalButton()) {
        Engine::Ref<Papers::Journal> chosen = journal;
        journalClicks_.Add(button->onClick.Add([this, chosen] { JournalSelected(chosen.Get()); }));
    }
}

// selectedJournal must be set before the first delayed call, because OpenMenu picks the review
// page by it. With closeTime at 0.5 the menu opens again after 0.5 and OpenReviewScreen follows at
// 0.7, when its page is already filled.
void ResearchPaperUI::JournalSelected(Papers::Journal* journal) {
    selectedJournal = journal;
    CloseMenuByStory();
    // The screen hides as it closes, which would drop calls it waits for itself: the desk waits.
    Engine::Component* waiter = researchPaperStation ? static_cast<Engine::Component*>(researchPaperStation.Get()) : this;
    Engine::Ref<ResearchPaperUI> self = this;
    Qev::SceneBehaviourExtensions::Invoke(waiter, [self] { if (self) self->OpenMenu(); }, closeTime);
    Qev::SceneBehaviourExtensions::Invoke(waiter, [self] { if (self) self->OpenReviewScreen(); }, closeTime + 0.2f);
}

// ---------------------------------------------------------------- page three: the review

void ResearchPaperUI::InitializeFailedScreen() {
    if (failedScreen) failedScreen->SetActive(true);
    if (reviewScreen) reviewScreen->SetActive(false);
}

void ResearchPaperUI::InitializeJournalReview() {
    if (failedScreen) failedScreen->SetActive(false);
    if (reviewScreen) reviewScreen->SetActive(true);
    if (Papers::JournalUI* shown = reviewPaperJournal.Get()) {
        shown->SetJournal(selectedJournal.Get());
        // The review only shows the journal: choosing it again would publish the paper twice.
        shown->SetJournalLocked(false);
        shown->SetButtonEnabled(false);
    }
    // Both amounts scale with the rating and are rounded to whole numbers for display: grants of
    // 500 at a rating of 0.5 show as +250, and a reputation effect of 0.1 shows as 0.1 * 0.5 * 100
    // = +5.
    if (rewardText && selectedJournal && researchPaperStation) {
        const float score = researchPaperStation->PeerReviewRating();
        rewardText->SetText(fmt::format("+{} grant   +{} reputation", static_cast<int>(std::lround(selectedJournal->grants * score)),
                                        static_cast<int>(std::lround(selectedJournal->labReputationEffect * score * 100.0f))));
    }
}

// Reached through JournalSelected's second delayed call and not through OpenMenu, so reopening the
// review page does not apply the effects again.
void ResearchPaperUI::OpenReviewScreen() {
    const float score = researchPaperStation ? researchPaperStation->PeerReviewRating() : 0.0f;
    if (UI::StarRating* stars = reviewStarRating.Get()) {
        stars->SetRating(0.0f, false);
        stars->SetRating(score, true);
    }
    DisplayFeedbackRating();
    if (researchPaperStation) researchPaperStation->ApplyResearchPaperEffects(selectedJournal.Get());
}

void ResearchPaperUI::DisplayFeedbackRating() {
    const int slots = static_cast<int>(feedbackComments.size());
    const float score = researchPaperStation ? researchPaperStation->PeerReviewRating() : 0.0f;
    const int kind = std::clamp(static_cast<int>(score * static_cast<float>(slots)), 0, slots);
    DisplayFeedbacks(kind, 0, positiveFeedbackComments, true);
    DisplayFeedbacks(slots - kind, kind, negativeFeedbackComments, false);
}

// Works as a partial shuffle of text indices: step i swaps a random undrawn index into place i, so
// no index repeats within a call. With 5 texts, a first pick of 3 turns 0 1 2 3 4 into 3 1 2 0 4,
// and the next draw leaves place 0 alone.
void ResearchPaperUI::DisplayFeedbacks(int numberFeedbacks, int offset, const std::vector<std::string>& feedbacks, bool positive) {
    drawBuffer_.clear();
    for (std::size_t i = 0; i < feedbacks.size(); ++i) drawBuffer_.push_back(i);
    if (numberFeedbacks > static_cast<int>(feedbacks.size())) {
        if (!warnedShortOfTexts_)
            Qev::ConsoleLog::PrintWarning("Research paper] Fewer reviewer texts than comments to fill; the rest stay as they are");
        warnedShortOfTexts_ = true;
        numberFeedbacks = static_cast<int>(feedbacks.size());
    }
    for (int i = 0; i < numberFeedbacks; ++i) {
        const std::size_t slot = static_cast<std::size_t>(offset + i);
        if (slot >= feedbackComments.size()) {
            Qev::ConsoleLog::PrintWarning("Attempting to display out of range number of feedbacks");
            return;
        }
        // A text not drawn yet in this call: the undrawn ones are kept at the front of the buffer.
        const auto pick = static_cast<std::size_t>(Engine::Random::Range(i, static_cast<int>(drawBuffer_.size())));
        std::swap(drawBuffer_[static_cast<std::size_t>(i)], drawBuffer_[pick]);
        if (Papers::FeedbackComment* comment = feedbackComments[slot].Get())
            comment->SetFeedback(feedbacks[drawBuffer_[static_cast<std::size_t>(i)]], positive);
    }
}

void ResearchPaperUI::JournalConfirmed() {
    // A paper out of time completes with a null journal, even if one had been chosen before.
    const bool failed = researchPaperStation && researchPaperStation->DidUserRunOutOfTime();
    if (researchPaperStation) researchPaperStation->CompleteStation(failed ? nullptr : selectedJournal.Get());
    selectedJournal = nullptr;
    CloseMenu();
}

}  // namespace Vornel::Lab::Station
