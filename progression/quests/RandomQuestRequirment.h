#pragma once

#include "engine/core/Object.h"
#include "engine/data/Fields.h"
#include "lab/actions/GeneratedAction.h"
#include "progression/quests/BaseQuestRequirements.h"

namespace Vornel::Quests {

// One requirement alternative of a random project template. In play the chosen alternative's
// standardRequirement is the project's one goal; the event goal serves the template's generator,
// which sets a goal relative to how often the action has been raised in the whole game.
class RandomQuestRequirment : public Engine::Serializable {
public:
    struct RandomEventGoal : Engine::Serializable {
        // The action's call total times the multiplier, truncated; 0 (warned) without an action
        // manager or an action.
        float CaculateGoal() const;
        void VisitFields(Engine::FieldVisitor& v) override;

        bool hasEvent = false;
        Engine::Ref<GeneratedAction> totalAction{};
        float multiplier = 0.0f;
    };

    void VisitFields(Engine::FieldVisitor& v) override;

    BaseQuestRequirements standardRequirement{};
    RandomEventGoal randomEventGoal{};
};

}  // namespace Vornel::Quests
