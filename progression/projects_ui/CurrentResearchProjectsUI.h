#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "progression/projects_ui/CardSelectAnimation.h"
#include "progression/projects_ui/ResearchProjectCardUI.h"
#include "progression/projects_ui/ResearchProjectInfoUI.h"

namespace Vornel::Lab::ResearchProjects {

// Tab two of the project menu: a card per running project. A card asked for while the page is
// hidden waits and is shown as soon as the page is.
class CurrentResearchProjectsUI : public Engine::Component {
public:
    void OnStarted() override;
    void OnEnabled() override;

    void UpdateQuestProjectsList();
    void QuestAborted();
    void QuestCompleted();
    void Refresh();
    void ShowProjectDescription(ResearchProjectCardUI* projectUI);
    void ShowProjectDescription(const Quests::BaseQuestData* quest);

    std::vector<Engine::Ref<ResearchProjectCardUI>> projectUIElements{};
    // Not read.
    Engine::Ref<Engine::Node> currentQuestsOverview{};
    Engine::Ref<ResearchProjectInfoUI> questInfoUI{};
    Engine::Ref<CardSelectAnimation> cardSelectAnimation{};
    Engine::Event<> onQuestCompleted{};
    Engine::Event<> onQuestAborted{};
    Engine::Ref<ResearchProjectCardUI> cardToShow{};
};

}  // namespace Vornel::Lab::ResearchProjects
