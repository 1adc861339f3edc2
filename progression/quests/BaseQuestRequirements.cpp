/*
 * Connects a requirement to the thing it counts and returns a RequirementListener that owns the
 * connection. An action is tracked through an owner object plus a method name, whereas a shared
 * variable or the freezer is tracked through a subscription. Whichever is used, destroying,
 * detaching or overwriting the listener ends the connection, so a caller that discards the
 * returned value stops counting at once.
 */
#include "progression/quests/BaseQuestRequirements.h"

#include <utility>

#include "foundation/log/ConsoleLog.h"
#include "lab/freezer/Freezer.h"

namespace Vornel::Quests {

// The source gives up its owner and action, so its destructor finds nothing to remove from the
// action.
RequirementListener::RequirementListener(RequirementListener&& other) noexcept
    : owner_(std::move(other.owner_)),
      action_(std::exchange(other.action_, nullptr)),
      subscription_(std::move(other.subscription_)) {}

RequirementListener& RequirementListener::operator=(RequirementListener&& other) noexcept {
    if (this != &other) {
        // The connection held so far is taken off first; overwriting the owner before that would
        // lose the identity its removal needs.
        Detach();
        owner_ = std::move(other.owner_);
        action_ = std::exchange(other.action_, nullptr);
        subscription_ = std::move(other.subscription_);
    }
    return *this;
}

RequirementListener RequirementListener::Holding(Engine::Subscription subscription) {
    RequirementListener held;
    held.subscription_ = std::move(subscription);
    return held;
}

void RequirementListener::Detach() {
    // Removal goes by owner and method name, so an empty function serves here. It must come before
    // the owner is reset, because the owner's address is part of that identity.
    if (owner_ && action_) action_->Remove(GeneratedAction::FloatListener(owner_.get(), kMethod, {}));
    owner_.reset();
    action_.Reset();
    subscription_.Reset();
}

std::string BaseQuestRequirements::RequirementName() const {
    if (goalType == RequirementGoalType::Event && questAction) return questAction->GetName();
    if (goalType == RequirementGoalType::Varrible && sharedVar) return sharedVar->GetName();
    return {};
}

RequirementListener BaseQuestRequirements::AddActionListener(std::function<void(float)> listener) const {
    RequirementListener attached;
    switch (goalType) {
        case RequirementGoalType::Event:
            if (!questAction) break;
            // The owner lives on the heap so that its address stays the same when the listener is
            // moved, for example inside a growing vector.
            attached.owner_ = std::make_unique<Engine::Object>(RequirementListener::kMethod);
            attached.action_ = questAction;
            questAction->Add(GeneratedAction::FloatListener(attached.owner_.get(), RequirementListener::kMethod,
                                                            std::move(listener)));
            return attached;
        case RequirementGoalType::Varrible:
            if (!sharedVar) break;
            attached.subscription_ = sharedVar->onChange.Add(std::move(listener));
            return attached;
        default:
            Qev::ConsoleLog::Print("Goal Type not defined");
            return attached;
    }
    // Reached only through the breaks above, when an Event or Varrible goal has no source set. The
    // listener returned is unattached.
    Qev::ConsoleLog::PrintError("Quest Action not found");
    return attached;
}

RequirementListener BaseQuestRequirements::AddCellListener(std::function<void()> listener) const {
    RequirementListener attached;
    if (goalType != RequirementGoalType::Cell) {
        Qev::ConsoleLog::Print("Goal Type not defined");
        return attached;
    }
    if (!cellGoal) {
        Qev::ConsoleLog::PrintError("Quest Action not found");
        return attached;
    }
    // Without a freezer the result is unattached and nothing is logged, so callers can check
    // IsAttached.
    if (Shared::Freezer::Exist())
        attached.subscription_ = Shared::Freezer::instance->OnVariableChange().Add([listener = std::move(listener)] {
            if (listener) listener();
        });
    return attached;
}

void BaseQuestRequirements::VisitFields(Engine::FieldVisitor& v) {
    v("requirementType", requirementType);
    v("questAction", questAction);
    v("sharedVar", sharedVar);
    v("cellGoal", cellGoal);
    v("goalText", goalText);
    v("requirementName", requirementName);
    v("hideGoalRequirements", hideGoalRequirements);
    v("goalAmount", goalAmount);
    v("removeRequirementOnSuccess", removeRequirementOnSuccess);
    v("goalType", goalType);
}

}  // namespace Vornel::Quests
