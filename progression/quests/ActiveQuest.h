#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/data/Fields.h"
#include "progression/quests/BaseQuestRequirements.h"
#include "progression/quests/QuestRequirement.h"
#include "progression/rewards/QuestRewardData.h"

namespace Vornel::Quests {

class BaseQuestData;
class RandomQuestData;

// An accepted research project: which definition it runs (found again by id after a load), when
// it started, whether it is complete, the title, description and requirement a random template's
// offer drew, and one progress record per requirement. Each record's counter follows what its
// requirement counts while the project runs; the project going takes every listener with it.
class ActiveQuest : public Engine::Serializable {
public:
    using Callback = std::function<void()>;

    struct ActiveRandomQuestData : Engine::Serializable {
        ActiveRandomQuestData() = default;
        ActiveRandomQuestData(int title, int description, int requirement)
            : requirement(requirement), title(title), description(description) {}
        void VisitFields(Engine::FieldVisitor& v) override;

        int requirement = -1;
        int title = -1;
        int description = -1;
    };

    class RequirementProgression : public Engine::Serializable {
    public:
        RequirementProgression() = default;
        RequirementProgression(const BaseQuestRequirements& baseRequirement, Callback onUpdateGoal);

        QuestRequirement& Requirement() { return requirement; }
        const QuestRequirement& Requirement() const { return requirement; }
        bool IsInitialized() const { return isInitialized; }
        void InitializeRequirement(const BaseQuestRequirements& req, Callback onUpdateGoal);

        void VisitFields(Engine::FieldVisitor& v) override;

        QuestRequirement requirement{};
        bool isInitialized = false;
        BaseQuestRequirements::RequirementGoalType requirementType = BaseQuestRequirements::RequirementGoalType::NONE;
        std::string requirementName{};
    };

    ActiveQuest();
    ActiveQuest(BaseQuestData* quest, float startTime, Callback onQuestUpdate);
    ActiveQuest(RandomQuestData* quest, float startTime, int title, int description, int requirement,
                Callback onQuestUpdate);
    ActiveQuest(ActiveQuest&& other) noexcept;
    ActiveQuest& operator=(ActiveQuest&& other) noexcept;
    ActiveQuest(const ActiveQuest&) = delete;
    ActiveQuest& operator=(const ActiveQuest&) = delete;
    ~ActiveQuest() override = default;

    void SetQuestData(BaseQuestData* quest);
    void SetRandomQuestData(RandomQuestData* quest, int title, int description, int requirement);
    void InitializeQuestRequirements(Callback onQuestUpdate);

    BaseQuestData* QuestData() const { return questData.Get(); }
    float StartTime() const { return startTime; }
    bool IsCompleted() const { return isCompleted; }
    bool IsRandomQuest() const { return isRandomQuest; }
    std::vector<RequirementProgression>& RequirementProgressions() { return requirementProgressions; }
    const std::vector<RequirementProgression>& RequirementProgressions() const { return requirementProgressions; }
    bool HasLoadedQuest() const { return static_cast<bool>(questData); }
    // Tells this project apart from every other one of the run, across moves in the store.
    std::uint64_t Serial() const { return serial_; }

    // A random project's drawn text, with its placeholders filled in; else the definition's.
    std::string Title() const;
    std::string Description() const;
    // The drawn requirement for a random project, else the definition's list.
    std::span<const BaseQuestRequirements> Requirements() const;
    QuestRewardData* Rewards() const;
    // The bundle its collection pays; none when a random template has no entry for it.
    QuestRewardData* GetRewardData() const;

    bool CheckIsCompleted();
    bool IsQuestValid() const;
    bool IsRandomDataValid() const;
    // Binding after a load: the definition found again and every counter bound to its requirement.
    bool Initialize(Callback onUpdateGoal);
    void ValidateQuestRequirements(Callback onUpdateGoal);
    // Every counter stops listening.
    void Detach();

    void VisitFields(Engine::FieldVisitor& v) override;

    Engine::Ref<BaseQuestData> questData{};
    int id = -1;
    float startTime = -1.0f;
    bool isCompleted = false;
    bool isRandomQuest = false;
    ActiveRandomQuestData randomQuestData{};
    std::vector<RequirementProgression> requirementProgressions{};

private:
    RandomQuestData* Template() const;
    bool HasRandomChoices() const { return isRandomQuest && IsRandomDataValid(); }
    std::string FillPlaceholders(std::string text) const;

    std::uint64_t serial_ = 0;
};

}  // namespace Vornel::Quests
