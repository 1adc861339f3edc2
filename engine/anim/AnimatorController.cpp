/*
 * Reads an animation state machine from its fields and, once they are in, turns the names in them
 * into indices so that playing it needs no name searches. OnAfterRead does this in a fixed order:
 * it checks the states, builds the full parameter list, judges each transition against both, then
 * sorts the valid ones into lists by the state they leave. Bad entries are reported as warnings
 * and left out, and the rest of the controller stays usable. The remaining methods are lookups
 * over those results.
 */
#include "engine/anim/AnimatorController.h"

#include <algorithm>

#include "engine/core/Console.h"

namespace Engine {

ENGINE_REGISTER_ASSET(AnimatorController);

namespace {
bool ParseParameterType(const std::string& name, AnimatorParameterType& out) {
    // The comma operator stores the kind first and then returns true. When no name matches, out
    // keeps the value it had.
    if (name == "Float") return out = AnimatorParameterType::Float, true;
    if (name == "Int") return out = AnimatorParameterType::Int, true;
    if (name == "Bool") return out = AnimatorParameterType::Bool, true;
    if (name == "Trigger") return out = AnimatorParameterType::Trigger, true;
    return false;
}

bool ParseConditionMode(const std::string& name, AnimatorConditionMode& out) {
    if (name == "If") return out = AnimatorConditionMode::If, true;
    if (name == "IfNot") return out = AnimatorConditionMode::IfNot, true;
    if (name == "Greater") return out = AnimatorConditionMode::Greater, true;
    if (name == "Less") return out = AnimatorConditionMode::Less, true;
    if (name == "Equals") return out = AnimatorConditionMode::Equals, true;
    if (name == "NotEqual") return out = AnimatorConditionMode::NotEqual, true;
    return false;
}
}  // namespace

void AnimatorParameter::VisitFields(FieldVisitor& visitor) {
    visitor("name", name);
    visitor("type", type);
    visitor("defaultValue", defaultValue);
}

void AnimatorCondition::VisitFields(FieldVisitor& visitor) {
    visitor("parameter", parameter);
    visitor("mode", mode);
    visitor("threshold", threshold);
}

void AnimatorState::VisitFields(FieldVisitor& visitor) {
    visitor("name", name);
    visitor("clip", clip);
    visitor("speed", speed);
    visitor("speedParameter", speedParameter);
}

void AnimatorTransition::VisitFields(FieldVisitor& visitor) {
    visitor("from", from);
    visitor("to", to);
    visitor("trigger", trigger);
    visitor("exitTime", exitTime);
    visitor("conditions", conditions);
}

void AnimatorController::VisitFields(FieldVisitor& visitor) {
    visitor("defaultState", defaultState);
    visitor("parameters", parameters);
    visitor("states", states);
    visitor("transitions", transitions);
}

// Can run again on the same controller: each derived list, index and valid flag is rebuilt here,
// so nothing from an earlier read survives.
void AnimatorController::OnAfterRead() {
    auto complain = [&](const std::string& text) {
        Report::Send(Severity::Warning, "Animator controller '" + GetName() + "': " + text);
    };
    for (std::size_t i = 0; i < states.size(); ++i) {
        if (states[i].name.empty()) complain("state " + std::to_string(i) + " has no name");
        // Compares with earlier states only, so each clashing pair is reported once: three states
        // of one name give three warnings.
        for (std::size_t j = 0; j < i; ++j)
            if (states[j].name == states[i].name) complain("two states are named '" + states[i].name + "'; the first wins");
    }
    if (!defaultState.empty() && FindState(defaultState) < 0)
        complain("default state '" + defaultState + "' does not exist; the first state is used");

    allParameters_.clear();
    auto known = [&](const std::string& name) {
        // Looks at the list as it stands at the time of the call, so the loops below also catch
        // names they have just added.
        return std::any_of(allParameters_.begin(), allParameters_.end(), [&](auto& p) { return p.name == name; });
    };
    for (auto& p : parameters) {
        if (!ParseParameterType(p.type, p.kind)) {
            complain("parameter '" + p.name + "' has unknown type '" + p.type + "'; left out");
            continue;
        }
        if (p.name.empty() || known(p.name)) {
            complain("a parameter has no name or a name used before; left out");
            continue;
        }
        // The copy takes the kind parsed above, so parsing has to come first.
        allParameters_.push_back(p);
    }
    // Comes before the transitions are checked, so a condition may test a trigger that only some
    // transition names, even a later one. A name already in the list is not added again, whatever
    // its type.
    for (auto& t : transitions)
        if (!t.trigger.empty() && !known(t.trigger)) {
            AnimatorParameter trigger;
            trigger.name = t.trigger;
            trigger.kind = AnimatorParameterType::Trigger;
            allParameters_.push_back(trigger);
        }

    for (std::size_t i = 0; i < transitions.size(); ++i) {
        AnimatorTransition& t = transitions[i];
        const std::string where = "transition " + std::to_string(i) + " (" + t.from + " -> " + t.to + ")";
        // Stays false through each early continue below; only a transition that passes all the
        // checks is set valid at the end.
        t.valid = false;
        t.fromIndex = t.from == AnimatorTransition::kAnyState ? -1 : FindState(t.from);
        t.toIndex = FindState(t.to);
        // An index of -1 stands for any state as well as for a name not found, so the name has to
        // be compared too.
        if (t.from != AnimatorTransition::kAnyState && t.fromIndex < 0) {
            complain(where + " starts at an unknown state; left out");
            continue;
        }
        if (t.toIndex < 0) {
            complain(where + " goes to an unknown state; left out");
            continue;
        }
        bool conditionsOk = true;
        // Runs on after a bad condition so that each one gets its own warning.
        for (auto& c : t.conditions) {
            if (!ParseConditionMode(c.mode, c.kind)) {
                complain(where + " has a condition of unknown mode '" + c.mode + "'; left out");
                conditionsOk = false;
            } else if (!known(c.parameter)) {
                complain(where + " tests unknown parameter '" + c.parameter + "'; left out");
                conditionsOk = false;
            }
        }
        // One bad condition drops the whole transition: without that condition it could fire when
        // it was not meant to.
        if (!conditionsOk) continue;
        // From any state without a condition it would fire every frame, restarting its target forever.
        if (t.fromIndex < 0 && t.trigger.empty() && t.conditions.empty()) {
            complain(where + " from any state needs a trigger or a condition; left out");
            continue;
        }
        t.valid = true;
    }

    // Positions are only looked up now that the list is complete. They match the order of
    // AllParameters().
    auto indexOf = [&](const std::string& name) {
        for (std::size_t i = 0; i < allParameters_.size(); ++i)
            if (allParameters_[i].name == name) return static_cast<int>(i);
        return -1;
    };
    for (auto& state : states) state.speedParameterIndex = state.speedParameter.empty() ? -1 : indexOf(state.speedParameter);
    fromAny_.clear();
    // One empty list per state, so a valid fromIndex can be used without a bounds check. With
    // states Hidden (0) and Open (1), and transitions "*" to Open (0) and Open to Hidden (1),
    // fromAny_ becomes {0} and fromState_ becomes {{}, {1}}.
    fromState_.assign(states.size(), {});
    for (std::size_t i = 0; i < transitions.size(); ++i) {
        AnimatorTransition& t = transitions[i];
        t.triggerIndex = t.trigger.empty() ? -1 : indexOf(t.trigger);
        for (auto& c : t.conditions) c.parameterIndex = indexOf(c.parameter);
        if (!t.valid) continue;
        if (t.fromIndex < 0)
            fromAny_.push_back(static_cast<int>(i));
        else
            fromState_[static_cast<std::size_t>(t.fromIndex)].push_back(static_cast<int>(i));
    }
    // The counter is shared by all controllers, so no two reads get the same number, even on
    // different controllers. The first read gets 1, which leaves 0 for a controller not read yet.
    static std::uint64_t lastRevision = 0;
    revision_ = ++lastRevision;
}

const std::vector<int>& AnimatorController::TransitionsFrom(int state) const {
    // Static, so the reference returned for -1 or an index out of range stays good after the call.
    static const std::vector<int> none;
    return state >= 0 && state < static_cast<int>(fromState_.size()) ? fromState_[static_cast<std::size_t>(state)] : none;
}

int AnimatorController::FindState(const std::string& name) const {
    for (std::size_t i = 0; i < states.size(); ++i)
        if (states[i].name == name) return static_cast<int>(i);
    return -1;
}

int AnimatorController::DefaultStateIndex() const {
    if (states.empty()) return -1;
    // An unknown default gives -1 here and falls back to state 0, as the warning in OnAfterRead
    // says.
    const int found = defaultState.empty() ? -1 : FindState(defaultState);
    return found >= 0 ? found : 0;
}

// States without a clip are skipped. Clips are compared by pointer, so two different clips with
// the same name both stay in the list.
std::vector<AnimationClip*> AnimatorController::AnimationClips() const {
    std::vector<AnimationClip*> out;
    for (auto& s : states)
        if (AnimationClip* clip = s.clip.Get(); clip && std::find(out.begin(), out.end(), clip) == out.end())
            out.push_back(clip);
    return out;
}

// Builds the clip list anew on each call, so keep the result rather than asking every frame.
AnimationClip* AnimatorController::GetClip(const std::string& clipName) const {
    for (AnimationClip* clip : AnimationClips())
        if (clip->GetName() == clipName) return clip;
    return nullptr;
}

}  // namespace Engine
