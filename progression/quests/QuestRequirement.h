#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/data/Fields.h"
#include "progression/quests/BaseQuestRequirements.h"

namespace Vornel::Quests {

// The live counter of one requirement of an accepted project. It listens to what its requirement
// counts and latches once the goal is reached; after each change it calls back, so the quest
// manager checks the project at once. A Varrible or Cell counter shows the variable's value or the
// frozen count from the moment it is bound. Moving a counter keeps its listener; a copy is the
// numbers alone, bound to nothing; a counter that goes takes its listener with it.
class QuestRequirement : public Engine::Serializable {
public:
    using Callback = std::function<void()>;

    QuestRequirement() = default;
    QuestRequirement(const BaseQuestRequirements& requirement, Callback onUpdateGoal);
    // A goal of 1 or 0, bound to nothing.
    QuestRequirement(bool goal, const BaseQuestRequirements& requirement, Callback onUpdateGoal);
    QuestRequirement(const QuestRequirement& other);
    QuestRequirement& operator=(const QuestRequirement& other);
    QuestRequirement(QuestRequirement&& other) noexcept;
    QuestRequirement& operator=(QuestRequirement&& other) noexcept;
    ~QuestRequirement() override = default;

    // The requirement's goal and nothing done, following nothing: what an offered project shows.
    static QuestRequirement ForDisplay(const BaseQuestRequirements& requirement);

    // Binds to the requirement (replacing any earlier binding) and takes up the current value.
    void Initialize(const BaseQuestRequirements& requirement, Callback onUpdateGoal);
    // Takes its listener off; the numbers stay.
    void Detach();
    bool IsBound() const { return link_ && link_->listener.IsAttached(); }

    // The listeners of an Event, a Varrible and a Cell goal.
    void UpdateGoal(float valueToAdd);
    void SetValue(float newValue);
    void SetCellValue();
    // Takes up the variable's value or the frozen count now; for a Varrible goal it also follows
    // the variable's updates. Nothing in the game calls it.
    void Init();

    // The verb shown with the goal ("Feed", "Freeze", "Create medium").
    std::string ActionString() const;
    // Not clamped.
    float PercentageDone() const { return goal != 0.0f ? currentValue / goal : 0.0f; }
    float CurrentValue() const { return currentValue; }
    float Goal() const { return goal; }
    const BaseQuestRequirements* Requirement() const { return requirement_; }
    bool IsRequirementMet() const { return requirementsMet; }

    void VisitFields(Engine::FieldVisitor& v) override;

    bool requirementsMet = false;
    float currentValue = 0.0f;
    float goal = 10.0f;
    // Saved, never set or read.
    bool removeOnCompletion = false;

private:
    // Where the listener reaches the counter; it moves with the counter.
    struct Link {
        QuestRequirement* counter = nullptr;
        RequirementListener listener{};
        RequirementListener updates{};
    };

    void Latch();
    void TakeUpCurrentValue();
    void Notify() const;

    // The definition requirement lives in its asset, which outlives every counter.
    const BaseQuestRequirements* requirement_ = nullptr;
    // Shared, so a listener can hold on to it while the callback ends this very counter.
    std::shared_ptr<const Callback> onUpdateGoal_{};
    std::unique_ptr<Link> link_{};
};

}  // namespace Vornel::Quests
