#pragma once

#include <string>
#include <vector>

#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "gameui/menus/PopUpMenuEditorController.h"
#include "gameui/widgets/StarRating.h"
#include "lab/farm/BaseCellData.h"
#include "lab/farm/ui/CellTypeUI.h"
#include "lab/papers/FeedbackComment.h"
#include "lab/papers/Journal.h"
#include "lab/papers/JournalUI.h"

namespace Vornel::Lab::Station {

class ResearchPaperStation;

// The research-paper desk's screen. It opens on the page that fits the desk: the cells to write
// about (page one) while there is no paper, the journals (page two) once a paper is written, and
// page three, the review of the paper in its journal or the notice of a paper that ran out of time.
// Choosing cells spends every frozen cell of that type, once the desk has taken the paper.
// Confirming the review pays the journal and clears the desk. The journal chosen is kept only until
// then: after a reload the choice shows again, and the review's effects are not applied twice.
class ResearchPaperUI : public UI::PopUpMenuEditorController {
public:
    struct CellUI {
        Engine::Ref<Farm::BaseCellData> cellType{};
        Engine::Ref<UI::CellTypeUI> cellUI{};
    };

    ResearchPaperUI() = default;
    ~ResearchPaperUI() override = default;

    void OnCreated() override;
    void OnStarted() override;
    void OpenMenu() override;

    void SetCellInformation();
    void CellSelected(Farm::BaseCellData* cellType);
    void InitializeJournalSelection();
    void SetupJournal(Papers::JournalUI* journalUI, Papers::Journal* journal, float reputation);
    void JournalSelected(Papers::Journal* journal);
    void InitializeFailedScreen();
    void InitializeJournalReview();
    void OpenReviewScreen();
    void DisplayFeedbackRating();
    // Draws numberFeedbacks distinct texts into the slots from offset on; with fewer texts than
    // comments it fills what the texts allow.
    void DisplayFeedbacks(int numberFeedbacks, int offset, const std::vector<std::string>& feedbacks, bool positive);
    void JournalConfirmed();
    Papers::Journal* SelectedJournal() const { return selectedJournal.Get(); }

    Engine::Ref<ResearchPaperStation> researchPaperStation{};
    Engine::Ref<Engine::Node> freezerEmptyObject{};
    Engine::Ref<Farm::BaseCellData> unknownCellType{};
    std::vector<CellUI> cellUIs{};
    Engine::Ref<Engine::Node> reviewScreen{};
    Engine::Ref<Engine::Node> failedScreen{};
    Engine::Ref<Papers::Journal> badJournal{};
    Engine::Ref<Papers::Journal> mediumJournal{};
    Engine::Ref<Papers::Journal> goodJournal{};
    Engine::Ref<Papers::JournalUI> badJournalUI{};
    Engine::Ref<Papers::JournalUI> mediumJournalUI{};
    Engine::Ref<Papers::JournalUI> goodJournalUI{};
    Engine::Ref<Papers::JournalUI> reviewPaperJournal{};
    Engine::Ref<UI::StarRating> reviewStarRating{};
    std::vector<Engine::Ref<Papers::FeedbackComment>> feedbackComments{};
    std::vector<std::string> positiveFeedbackComments{};
    std::vector<std::string> negativeFeedbackComments{};
    Engine::Ref<Papers::Journal> selectedJournal{};
    float closeTime = 0.5f;
    // What the review pays, shown under the stars.
    Engine::Ref<Engine::Text> rewardText{};

private:
    Engine::Subscriptions cellClicks_{};
    Engine::Subscriptions journalClicks_{};
    std::vector<std::size_t> drawBuffer_{};
    bool warnedShortOfTexts_ = false;
};

}  // namespace Vornel::Lab::Station
