#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/data/Fields.h"
#include "foundation/variables/FloatVariable.h"
#include "lab/actions/GeneratedAction.h"
#include "lab/farm/BaseCellData.h"
#include "progression/quests/QuestRequirementType.h"

namespace Vornel::Quests {

// A listener that a requirement put on what it counts. Dropping it takes the listener off again,
// so a counter that goes with its project leaves nothing behind on the shared assets.
class RequirementListener {
public:
    RequirementListener() = default;
    RequirementListener(RequirementListener&& other) noexcept;
    RequirementListener& operator=(RequirementListener&& other) noexcept;
    RequirementListener(const RequirementListener&) = delete;
    RequirementListener& operator=(const RequirementListener&) = delete;
    ~RequirementListener() { Detach(); }

    // Holds a subscription the same way.
    static RequirementListener Holding(Engine::Subscription subscription);

    void Detach();
    bool IsAttached() const { return owner_ != nullptr || subscription_.IsActive(); }

private:
    friend class BaseQuestRequirements;
    static inline const std::string kMethod = "UpdateGoal";

    // Who the generated action's listener belongs to: the action takes off exactly this one.
    std::unique_ptr<Engine::Object> owner_{};
    Engine::Ref<GeneratedAction> action_{};
    Engine::Subscription subscription_{};
};

// One goal of a research project: what it counts (a generated action, a shared variable or the
// frozen cells of a type), how much, and the kind of goal it is for its icons.
class BaseQuestRequirements : public Engine::Serializable {
public:
    enum class RequirementGoalType : std::int32_t { Event = 0, Varrible = 1, Social = 2, Cell = 3, NONE = 4 };

    GeneratedAction* QuestAction() const { return questAction.Get(); }
    void QuestAction(GeneratedAction* value) { questAction = value; }
    Qev::Variables::FloatVariable* SharedVar() const { return sharedVar.Get(); }
    Farm::BaseCellData* CellGoal() const { return cellGoal.Get(); }

    // The key a saved counter finds its requirement by: the action's asset name for an Event goal,
    // the variable's for a Varrible goal, else empty.
    std::string RequirementName() const;

    // An Event goal hears every amount its action is raised with, a Varrible goal every change of
    // its variable. Nothing is attached (and this is logged) for other goals or a missing source.
    RequirementListener AddActionListener(std::function<void(float)> listener) const;
    // A Cell goal hears every change of the freezer.
    RequirementListener AddCellListener(std::function<void()> listener) const;

    void VisitFields(Engine::FieldVisitor& v) override;

    Engine::Ref<QuestRequirementType> requirementType{};
    Engine::Ref<GeneratedAction> questAction{};
    Engine::Ref<Qev::Variables::FloatVariable> sharedVar{};
    Engine::Ref<Farm::BaseCellData> cellGoal{};
    // Authored only; the verb shown comes from the counter.
    std::string goalText = "Develop";
    std::string requirementName{};
    bool hideGoalRequirements = false;
    float goalAmount = 0.0f;
    // On collection the goal is taken off the shared variable.
    bool removeRequirementOnSuccess = false;
    RequirementGoalType goalType = RequirementGoalType::NONE;
};

}  // namespace Vornel::Quests
