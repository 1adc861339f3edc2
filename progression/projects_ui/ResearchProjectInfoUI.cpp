/*
 * Fills the details panel from an offer or a running project and passes the abort and claim
 * presses on. The typed SetQuest overloads record which project is meant, then the plain SetQuest
 * draws the card, texts, rows and buttons. Clock ticks and quest updates go through UpdateUI,
 * which redraws all of that except the choice between the abort and claim buttons. A running
 * project is kept by serial and looked up at each use, so it may vanish between two calls.
 */
#include "progression/projects_ui/ResearchProjectInfoUI.h"

#include "lab/clock/DaySimulator.h"
#include "progression/quests/ActiveQuestManager.h"

namespace Vornel::Lab::ResearchProjects {

namespace {
// Upper bound on the rows drawn. With 6 entries in requirmentUI, only 0 to 3 are touched; with 3
// entries, the list's own size ends the loop.
constexpr std::size_t kRows = 4;
}  // namespace

void ResearchProjectInfoUI::OnCreated() {
    if (isDebug && debugContatiner) debugContatiner->SetActive(true);
    if (researchCard) Keep(researchCard->onAbortQuest.Add([this] { AbortQuest(); }));
}

void ResearchProjectInfoUI::OnStarted() {
    if (claimRewardsButton) Keep(claimRewardsButton->onClick.Add([this] { AttemptToClaimReward(); }));
    if (DaySimulator::Exist()) Keep(DaySimulator::instance->onUpdateTime.Add([this] { UpdateUI(); }));
    if (Quests::QuestManager* manager = QuestController()) Keep(manager->onQuestUpdate.Add([this] { UpdateUI(); }));
    UpdateUI();
}

Quests::QuestManager* ResearchProjectInfoUI::QuestController() {
    // Tried again on each call until a manager exists, so a panel created before the manager still
    // finds it later.
    if (!questManager && Quests::QuestManager::Exist()) questManager = Quests::QuestManager::instance;
    return questManager.Get();
}

// Reads the global manager directly, because QuestController fills a field and so cannot be called
// from a const method.
Quests::ActiveQuest* ResearchProjectInfoUI::ActiveQuest() const {
    if (activeQuest == 0 || !Quests::QuestManager::Exist() || !Quests::QuestManager::instance->activeQuestManager) return nullptr;
    return Quests::QuestManager::instance->activeQuestManager->FindBySerial(activeQuest);
}

std::string ResearchProjectInfoUI::Title() const {
    if (availableQuest) return availableQuest->Title();
    if (const Quests::ActiveQuest* project = ActiveQuest()) return project->Title();
    return {};
}

std::string ResearchProjectInfoUI::Description() const {
    if (availableQuest) return availableQuest->Description();
    if (const Quests::ActiveQuest* project = ActiveQuest()) return project->Description();
    return {};
}

std::span<const Quests::BaseQuestRequirements> ResearchProjectInfoUI::Requirements() const {
    if (availableQuest) return availableQuest->Requirements();
    if (const Quests::ActiveQuest* project = ActiveQuest()) return project->Requirements();
    return {};
}

Quests::QuestRewardData* ResearchProjectInfoUI::Rewards() const {
    if (availableQuest) return availableQuest->Rewards();
    if (const Quests::ActiveQuest* project = ActiveQuest()) return project->Rewards();
    return nullptr;
}

Quests::BaseQuestData* ResearchProjectInfoUI::Quest() const {
    if (availableQuest) return availableQuest->questData.Get();
    if (const Quests::ActiveQuest* project = ActiveQuest()) return project->QuestData();
    return nullptr;
}

void ResearchProjectInfoUI::SetQuest(const Quests::ActiveQuest& project) {
    activeQuest = project.Serial();
    // Title, Rewards and the other getters prefer the offer, so one left over would be shown in
    // place of this project. Both fields must be settled before SetQuest() draws.
    availableQuest.reset();
    SetQuest();
}

void ResearchProjectInfoUI::SetQuest(const AvailableQuest& offer) {
    availableQuest = offer;
    activeQuest = 0;
    SetQuest();
}

void ResearchProjectInfoUI::DrawTitleAndDescription() {
    if (researchCard) {
        // The running project is tried first here, while the getters try the offer first. Both
        // orders give the same project only because each SetQuest overload clears the other
        // source.
        if (const Quests::ActiveQuest* project = ActiveQuest())
            researchCard->SetQuest(*project);
        else if (availableQuest)
            researchCard->SetQuest(*availableQuest);
    }
    if (projectTitleText) projectTitleText->SetText(Title());
    if (projectDescriptionText) projectDescriptionText->SetText(Description());
    const Quests::QuestRewardData* bundle = Rewards();
    // A project without a reward bundle shows a grant of 0.
    if (questRewardGrantText) questRewardGrantText->SetText(std::to_string(bundle != nullptr ? bundle->grant : 0));
}

void ResearchProjectInfoUI::DrawRows(bool fromOffer) {
    const std::span<const Quests::BaseQuestRequirements> goals = Requirements();
    const Quests::ActiveQuest* project = ActiveQuest();
    for (std::size_t i = 0; i < kRows && i < requirmentUI.size(); ++i) {
        CurrentRequirementUI* row = requirmentUI[i].Get();
        if (row == nullptr) continue;
        // Offers are drawn from their goals, running projects from their progress records. A
        // project with 2 records shows rows 0 and 1 and hides 2 and 3. When neither source
        // applies, as for an offer with fromOffer false, all the rows are hidden.
        if (fromOffer && i < goals.size()) {
            row->GetNode().SetActive(true);
            row->UpdateUI(Quests::QuestRequirement::ForDisplay(goals[i]));
        } else if (!fromOffer && project != nullptr && i < project->RequirementProgressions().size()) {
            row->GetNode().SetActive(true);
            row->UpdateUI(project->RequirementProgressions()[i].Requirement());
        } else {
            row->GetNode().SetActive(false);
        }
    }
}

void ResearchProjectInfoUI::SetQuest() {
    if (Quest() == nullptr) return;
    DrawTitleAndDescription();
    DrawRows(ActiveQuest() == nullptr);
    Quests::QuestManager* manager = QuestController();
    const bool done = manager != nullptr && manager->IsQuestCompleted(Quest());
    // Exactly one of the two buttons is shown: abort until the manager reports the project
    // completed, claim from then on.
    if (abortQuestButton) abortQuestButton->GetNode().SetActive(!done);
    if (claimRewardsButton) claimRewardsButton->GetNode().SetActive(done);
}

void ResearchProjectInfoUI::UpdateUI() {
    Quests::QuestManager* manager = QuestController();
    if (manager == nullptr || !manager->hasBeenInitialized || Quest() == nullptr) return;
    // Hidden details are filled afresh when a card brings them forward.
    if (!GetNode().IsActiveInHierarchy()) return;
    DrawTitleAndDescription();
    // An offer's rows stay only until the next update; a running project's follow its counters.
    DrawRows(false);
}

// Runs on the card's onAbortQuest, which the card raises after its own call to the manager, so
// nothing is cancelled here. The panel redraws and passes the news on.
void ResearchProjectInfoUI::AbortQuest() {
    UpdateUI();
    onQuestAborted.Raise();
}

void ResearchProjectInfoUI::AttemptToClaimReward() {
    Quests::ActiveQuest* project = ActiveQuest();
    if (project == nullptr) return;
    // Raised before the reward is collected, so listeners can still look the project up in the
    // store. A press with no running project behind it raises nothing.
    onQuestCompleted.Raise();
    // The project may have moved in the store while the menu closed.
    if ((project = ActiveQuest()) != nullptr)
        if (Quests::QuestManager* manager = QuestController()) manager->CollectReward(*project);
}

}  // namespace Vornel::Lab::ResearchProjects
