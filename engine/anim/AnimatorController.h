#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/core/Object.h"
#include "engine/data/DataAsset.h"

namespace Engine {

enum class AnimatorParameterType { Float, Int, Bool, Trigger };

// A named value that conditions test; "type" is "Float", "Int", "Bool" or "Trigger".
struct AnimatorParameter : public Serializable {
    std::string name;
    std::string type = "Trigger";
    float defaultValue = 0.0f;

    void VisitFields(FieldVisitor& visitor) override;

    AnimatorParameterType kind = AnimatorParameterType::Trigger;
};

enum class AnimatorConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

// "mode": "If" / "IfNot" (bools and triggers), "Greater", "Less", "Equals", "NotEqual" (numbers).
struct AnimatorCondition : public Serializable {
    std::string parameter;
    std::string mode = "If";
    float threshold = 0.0f;

    void VisitFields(FieldVisitor& visitor) override;

    AnimatorConditionMode kind = AnimatorConditionMode::If;
    // Where the parameter sits in the controller's AllParameters(); -1 when unknown.
    int parameterIndex = -1;
};

// A state plays one clip (or none) at its speed, times the float parameter speedParameter when set.
struct AnimatorState : public Serializable {
    std::string name;
    Ref<AnimationClip> clip;
    float speed = 1.0f;
    std::string speedParameter;

    void VisitFields(FieldVisitor& visitor) override;

    // speedParameter's place in AllParameters(); -1 when unset or unknown.
    int speedParameterIndex = -1;
};

// From a state, or from any state ("*"), to a state, when the trigger is set and every condition
// holds; with exitTime at 0 or more, only once the normalised time of the state reaches it
// (1 = the end of the clip). Transitions are instant; the first that can fire wins, any-state
// ones first, each list in file order. A trigger used here needs no declaration.
struct AnimatorTransition : public Serializable {
    std::string from;
    std::string to;
    std::string trigger;
    float exitTime = -1.0f;
    std::vector<AnimatorCondition> conditions;

    void VisitFields(FieldVisitor& visitor) override;

    static constexpr const char* kAnyState = "*";
    // Filled when the controller is read; -1 from = any state.
    int fromIndex = -1;
    int toIndex = -1;
    bool valid = false;
    // The trigger's place in AllParameters(); -1 without a trigger.
    int triggerIndex = -1;
};

// A state machine of clips, shared by every animator that plays it. A data asset:
//   {"type": "AnimatorController", "defaultState": "Hidden",
//    "parameters": [{"name": "NightCycleSpeed", "type": "Float", "defaultValue": 1}],
//    "states": [{"name": "Hidden", "clip": "Anim/Popup/PopupHidden"},
//               {"name": "Open", "clip": "Anim/Popup/PopupOpen", "speed": 1}],
//    "transitions": [{"from": "*", "to": "Open", "trigger": "PopUp"},
//                    {"from": "Open", "to": "Hidden", "exitTime": 1}]}
// A state's "clip" is the resource path of an AnimationClip asset.
class AnimatorController : public DataAsset {
public:
    std::string defaultState;
    std::vector<AnimatorParameter> parameters;
    std::vector<AnimatorState> states;
    std::vector<AnimatorTransition> transitions;

    void VisitFields(FieldVisitor& visitor) override;
    void OnAfterRead() override;

    // -1 when there is no such state.
    int FindState(const std::string& name) const;
    // The default state, else the first; -1 without states.
    int DefaultStateIndex() const;
    // Every parameter, the declared ones first, then the triggers only transitions name.
    const std::vector<AnimatorParameter>& AllParameters() const { return allParameters_; }
    // The valid transitions from any state, and those from the state, in file order (indices into
    // transitions): what an animator looks through each frame.
    const std::vector<int>& TransitionsFromAnyState() const { return fromAny_; }
    const std::vector<int>& TransitionsFrom(int state) const;
    // Changes each time the controller is read again: parameter indices an animator holds are
    // only good for the revision they came from.
    std::uint64_t Revision() const { return revision_; }

    // The distinct clips of the states, in state order.
    std::vector<AnimationClip*> AnimationClips() const;
    // The first of those clips with exactly this name, or none.
    AnimationClip* GetClip(const std::string& clipName) const;

private:
    std::vector<AnimatorParameter> allParameters_;
    std::vector<int> fromAny_;
    std::vector<std::vector<int>> fromState_;
    std::uint64_t revision_ = 0;
};

}  // namespace Engine
