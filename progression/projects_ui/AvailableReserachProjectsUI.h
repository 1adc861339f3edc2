#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "progression/projects_ui/CardSelectAnimation.h"
#include "progression/projects_ui/ResearchProjectCardUI.h"

namespace Vornel::Lab::ResearchProjects {

// Tab one of the project menu: a card per offer of the quest manager. Tapping a card brings it
// forward with its details, whose accept button then accepts that card's project; once accepted
// the page draws the new offer and tells the menu (onSelectQuest), which turns to tab two.
class AvailableReserachProjectsUI : public Engine::Component {
public:
    void OnStarted() override;
    void OnEnabled() override;

    void UpdateQuestProjectsList();
    void Refresh();
    void QuestAccepted() { Refresh(); }
    void ShowProjectDescription(ResearchProjectCardUI* projectUI);

    std::vector<Engine::Ref<ResearchProjectCardUI>> projectUIElements{};
    Engine::Event<> onSelectQuest{};
    // Not read.
    Engine::Ref<Engine::Node> availableQuestsObjects{};
    Engine::Ref<Engine::Button> acceptQuestButton{};
    Engine::Ref<CardSelectAnimation> cardSelectAnimation{};

private:
    Engine::Subscription acceptBinding_{};
};

}  // namespace Vornel::Lab::ResearchProjects
