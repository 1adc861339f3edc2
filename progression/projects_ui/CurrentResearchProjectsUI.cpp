/*
 * Lays the running projects over a fixed set of cards by position and passes card taps on to the
 * select animation. Quest events refill the cards; enabling the page or ending a project also
 * resets the animation.
 */
#include "progression/projects_ui/CurrentResearchProjectsUI.h"

#include "progression/projects_ui/ProjectViewRefresh.h"
#include "progression/quests/QuestManager.h"

namespace Vornel::Lab::ResearchProjects {

void CurrentResearchProjectsUI::OnStarted() {
    ProjectViewRefresh::FollowQuests(*this, [this] { UpdateQuestProjectsList(); });
    UpdateQuestProjectsList();
    for (const auto& card : projectUIElements) {
        if (!card) continue;
        // The handler holds its own reference, so it does not depend on the vector's storage.
        Engine::Ref<ResearchProjectCardUI> shown = card;
        Keep(card->onSelectQuest.Add([this, shown] { ShowProjectDescription(shown.Get()); }));
    }
    if (questInfoUI) {
        Keep(questInfoUI->onQuestAborted.Add([this] { QuestAborted(); }));
        Keep(questInfoUI->onQuestCompleted.Add([this] { QuestCompleted(); }));
    }
}

void CurrentResearchProjectsUI::OnEnabled() {
    // The reset comes first, as it would otherwise act on the show begun below.
    Refresh();
    if (cardToShow) {
        ResearchProjectCardUI* card = cardToShow.Get();
        // Cleared so that the next enable does not show the same card again.
        cardToShow = nullptr;
        ShowProjectDescription(card);
    }
}

void CurrentResearchProjectsUI::UpdateQuestProjectsList() {
    std::vector<Quests::ActiveQuest>* running =
        Quests::QuestManager::Exist() ? Quests::QuestManager::instance->ActiveResearchQuests() : nullptr;
    // Card i takes project i: with two running and three cards, the third card is hidden.
    for (std::size_t i = 0; i < projectUIElements.size(); ++i) {
        ResearchProjectCardUI* card = projectUIElements[i].Get();
        if (card == nullptr) continue;
        if (running != nullptr && i < running->size()) {
            card->GetNode().SetActive(true);
            card->SetQuest((*running)[i]);
        } else {
            card->GetNode().SetActive(false);
        }
    }
}

void CurrentResearchProjectsUI::QuestAborted() {
    onQuestAborted.Raise();
    Refresh();
}

void CurrentResearchProjectsUI::QuestCompleted() {
    onQuestCompleted.Raise();
    Refresh();
}

void CurrentResearchProjectsUI::Refresh() {
    UpdateQuestProjectsList();
    if (cardSelectAnimation) cardSelectAnimation->Reset();
}

void CurrentResearchProjectsUI::ShowProjectDescription(ResearchProjectCardUI* projectUI) {
    if (projectUI == nullptr) return;
    if (GetNode().IsActiveInHierarchy()) {
        if (cardSelectAnimation) cardSelectAnimation->ShowResearchProject(projectUI, {});
    } else {
        // A later request made while hidden replaces this one.
        cardToShow = projectUI;
    }
}

void CurrentResearchProjectsUI::ShowProjectDescription(const Quests::BaseQuestData* quest) {
    if (quest == nullptr) return;
    // Refilled first, so that a project started since the last refill already has a card to match.
    UpdateQuestProjectsList();
    for (const auto& card : projectUIElements)
        if (card && card->Quest() == quest) ShowProjectDescription(card.Get());
}

}  // namespace Vornel::Lab::ResearchProjects
