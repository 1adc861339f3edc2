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
#include "engine/ui/Text.h"
#include "progression/projects_ui/CurrentRequirementUI.h"
#include "progression/projects_ui/ResearchProjectCardUI.h"

namespace Vornel::Lab::ResearchProjects {

// The details of the project the card animation brought forward: a copy of its card, the
// description, the grant it pays, a progress row per goal, and the abort and claim buttons. An
// offer's rows show its goals with nothing done; a running project's follow its counters on every
// tick and quest update.
class ResearchProjectInfoUI : public Engine::Component {
public:
    using AvailableQuest = Quests::QuestManager::AvailableQuest;

    void OnCreated() override;
    void OnStarted() override;

    Quests::QuestManager* QuestController();
    void SetQuest(const Quests::ActiveQuest& activeQuest);
    void SetQuest(const AvailableQuest& availableQuest);
    void SetQuest();
    void UpdateUI();
    void AbortQuest();
    void AttemptToClaimReward();
    void DEBUG_ForceComplete() {}

    std::string Title() const;
    std::string Description() const;
    std::span<const Quests::BaseQuestRequirements> Requirements() const;
    Quests::QuestRewardData* Rewards() const;
    Quests::BaseQuestData* Quest() const;
    Quests::ActiveQuest* ActiveQuest() const;

    Engine::Ref<Quests::QuestManager> questManager{};
    Engine::Ref<ResearchProjectCardUI> researchCard{};
    Engine::Ref<Engine::Text> projectTitleText{};
    Engine::Ref<Engine::Text> projectDescriptionText{};
    Engine::Ref<Engine::Text> questRewardGrantText{};
    std::vector<Engine::Ref<CurrentRequirementUI>> requirmentUI{};
    Engine::Ref<Engine::Button> abortQuestButton{};
    Engine::Ref<Engine::Button> claimRewardsButton{};
    bool isDebug = false;
    Engine::Ref<Engine::Node> debugContatiner{};
    std::uint64_t activeQuest = 0;
    std::optional<AvailableQuest> availableQuest{};

    Engine::Event<> onQuestAborted{};
    Engine::Event<> onQuestCompleted{};

private:
    void DrawTitleAndDescription();
    void DrawRows(bool fromOffer);
};

}  // namespace Vornel::Lab::ResearchProjects
