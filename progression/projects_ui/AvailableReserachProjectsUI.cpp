/*
 * Matches a fixed set of cards to the quest manager's offers by position and points the accept
 * button at the card last opened. Start-up, quest changes and Refresh share
 * UpdateQuestProjectsList; Refresh first has the animation put the cards back in place.
 */
#include "progression/projects_ui/AvailableReserachProjectsUI.h"

#include "progression/projects_ui/ProjectViewRefresh.h"
#include "progression/quests/QuestManager.h"

namespace Vornel::Lab::ResearchProjects {

void AvailableReserachProjectsUI::OnStarted() {
    ProjectViewRefresh::FollowQuests(*this, [this] { UpdateQuestProjectsList(); });
    UpdateQuestProjectsList();
    for (const auto& card : projectUIElements) {
        if (!card) continue;
        Engine::Ref<ResearchProjectCardUI> shown = card;
        Keep(card->onSelectQuest.Add([this, shown] { ShowProjectDescription(shown.Get()); }));
        Keep(card->onAcceptQuest.Add([this] {
            Refresh();
            onSelectQuest.Raise();
        }));
    }
}

void AvailableReserachProjectsUI::OnEnabled() { Refresh(); }

void AvailableReserachProjectsUI::UpdateQuestProjectsList() {
    const std::vector<Quests::QuestManager::AvailableQuest>* offers =
        Quests::QuestManager::Exist() ? &Quests::QuestManager::instance->availableQuests : nullptr;
    for (std::size_t i = 0; i < projectUIElements.size(); ++i) {
        ResearchProjectCardUI* card = projectUIElements[i].Get();
        if (card == nullptr) continue;
        // Offer i goes to card i. With three cards and two offers the third card is hidden, and
        // offers beyond the last card are not shown.
        if (offers != nullptr && i < offers->size() && (*offers)[i].questData) {
            card->GetNode().SetActive(true);
            card->SetQuest((*offers)[i]);
        } else {
            card->GetNode().SetActive(false);
        }
    }
}

void AvailableReserachProjectsUI::Refresh() {
    if (cardSelectAnimation) cardSelectAnimation->Reset();
    UpdateQuestProjectsList();
}

void AvailableReserachProjectsUI::ShowProjectDescription(ResearchProjectCardUI* projectUI) {
    if (projectUI == nullptr) return;
    if (acceptQuestButton) {
        Engine::Ref<ResearchProjectCardUI> card(projectUI);
        // Held in its own member rather than through Keep, since opening another card replaces
        // this binding.
        acceptBinding_ = acceptQuestButton->onClick.Add([card] {
            if (card) card->Select();
        });
    }
    if (cardSelectAnimation) cardSelectAnimation->ShowResearchProject(projectUI, {});
}

}  // namespace Vornel::Lab::ResearchProjects
