#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "progression/projects_ui/ResearchProjectCardRequirement.h"
#include "progression/projects_ui/ResearchProjectCardReward.h"
#include "progression/quests/QuestManager.h"

namespace Vornel::Lab::ResearchProjects {

// One research project on a card of the project menu: title, goals with their amounts, rewards
// with their quality marks and the time limit. An offered card is how a project is accepted, a
// current card how one is aborted; both ask the player first and act through the quest manager.
// The card holds one project at a time and redraws on every quest event.
class ResearchProjectCardUI : public Engine::Component {
public:
    using AvailableQuest = Quests::QuestManager::AvailableQuest;
    using ActiveQuestT = Quests::ActiveQuest;

    static constexpr int MaxDisplayReward = 3;

    void OnCreated() override;
    void OnStarted() override;

    void SetQuest(const AvailableQuest& newQuest);
    void SetQuest(const ActiveQuestT& newQuest);
    void SelectQuest();
    // Asks before accepting; refuses while the lab runs as many projects as it may.
    void Select();
    void ConfirmQuestAccept();
    void RequestAbortQuest();
    void AbortQuest();
    void UpdateUI();
    void UpdateAvailableProjectUI();
    void UpdateCurrentProjectUI();
    void UpdateBaseUI();
    void SetRewardsUI();

    std::string Title() const;
    std::string Description() const;
    std::span<const Quests::BaseQuestRequirements> Requirements() const;
    Quests::QuestRewardData* Rewards() const;
    Quests::BaseQuestData* Quest() const;
    const std::optional<AvailableQuest>& GetAvailableQuest() const { return availableQuest; }
    // The shown project while it still runs.
    ActiveQuestT* ActiveQuest() const;

    bool isCurrentProject = false;
    Engine::Ref<Engine::Button> acceptButton{};
    Engine::Ref<Engine::Node> disableProjectOverlay{};
    Engine::Ref<Engine::Button> abortBtn{};
    Engine::Ref<Engine::Text> questTitleText{};
    // The picture of the project's kind.
    Engine::Ref<Engine::Image> questTypeImage{};
    Engine::Ref<Engine::Node> projectContainer{};
    std::vector<Engine::Ref<ResearchProjectCardRequirement>> requirements{};
    std::vector<Engine::Ref<ResearchProjectCardReward>> rewards{};
    Engine::Ref<Engine::Text> timeToComplete{};
    Engine::Ref<Engine::Node> timeContrainer{};
    std::optional<AvailableQuest> availableQuest{};
    // Which running project the card shows: the store moves its projects, their serials stay.
    std::uint64_t activeQuest = 0;

    Engine::Event<> onSelectQuest{};
    Engine::Event<> onAcceptQuest{};
    Engine::Event<> onAbortQuest{};

private:
    void BindAcceptOnce();
    bool acceptBound_ = false;
};

}  // namespace Vornel::Lab::ResearchProjects
