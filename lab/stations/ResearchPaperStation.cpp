/*
 * Carries a research paper from its writer's arrival at the desk to the journal's payment. A
 * member joining a desk without a paper has their stats recorded and the screen opened;
 * StartNewResearchPaper then adds the cells and the start time. DayUpdate lets the work go on or
 * fails the paper at its deadline, and OnStationCompletion stores the score.
 * ApplyResearchPaperEffects must come before CompleteStation, which pays the journal and empties
 * the record. The paper's state lives in the saved record, so the methods look it up first and
 * leave the paper alone when there is none.
 */
#include "lab/stations/ResearchPaperStation.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "base/achievements/AchievementCounter.h"
#include "foundation/analytics/AnalyticsWrapper.h"
#include "foundation/log/ConsoleLog.h"
#include "foundation/util/StringExtension.h"
#include "gameui/LabHud.h"
#include "lab/actions/GeneratedActionManager.h"
#include "lab/clock/DaySimulator.h"
#include "lab/papers/Journal.h"
#include "lab/papers/ResearchPaperUI.h"
#include "lab/variables/SharedVariablesManager.h"
#include "staff/roster/StaffManager.h"
#include "staff/roster/StaffMember.h"

namespace Vornel::Lab::Station {

namespace {
using Qev::Analytics::AnalyticsWrapper;

std::string TypeName(Farm::BaseCellDataEnum type) {
    const Farm::BaseCellData* data = Farm::BaseCellData::GetByEnum(type);
    // The name also goes into the trigger sent by ApplyResearchPaperEffects, so changing a cell's
    // display name changes its trigger; a type without data gives PAPER_UNKNOWN.
    return data != nullptr ? data->DisplayName() : std::string("Unknown");
}
}  // namespace

// Counted in days, like paperStartTime and maxCompletionTime, so the three can be added and
// compared directly.
float ResearchPaperStation::Now() { return DaySimulator::Exist() ? DaySimulator::instance->CurrentDayTime() : 0.0f; }

SavedResearchPaperStation* ResearchPaperStation::SavedResearchPaper() const {
    // Null when the station has no record or one of another type, so callers check the result
    // before use.
    return dynamic_cast<SavedResearchPaperStation*>(SavedLabStation());
}

bool ResearchPaperStation::CurrentlyCompletingResearchPaper() const {
    const SavedResearchPaperStation* saved = SavedResearchPaper();
    return saved != nullptr && saved->HasPaper();
}

bool ResearchPaperStation::DidUserRunOutOfTime() const {
    const SavedResearchPaperStation* saved = SavedResearchPaper();
    return saved != nullptr && saved->didUserRunOutOfTime;
}

// True for a failed paper as well as a written one, since OnStationCompletion sets
// stationCompleted for both.
bool ResearchPaperStation::IsPaperCompleted() const {
    const SavedResearchPaperStation* saved = SavedResearchPaper();
    return saved != nullptr && saved->HasPaper() && saved->stationCompleted;
}

float ResearchPaperStation::PeerReviewRating() const {
    const SavedResearchPaperStation* saved = SavedResearchPaper();
    return saved != nullptr ? saved->peerReviewRating : 0.0f;
}

// ---------------------------------------------------------------- writers

void ResearchPaperStation::StaffAttached(StaffMember* staffMember) {
    BaseLabStation::StaffAttached(staffMember);
    SavedResearchPaperStation* saved = SavedResearchPaper();
    if (saved == nullptr || staffMember == nullptr) return;
    PeerReviewStats& stats = saved->peerReviewStats;
    // Without a paper the stats start afresh from this member, so nobody who sat here earlier
    // counts. Clear also zeroes the cell count and start time; StartNewResearchPaper fills those
    // two in later and keeps the staff stats, which is why the writer has to be attached before
    // the paper starts.
    if (!saved->HasPaper()) {
        stats.Clear();
        stats.staffExperience = staffMember->Experience();
        stats.staffProductivity = staffMember->Productivity();
        stats.staffHappiness = staffMember->Happiness();
        stats.staffEnergyLevel = staffMember->Energy();
        OpenScreen();
    } else if (!saved->stationCompleted) {
        // The newcomer weighs as much as all earlier writers together, so the order of joining
        // matters: 0.4 joined by 0.8 gives 0.6, and a third writer with 0.2 brings it to 0.4.
        stats.staffExperience = (stats.staffExperience + staffMember->Experience()) * 0.5f;
        stats.staffProductivity = (stats.staffProductivity + staffMember->Productivity()) * 0.5f;
        stats.staffHappiness = (stats.staffHappiness + staffMember->Happiness()) * 0.5f;
        stats.staffEnergyLevel = (stats.staffEnergyLevel + staffMember->Energy()) * 0.5f;
    } else {
        // The score is already settled, so the stats stay as they are and the member only brings
        // up the screen.
        OpenScreen();
    }
}

bool ResearchPaperStation::StartNewResearchPaper(Farm::BaseCellData* cellType, int numberOfCells) {
    SavedResearchPaperStation* saved = SavedResearchPaper();
    if (saved == nullptr || cellType == nullptr) return false;
    if (saved->HasPaper()) {
        Qev::ConsoleLog::PrintWarning("Research paper is already in progress on the research station: " + GetNode().GetName());
        return false;
    }
    isStationActive = true;
    // HasPaper tests this field: from here on the desk counts as taken and a second start is
    // refused.
    saved->researchPaperCellType = cellType->attachedEnum;
    saved->didUserRunOutOfTime = false;
    saved->stationCompleted = false;
    saved->publicationEffectsApplied = false;
    // Work left over from an earlier task must not count towards this paper.
    saved->completedWork = 0.0f;
    saved->peerReviewStats.cellCount = numberOfCells;
    saved->peerReviewStats.paperStartTime = Now();
    // Has to follow the writes above, because it reads the start time and the flags from the
    // record.
    ShowProgress();
    AnalyticsWrapper::SendDesignEventUpdate(TOP_LEVEL_EVENT, "PAPER_STARTED", saved->peerReviewStats.paperStartTime);
    return true;
}

void ResearchPaperStation::ShowProgress() {
    const SavedResearchPaperStation* saved = SavedResearchPaper();
    if (!visual || saved == nullptr) return;
    // The label counts down to the deadline, not to the expected end of the work: a paper started
    // at day 2.25 with a limit of 3 days shows the time left until day 5.25.
    visual->SetCompletionTime(saved->peerReviewStats.paperStartTime + maxCompletionTime, true);
    visual->SetProgressActive(saved->HasPaper() && !saved->stationCompleted && !saved->didUserRunOutOfTime);
}

// ---------------------------------------------------------------- the work

void ResearchPaperStation::DayUpdate() {
    SavedResearchPaperStation* saved = SavedResearchPaper();
    // Without a paper the base update is skipped too, so a member at an empty desk builds up no
    // work.
    if (saved == nullptr || !saved->HasPaper()) return;
    if (Now() - saved->peerReviewStats.paperStartTime >= maxCompletionTime) {
        saved->didUserRunOutOfTime = true;
        // The flag is set before completion because OnStationCompletion reads it to choose between
        // a failure and a score.
        if (!saved->stationCompleted) SetStationCompleted();
    }
    // A completed paper takes no more work while it waits for the player.
    if (!saved->stationCompleted) BaseLabStation::DayUpdate();
    // The flags are read again here because the base update may have completed the paper in this
    // same tick.
    if (visual) visual->SetProgressActive(!saved->didUserRunOutOfTime && !saved->stationCompleted);
}

// Example: 60 cells against an optimum of 40 at reputation 2 give 60 / 80 = 0.75, a stats sum of 2
// gives 0.5, and 3 work in 1.5 days gives 2, so the score is 0.75. A higher reputation asks for
// more cells for the same score, and a slower paper scores less.
float ResearchPaperStation::PeerReviewScore(int cells, int optimalCells, float reputation, float statsSum, float work, float days) {
    const float quantity = static_cast<float>(cells) / (static_cast<float>(optimalCells) * reputation);
    const float writers = statsSum * 0.25f;
    const float speed = work / days;
    const float product = quantity * writers * speed;
    // No reputation and no stats: infinity times nothing, which is not a number and scores nothing.
    if (std::isnan(product)) return 0.0f;
    // A positive amount over a zero divisor is infinite and ends up as 1 here. The test for
    // not-a-number has to stay in front, since clamp would pass such a value through unchanged.
    return std::clamp(product, 0.0f, 1.0f);
}

// The days run up to the moment of the call, so the result drifts with the clock.
// OnStationCompletion therefore calls it once, when the work ends, and later steps read the stored
// peerReviewRating.
float ResearchPaperStation::CalculatePeerReviewScore() const {
    const SavedResearchPaperStation* saved = SavedResearchPaper();
    if (saved == nullptr) return 0.0f;
    const PeerReviewStats& s = saved->peerReviewStats;
    const float reputation = SharedVariablesManager::Exist() && SharedVariablesManager::instance->LabReputation()
                                 ? SharedVariablesManager::instance->LabReputation()->Value()
                                 : 0.0f;
    const int optimal = optimalCellCount ? optimalCellCount->Value() : 0;
    return PeerReviewScore(s.cellCount, optimal, reputation,
                           s.staffExperience + s.staffProductivity + s.staffHappiness + s.staffEnergyLevel, workToCompleteTask,
                           Now() - s.paperStartTime);
}

void ResearchPaperStation::OnStationCompletion(bool shouldRestart) {
    (void)shouldRestart;
    // The caller's wish to restart is dropped: the next paper needs its own cells through
    // StartNewResearchPaper.
    BaseLabStation::OnStationCompletion(false);
    SavedResearchPaperStation* saved = SavedResearchPaper();
    // A repeated completion stops here, so the score, the events and the particles are not
    // produced twice.
    if (saved == nullptr || saved->stationCompleted) return;
    saved->stationCompleted = true;
    Engine::Material* material = nullptr;
    const std::string type = TypeName(saved->researchPaperCellType);
    if (saved->didUserRunOutOfTime) {
        Qev::ConsoleLog::Print("Failed to complete research paper for cell type: " + type);
        AnalyticsWrapper::SendDesignEventUpdate(TOP_LEVEL_EVENT, "PAPER_FAILURE", Now());
        // No score is stored on this path; the rating stays at the 0 that ClearPaper or a new
        // record gave it.
        material = stationFailedParticles.Get();
    } else {
        saved->peerReviewRating = CalculatePeerReviewScore();
        Qev::ConsoleLog::Print("Completed research paper for cell type: " + type + " with a peer review score of " +
                               std::to_string(saved->peerReviewRating));
        material = stationCompletedParticles.Get();
    }
    // The badge on the desk waits for the player, for a written paper and a failed one alike.
    if (visual) visual->SetStationCompleted(true);
    // The material goes in before Play so the burst shows this outcome; with no material set,
    // nothing plays.
    if (stationCompletionParticleSystem && material) {
        stationCompletionParticleSystem->SetMaterial(material);
        stationCompletionParticleSystem->Play();
    }
}

// ---------------------------------------------------------------- the player

void ResearchPaperStation::OpenScreen() {
    if (LabHud* hud = LabHud::Live(); hud != nullptr && hud->ResearchPaperScreen())
        hud->ResearchPaperScreen()->OpenMenu();
    else
        Qev::ConsoleLog::Print("Research paper UI was null");
}

void ResearchPaperStation::LabStationTapped() {
    BaseLabStation::LabStationTapped();
    // The base class has handled the tap by now; at night or with the clock stopped, only the
    // paper's part is left out.
    if (IsNight() || IsClockStopped()) return;
    const SavedResearchPaperStation* saved = SavedResearchPaper();
    if (saved == nullptr) return;
    if (saved->HasPaper()) {
        // While the paper is still being written a tap opens nothing.
        if (saved->stationCompleted) OpenScreen();
        return;
    }
    // An empty desk takes the first idle member as its writer, and the tap ends here if nobody is
    // idle.
    if (currentLabMembers.empty()) {
        if (idlingStaff.empty()) return;
        StaffMember* writer = Staff::StaffManager::Exist() ? Staff::StaffManager::GetStaffMemberFromSettings(idlingStaff.front().Get())
                                                           : nullptr;
        if (writer == nullptr) return;
        // Attaching a writer without a paper opens the screen already.
        writer->CurrentActivity(StationActivity());
        AttachStaff(writer->Definition(), false);
        return;
    }
    // Reached when a member already sits here without a paper, for instance after the screen was
    // closed with nothing started.
    OpenScreen();
}

// Rebuilds the bar and the badge from the saved record, so a paper that was running or waiting
// when the game was saved shows again.
void ResearchPaperStation::OnStarted() {
    BaseLabStation::OnStarted();
    const SavedResearchPaperStation* saved = SavedResearchPaper();
    if (saved == nullptr || !visual) return;
    if (saved->HasPaper()) ShowProgress();
    if (saved->HasPaper() && saved->stationCompleted) visual->SetStationCompleted(true);
}

// Has to run before CompleteStation, whose ClearPaper wipes the rating and the cell type used
// here.
void ResearchPaperStation::ApplyResearchPaperEffects(Papers::Journal* publishedJournal) {
    SavedResearchPaperStation* saved = SavedResearchPaper();
    if (saved == nullptr || saved->publicationEffectsApplied) return;
    // Set before the effects run, so a call that comes back in through the action or the trigger
    // stops at the test above. The flag is saved, so it also holds after a reload.
    saved->publicationEffectsApplied = true;
    const float score = saved->peerReviewRating;
    AnalyticsWrapper::SendDesignEventUpdate(TOP_LEVEL_EVENT, "PAPER_SUCCESS",
                                            publishedJournal != nullptr ? publishedJournal->journalName : std::string(), score);
    if (visual) visual->StationTapped();
    if (Staff::StaffManager::Exist() && Staff::StaffManager::staffHappinessSettings) {
        const Staff::StaffHappinessSettings& settings = *Staff::StaffManager::staffHappinessSettings;
        // A score of exactly 0.5 still counts as a negative paper.
        Staff::StaffManager::instance->UpdateAllStaffHappiness(score > 0.5f ? settings.possitiveJournalPaper
                                                                            : settings.negativeJournalPaper);
    }
    if (paperPublishedAction) paperPublishedAction->Invoke();
    if (GeneratedActionManager::Exist()) {
        GeneratedActionManager::instance->SendTrigger(
            Qev::Extensions::StringExtension::ToUpper("PAPER_" + TypeName(saved->researchPaperCellType)), 1.0f);
    }
    if (Achivements::AchievementCounter* counter = Achivements::AchievementCounter::Live()) {
        // The score is rounded to whole stars and only five will do: 0.92 gives 4.6 and rounds to
        // 5, while 0.88 gives 4.4 and rounds to 4. In the default rounding mode a tie at 4.5 goes
        // to the even 4.
        if (std::nearbyint(score * 5.0f) > 4.0f) counter->UnlockAchivement(Achivements::AchivementDataAssetEnum::A__39_5STARPAPER);
        counter->IncrementAchivement(Achivements::AchivementLinkedTypeEnum::PUBLISH_PAPER, 1.0f);
    }
}

void ResearchPaperStation::CompleteStation(Papers::Journal* publishedJournal) {
    SavedResearchPaperStation* saved = SavedResearchPaper();
    if (saved == nullptr) return;
    if (publishedJournal != nullptr && SharedVariablesManager::Exist()) {
        // Read before ClearPaper sets it to 0. It scales both payments: a reputation effect of 10
        // at a score of 0.75 asks for 7.5.
        const float score = saved->peerReviewRating;
        SharedVariablesManager& variables = *SharedVariablesManager::instance;
        // Added within the variables' caps: reputation never goes past its full 100.
        if (auto* reputation = variables.LabReputation()) reputation->ApplyChange(publishedJournal->labReputationEffect * score);
        if (auto* grant = variables.CurrentGrant()) grant->ApplyChange(publishedJournal->grants * score);
        // One entry per paper, so a journal chosen twice is listed twice; ClearPaper leaves the
        // list alone.
        saved->publishedJournals.push_back(publishedJournal->journalName);
    }
    saved->ClearPaper();
    // This field belongs to the base record, which ClearPaper does not touch.
    saved->completedWork = 0.0f;
    if (visual) visual->StationTapped();
}

}  // namespace Vornel::Lab::Station
