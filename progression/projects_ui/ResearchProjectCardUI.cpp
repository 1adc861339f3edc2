/*
 * Draws one project on a menu card and carries the player's accept and abort choices to the quest
 * manager. The two SetQuest overloads keep either a copy of an offer or the serial of a running
 * project, and the getters read whichever is set, the offer first. UpdateUI runs the part for
 * offered or current cards and then the shared part, which reads the time text the first part
 * wrote. Accepting or aborting drops the card's project, so the shared part then returns early and
 * leaves the last drawing in place.
 */
#include "progression/projects_ui/ResearchProjectCardUI.h"

#include <algorithm>

#include "foundation/log/ConsoleLog.h"
#include "gameui/VornelPopupManager.h"
#include "progression/projects_ui/ProjectViewRefresh.h"
#include "progression/quests/ActiveQuestManager.h"
#include "progression/quests/QuestText.h"

namespace Vornel::Lab::ResearchProjects {

namespace {

using Quests::QuestManager;
using Quality = Quests::QuestRewardData::RewardQuality;

// Null while no quest manager exists, so callers test the result before using it.
QuestManager* Manager() { return QuestManager::Exist() ? QuestManager::instance.Get() : nullptr; }

void Shown(const Engine::Ref<Engine::Node>& node, bool shown) {
    if (node) node->SetActive(shown);
}

}  // namespace

void ResearchProjectCardUI::OnCreated() {
    if (abortBtn) Keep(abortBtn->onClick.Add([this] { RequestAbortQuest(); }));
}

void ResearchProjectCardUI::OnStarted() {
    ProjectViewRefresh::FollowQuests(*this, [this] { UpdateUI(); });
}

// SetQuest runs again whenever the card is refilled, and the details panel refills its card on
// each redraw. Without the flag each refill would add another click handler, and one press would
// raise onSelectQuest several times. isCurrentProject has to be set before the first SetQuest, or
// a current card's button gets bound too.
void ResearchProjectCardUI::BindAcceptOnce() {
    if (acceptBound_ || isCurrentProject || !acceptButton) return;
    acceptBound_ = true;
    Keep(acceptButton->onClick.Add([this] { SelectQuest(); }));
}

void ResearchProjectCardUI::SetQuest(const AvailableQuest& newQuest) {
    availableQuest = newQuest;
    activeQuest = 0;
    BindAcceptOnce();
    UpdateUI();
}

void ResearchProjectCardUI::SetQuest(const ActiveQuestT& newQuest) {
    // The offer must go, because the getters prefer it: a leftover one would hide the running
    // project behind its own title, goals and rewards.
    availableQuest.reset();
    activeQuest = newQuest.Serial();
    BindAcceptOnce();
    UpdateUI();
}

// Looks the project up afresh on each call. The pointer is good for immediate use only, since the
// store may move its projects; keep the serial instead. Serial 0 means that no running project is
// shown.
ResearchProjectCardUI::ActiveQuestT* ResearchProjectCardUI::ActiveQuest() const {
    QuestManager* manager = Manager();
    if (activeQuest == 0 || manager == nullptr || !manager->activeQuestManager) return nullptr;
    return manager->activeQuestManager->FindBySerial(activeQuest);
}

std::string ResearchProjectCardUI::Title() const {
    if (availableQuest) return availableQuest->Title();
    if (const ActiveQuestT* project = ActiveQuest()) return project->Title();
    return {};
}

std::string ResearchProjectCardUI::Description() const {
    if (availableQuest) return availableQuest->Description();
    if (const ActiveQuestT* project = ActiveQuest()) return project->Description();
    return {};
}

std::span<const Quests::BaseQuestRequirements> ResearchProjectCardUI::Requirements() const {
    if (availableQuest) return availableQuest->Requirements();
    if (const ActiveQuestT* project = ActiveQuest()) return project->Requirements();
    return {};
}

Quests::QuestRewardData* ResearchProjectCardUI::Rewards() const {
    if (availableQuest) return availableQuest->Rewards();
    if (const ActiveQuestT* project = ActiveQuest()) return project->Rewards();
    return nullptr;
}

Quests::BaseQuestData* ResearchProjectCardUI::Quest() const {
    if (availableQuest) return availableQuest->questData.Get();
    if (const ActiveQuestT* project = ActiveQuest()) return project->QuestData();
    return nullptr;
}

// Only announces the press. The question to the player and the accepting itself are in Select and
// ConfirmQuestAccept.
void ResearchProjectCardUI::SelectQuest() { onSelectQuest.Raise(); }

void ResearchProjectCardUI::Select() {
    QuestManager* manager = Manager();
    if (manager == nullptr || !UI::VornelPopupManager::Exist()) return;
    if (manager->CanAcceptAnotherQuest()) {
        // The popup can outlive the card, so its callback holds a reference and tests it instead
        // of capturing a bare this.
        Engine::Ref<ResearchProjectCardUI> self(this);
        UI::VornelPopupManager::instance->ShowAreYouSurePopup(
            [self] {
                if (self) self->ConfirmQuestAccept();
            },
            {}, "ARE YOU SURE?");
    } else {
        UI::VornelPopupManager::instance->ShowOkPopup(
            {}, "YOU CAN'T HAVE MORE THAN " + std::to_string(manager->MaxActiveQuests()) + " ACTIVE QUESTS AT A TIME.");
    }
}

void ResearchProjectCardUI::ConfirmQuestAccept() {
    QuestManager* manager = Manager();
    // The manager may refuse, and then the card keeps its offer and raises nothing. Quest() has to
    // be read here, before the offer is dropped below.
    if (manager == nullptr || !manager->SelectQuest(Quest(), false)) return;
    availableQuest.reset();
    // Listeners run when the offer is already gone, so Quest() on this card gives them null.
    onAcceptQuest.Raise();
    UpdateUI();
}

void ResearchProjectCardUI::RequestAbortQuest() {
    if (!UI::VornelPopupManager::Exist()) return;
    const ActiveQuestT* project = ActiveQuest();
    // A finished project is to be claimed, not aborted, so the player gets a notice in place of
    // the question.
    if (project != nullptr && project->QuestData() != nullptr && project->IsCompleted()) {
        UI::VornelPopupManager::instance->ShowOkPopup({}, "Reserach is already completed! Collect your reward");
        return;
    }
    Engine::Ref<ResearchProjectCardUI> self(this);
    UI::VornelPopupManager::instance->ShowAreYouSurePopup(
        [self] {
            if (self) self->AbortQuest();
        },
        {}, "ARE YOU SURE?");
}

void ResearchProjectCardUI::AbortQuest() {
    // Looked up again, since the project may have finished its run or left the store while the
    // question was open. With none found nothing is cancelled, but the card is still cleared and
    // the event still raised.
    ActiveQuestT* project = ActiveQuest();
    if (project != nullptr && project->QuestData() != nullptr)
        if (QuestManager* manager = Manager()) manager->CancelCurrentResearchProject(*project);
    activeQuest = 0;
    UpdateUI();
    onAbortQuest.Raise();
}

void ResearchProjectCardUI::UpdateUI() {
    if (isCurrentProject)
        UpdateCurrentProjectUI();
    else
        UpdateAvailableProjectUI();
    // Has to come last: it decides whether the time box shows from the text the branch above has
    // just set.
    UpdateBaseUI();
}

void ResearchProjectCardUI::UpdateAvailableProjectUI() {
    QuestManager* manager = Manager();
    if (manager != nullptr && manager->CanAcceptAnotherQuest()) {
        Shown(disableProjectOverlay, false);
        if (acceptButton) acceptButton->SetInteractable(true);
        Shown(timeContrainer, true);
    } else {
        Shown(timeContrainer, false);
    }
    if (abortBtn) abortBtn->GetNode().SetActive(false);
    if (const Quests::BaseQuestData* quest = Quest(); quest != nullptr && timeToComplete)
        timeToComplete->SetText(Quests::QuestText::Whole(quest->timeLimitToCompleteQuest));
}

void ResearchProjectCardUI::UpdateCurrentProjectUI() {
    Shown(disableProjectOverlay, false);
    if (acceptButton) acceptButton->SetInteractable(true);
    // The "0" is a marker that makes UpdateBaseUI hide the time box, so a current card shows no
    // time limit.
    if (timeToComplete) timeToComplete->SetText("0");
    const ActiveQuestT* project = ActiveQuest();
    // The button shows only for a project that has data, may be aborted and is not completed yet.
    // When the project is gone the button stays as it was.
    if (abortBtn && project != nullptr)
        abortBtn->GetNode().SetActive(project->QuestData() != nullptr && project->QuestData()->canBeAborted &&
                                      !project->IsCompleted());
}

void ResearchProjectCardUI::UpdateBaseUI() {
    if (Quest() == nullptr) return;
    Shown(projectContainer, true);
    if (questTitleText) questTitleText->SetText(Title());
    if (questTypeImage) {
        const Quests::BaseQuestData* quest = Quest();
        questTypeImage->SetSprite(quest->questType ? quest->questType->questImage.Get() : nullptr);
    }
    const std::span<const Quests::BaseQuestRequirements> goals = Requirements();
    // Walks the slots, not the goals: with 2 goals and 4 slots, slots 0 and 1 are filled and 2 and
    // 3 hidden, which also clears what a former project left there. Goals beyond the last slot are
    // not drawn.
    for (std::size_t i = 0; i < requirements.size(); ++i) {
        ResearchProjectCardRequirement* slot = requirements[i].Get();
        if (slot == nullptr) continue;
        if (i >= goals.size()) {
            Shown(slot->container, false);
            continue;
        }
        const Quests::BaseQuestRequirements& goal = goals[i];
        if (!goal.requirementType) {
            // Every goal is authored with a kind; without one the slot stays hidden.
            Qev::ConsoleLog::Print("");
            Shown(slot->container, false);
            continue;
        }
        Shown(slot->container, true);
        if (slot->requirementImage) slot->requirementImage->SetSprite(goal.requirementType->displaySprite.Get());
        if (slot->requirementAmount) {
            slot->requirementAmount->SetText(Quests::QuestText::Shortest(goal.goalAmount));
            // A goal with hidden requirements keeps its icon but loses both the amount and the
            // chip behind it.
            slot->requirementAmount->GetNode().SetActive(!goal.hideGoalRequirements);
        }
        if (slot->background) slot->background->SetEnabled(!goal.hideGoalRequirements);
    }
    if (timeToComplete && timeContrainer) {
        const std::string& shown = timeToComplete->GetText();
        // Both "-1" and "0" count as no time limit. This overrides whatever the offered or current
        // part set for the box.
        timeContrainer->SetActive(shown != "-1" && shown != "0");
    }
    SetRewardsUI();
}

void ResearchProjectCardUI::SetRewardsUI() {
    const Quests::QuestRewardData* bundle = Rewards();
    std::size_t filled = 0;
    if (bundle != nullptr) {
        // The smallest of the three bounds wins: 5 display rewards, a maximum of 3 and 4 slots
        // give a count of 3, so slots 0 to 2 are filled and slot 3 is hidden by the last loop.
        // Without a bundle filled stays 0 and all slots are hidden.
        const std::size_t count = std::min<std::size_t>({bundle->displayRewards.size(), MaxDisplayReward, rewards.size()});
        for (; filled < count; ++filled) {
            ResearchProjectCardReward* slot = rewards[filled].Get();
            if (slot == nullptr) continue;
            const auto& type = bundle->displayRewards[filled];
            if (slot->rewardImage) slot->rewardImage->SetSprite(type ? type->rewardImage.Get() : nullptr);
            // The three marks also switch the slot's node back on, so a slot hidden for an earlier
            // project returns. OFF hides the slot although its sprite has been set.
            switch (bundle->GetRewardQuality(static_cast<int>(filled))) {
                case Quality::OFF: slot->DisableReward(); break;
                case Quality::Low: slot->SetLowReward(); break;
                case Quality::Medium: slot->SetMediumReward(); break;
                case Quality::High: slot->SetHighReward(); break;
            }
        }
    }
    for (std::size_t i = filled; i < rewards.size(); ++i)
        if (rewards[i]) rewards[i]->DisableReward();
}

}  // namespace Vornel::Lab::ResearchProjects
