#pragma once

#include <string>
#include <vector>

#include "lab/farm/BaseCellDataEnum.h"
#include "lab/stations/SavedBaseLabStation.h"

namespace Vornel::Lab::Station {

// The writers' stats a paper is judged by, and the cells spent on it.
class PeerReviewStats : public Engine::Serializable {
public:
    void Clear() { *this = PeerReviewStats(); }
    void VisitFields(Engine::FieldVisitor& v) override;

    float paperStartTime = 0.0f;
    float staffExperience = 0.0f;
    float staffProductivity = 0.0f;
    float staffHappiness = 0.0f;
    float staffEnergyLevel = 0.0f;
    // Kept in the record, always 0.
    float cellHappiness = 0.0f;
    float cellQuality = 0.0f;
    int cellCount = 0;
};

// The research-paper station's record: the paper under way, its score once written, whether its
// publication has been celebrated already, and the journals of the papers published so far.
class SavedResearchPaperStation : public SavedBaseLabStation {
public:
    SavedResearchPaperStation() = default;
    ~SavedResearchPaperStation() override = default;

    bool HasPaper() const { return researchPaperCellType != Farm::BaseCellDataEnum::CELL_NULL; }
    // No paper, no score, nothing applied.
    void ClearPaper();

    void VisitFields(Engine::FieldVisitor& v) override;

    float peerReviewRating = 0.0f;
    PeerReviewStats peerReviewStats{};
    Farm::BaseCellDataEnum researchPaperCellType = Farm::BaseCellDataEnum::CELL_NULL;
    bool stationCompleted = false;
    bool didUserRunOutOfTime = false;
    // The publication's effects ran for this paper: a second look at the review applies nothing.
    bool publicationEffectsApplied = false;
    std::vector<std::string> publishedJournals{};
};

}  // namespace Vornel::Lab::Station
