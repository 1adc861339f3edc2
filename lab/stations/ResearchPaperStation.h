#pragma once

#include "engine/core/Object.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "foundation/variables/IntVariable.h"
#include "lab/actions/GeneratedAction.h"
#include "lab/farm/BaseCellData.h"
#include "lab/stations/BaseLabStation.h"
#include "lab/stations/SavedResearchPaperStation.h"

namespace Vornel::Lab::Papers {
class Journal;
}

namespace Vornel::Lab::Station {

// The office desk where papers are written for the journals. A paper spends every frozen cell of
// one type; a member writes it at the desk, and once the work is done it gets a peer-review score
// from 0 to 1:
//   clamp01( c / (o x R) x (x + p + h + e) / 4 x w / t )
// c the cells spent, o optimalCellCount, R the lab's reputation, x p h e the writers' experience,
// productivity, happiness and energy (a writer who joins halves the weight of those before), w the
// work a paper takes and t the days it took. A product that is not a number (no reputation and no
// stats) scores 0; one without bound scores 1. A paper still unwritten maxCompletionTime days after
// its start fails. The player then picks a journal, reads the review and collects what it pays.
class ResearchPaperStation : public BaseLabStation {
public:
    ResearchPaperStation() {
        stationName = "Journals Station";
        maxStaffOnStation = 1;
    }
    ~ResearchPaperStation() override = default;

    Staff::StaffMemberActivity StationActivity() override { return Staff::StaffMemberActivity::ResearchPaperStation; }

    SavedResearchPaperStation* SavedResearchPaper() const;
    bool CurrentlyCompletingResearchPaper() const;
    bool DidUserRunOutOfTime() const;
    bool IsPaperCompleted() const;
    float PeerReviewRating() const;

    // False, with a warning, while a paper is under way: the running one carries on.
    bool StartNewResearchPaper(Farm::BaseCellData* cellType, int numberOfCells);
    float CalculatePeerReviewScore() const;
    // The score from its parts, as CalculatePeerReviewScore reads them.
    static float PeerReviewScore(int cells, int optimalCells, float reputation, float statsSum, float work, float days);
    // Once per paper: what a second look at the review would repeat is skipped.
    void ApplyResearchPaperEffects(Papers::Journal* publishedJournal);
    // Pays the journal (none for a failed paper) and clears the desk for the next paper.
    void CompleteStation(Papers::Journal* publishedJournal);

    void OnStarted() override;
    void LabStationTapped() override;
    void DayUpdate() override;

    float maxCompletionTime = 3.0f;
    Engine::Ref<Qev::Variables::IntVariable> optimalCellCount{};
    Engine::Ref<GeneratedAction> paperPublishedAction{};
    Engine::Ref<Engine::ParticleSystem> stationCompletionParticleSystem{};
    Engine::Ref<Engine::Material> stationCompletedParticles{};
    Engine::Ref<Engine::Material> stationFailedParticles{};

    static inline const std::string TOP_LEVEL_EVENT = "RESEARCH_PAPER";

protected:
    void StaffAttached(StaffMember* staffMember) override;
    void OnStationCompletion(bool shouldRestart) override;

private:
    void OpenScreen();
    void ShowProgress();
    static float Now();
};

}  // namespace Vornel::Lab::Station
