/*
 * Keeps one project requirement's progress in step with the game. Binding picks a listener by goal
 * type: an Event adds the amounts it is sent, while Varrible and Cell goals read the present total
 * afresh. Each change runs the same path: update the value, latch the met flag, then call back.
 * Listeners reach the counter through a heap-held Link, so a counter can move, for instance inside
 * a growing vector, without subscribing again.
 */
#include "progression/quests/QuestRequirement.h"

#include <algorithm>
#include <utility>

#include "lab/freezer/Freezer.h"
#include "progression/quests/RequirementNameToGoalText.h"

namespace Vornel::Quests {

using Goal = BaseQuestRequirements::RequirementGoalType;

namespace {
// An empty callback becomes null, so Notify has one pointer to test and never invokes an empty
// function, which would throw.
std::shared_ptr<const QuestRequirement::Callback> Share(QuestRequirement::Callback callback) {
    if (!callback) return nullptr;
    return std::make_shared<const QuestRequirement::Callback>(std::move(callback));
}
}  // namespace

// The goal must be set before Initialize, which doesn't set it but may latch against it straight
// away.
QuestRequirement::QuestRequirement(const BaseQuestRequirements& requirement, Callback onUpdateGoal)
    : goal(requirement.goalAmount) {
    Initialize(requirement, std::move(onUpdateGoal));
}

QuestRequirement::QuestRequirement(bool goal, const BaseQuestRequirements& requirement, Callback onUpdateGoal)
    : goal(goal ? 1.0f : 0.0f), requirement_(&requirement), onUpdateGoal_(Share(std::move(onUpdateGoal))) {}

// The link stays behind because its listeners point at the source counter; the copy needs
// Initialize before it follows anything.
QuestRequirement::QuestRequirement(const QuestRequirement& other)
    : Engine::Serializable(other),
      requirementsMet(other.requirementsMet),
      currentValue(other.currentValue),
      goal(other.goal),
      removeOnCompletion(other.removeOnCompletion),
      requirement_(other.requirement_),
      onUpdateGoal_(other.onUpdateGoal_) {}

QuestRequirement& QuestRequirement::operator=(const QuestRequirement& other) {
    // Without this test, self-assignment would drop the counter's own listeners.
    if (this != &other) {
        link_.reset();
        requirementsMet = other.requirementsMet;
        currentValue = other.currentValue;
        goal = other.goal;
        removeOnCompletion = other.removeOnCompletion;
        requirement_ = other.requirement_;
        onUpdateGoal_ = other.onUpdateGoal_;
    }
    return *this;
}

QuestRequirement::QuestRequirement(QuestRequirement&& other) noexcept
    : requirementsMet(other.requirementsMet),
      currentValue(other.currentValue),
      goal(other.goal),
      removeOnCompletion(other.removeOnCompletion),
      requirement_(std::exchange(other.requirement_, nullptr)),
      onUpdateGoal_(std::move(other.onUpdateGoal_)),
      link_(std::move(other.link_)) {
    // The listeners captured the Link's address, which a move leaves unchanged, so redirecting
    // this one pointer is enough.
    if (link_) link_->counter = this;
}

QuestRequirement& QuestRequirement::operator=(QuestRequirement&& other) noexcept {
    if (this != &other) {
        requirementsMet = other.requirementsMet;
        currentValue = other.currentValue;
        goal = other.goal;
        removeOnCompletion = other.removeOnCompletion;
        requirement_ = std::exchange(other.requirement_, nullptr);
        onUpdateGoal_ = std::move(other.onUpdateGoal_);
        // The Link held until now is destroyed here, and its listeners with it.
        link_ = std::move(other.link_);
        if (link_) link_->counter = this;
    }
    return *this;
}

QuestRequirement QuestRequirement::ForDisplay(const BaseQuestRequirements& requirement) {
    QuestRequirement shown;
    shown.goal = requirement.goalAmount;
    shown.requirement_ = &requirement;
    return shown;
}

void QuestRequirement::Initialize(const BaseQuestRequirements& requirement, Callback onUpdateGoal) {
    requirement_ = &requirement;
    onUpdateGoal_ = Share(std::move(onUpdateGoal));
    // Assigning the new Link destroys the old one, so a second call doesn't count each event
    // twice.
    link_ = std::make_unique<Link>();
    link_->counter = this;
    Link* link = link_.get();
    switch (requirement.goalType) {
        case Goal::Event:
            link->listener = requirement.AddActionListener([link](float amount) { link->counter->UpdateGoal(amount); });
            break;
        case Goal::Varrible:
            link->listener = requirement.AddActionListener([link](float amount) { link->counter->SetValue(amount); });
            break;
        case Goal::Cell:
            link->listener = requirement.AddCellListener([link] { link->counter->SetCellValue(); });
            break;
        default:
            break;
    }
    // Latches without calling back, so a goal already reached at binding is seen only when the
    // caller checks. An Event has no total to read and keeps its count.
    TakeUpCurrentValue();
}

void QuestRequirement::Detach() { link_.reset(); }

void QuestRequirement::TakeUpCurrentValue() {
    if (requirement_ == nullptr) return;
    if (requirement_->goalType == Goal::Varrible && requirement_->SharedVar() != nullptr) {
        currentValue = requirement_->SharedVar()->Value();
        Latch();
    } else if (requirement_->goalType == Goal::Cell && requirement_->CellGoal() != nullptr && Shared::Freezer::Exist()) {
        // A type never frozen counts as none, not as -1.
        currentValue = static_cast<float>(std::max(0, Shared::Freezer::instance->GetNumberOfCells(requirement_->CellGoal())));
        Latch();
    }
}

// One-way: with a goal of 10, a value of 12 sets the flag and a later drop to 4 leaves it set.
void QuestRequirement::Latch() {
    if (currentValue >= goal) requirementsMet = true;
}

// Last in each listener: the callback may end the project, and this counter with it.
void QuestRequirement::Notify() const {
    // The local copy keeps the function alive if the callback destroys this counter; no member may
    // be touched after the call.
    if (const std::shared_ptr<const Callback> callback = onUpdateGoal_) (*callback)();
}

// With a goal of 10 and 7 counted, an amount of 3 gives 10 and latches.
void QuestRequirement::UpdateGoal(float valueToAdd) {
    currentValue += valueToAdd;
    Latch();
    Notify();
}

// The argument is ignored in favour of the variable itself, which is why Init can pass 0 without
// resetting progress.
void QuestRequirement::SetValue(float newValue) {
    (void)newValue;
    if (requirement_ != nullptr && requirement_->SharedVar() != nullptr) currentValue = requirement_->SharedVar()->Value();
    Latch();
    Notify();
}

void QuestRequirement::SetCellValue() {
    TakeUpCurrentValue();
    Notify();
}

void QuestRequirement::Init() {
    if (requirement_ == nullptr) return;
    if (requirement_->goalType == Goal::Varrible && requirement_->SharedVar() != nullptr) {
        SetValue(0.0f);
        // A copied or detached counter has no Link; an existing one is kept, along with its main
        // listener.
        if (!link_) {
            link_ = std::make_unique<Link>();
            link_->counter = this;
        }
        Link* link = link_.get();
        link->updates = RequirementListener::Holding(
            requirement_->SharedVar()->onUpdate.Add([link] { link->counter->SetValue(0.0f); }));
    } else if (requirement_->goalType == Goal::Cell) {
        SetCellValue();
    }
}

std::string QuestRequirement::ActionString() const {
    if (requirement_ != nullptr) {
        if (requirement_->goalType != Goal::Event && requirement_->SharedVar() != nullptr)
            return RequirementNameToGoalText::GetGoalTextFromName(requirement_->SharedVar()->GetName());
        if (requirement_->goalType == Goal::Event && requirement_->QuestAction() != nullptr)
            return requirement_->QuestAction()->actionText;
    }
    return "Develop";
}

// The requirement, callback and link aren't stored, so a loaded counter must be bound again;
// Initialize leaves the loaded goal and met flag standing.
void QuestRequirement::VisitFields(Engine::FieldVisitor& v) {
    v("requirementsMet", requirementsMet);
    v("currentValue", currentValue);
    v("goal", goal);
    v("removeOnCompletion", removeOnCompletion);
}

}  // namespace Vornel::Quests
