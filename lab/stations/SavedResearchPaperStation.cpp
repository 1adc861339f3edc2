/*
 * Empties the paper's record for the next one and hands its fields to the visitor, with the
 * writers' stats nested as a value that lists its own.
 */
#include "lab/stations/SavedResearchPaperStation.h"

namespace Vornel::Lab::Station {

void PeerReviewStats::VisitFields(Engine::FieldVisitor& v) {
    v("paperStartTime", paperStartTime);
    v("staffExperience", staffExperience);
    v("staffProductivity", staffProductivity);
    v("staffHappiness", staffHappiness);
    v("staffEnergyLevel", staffEnergyLevel);
    v("cellHappiness", cellHappiness);
    v("cellQuality", cellQuality);
    v("cellCount", cellCount);
}

void SavedResearchPaperStation::ClearPaper() {
    didUserRunOutOfTime = false;
    // HasPaper tests for this value, so the desk is free from here on. The base record's
    // completedWork and the list of published journals are kept; CompleteStation resets the former
    // itself.
    researchPaperCellType = Farm::BaseCellDataEnum::CELL_NULL;
    peerReviewRating = 0.0f;
    stationCompleted = false;
    publicationEffectsApplied = false;
    peerReviewStats.Clear();
}

void SavedResearchPaperStation::VisitFields(Engine::FieldVisitor& v) {
    SavedBaseLabStation::VisitFields(v);
    v("peerReviewRating", peerReviewRating);
    v("peerReviewStats", peerReviewStats);
    v("researchPaperCellType", researchPaperCellType);
    v("stationCompleted", stationCompleted);
    v("didUserRunOutOfTime", didUserRunOutOfTime);
    v("publicationEffectsApplied", publicationEffectsApplied);
    v("publishedJournals", publishedJournals);
}

}  // namespace Vornel::Lab::Station
