#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/anim/AnimatorController.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"

namespace Engine {

class Node;

enum class AnimatorUpdateMode {
    Normal,        // scaled frame time
    UnscaledTime,  // real frame time: menus that move while the game is paused
};

// Plays an AnimatorController on its node and the nodes below it. It advances in OnFrame; a trigger
// set before then is seen the same frame. Disabling it (or its node) puts it back to the default
// state with the parameters' defaults, as a fresh animator, so a reopened panel starts over.
class Animator : public Component {
public:
    float speed = 1.0f;
    AnimatorUpdateMode updateMode = AnimatorUpdateMode::Normal;

    // Starts over in the default state of the new controller.
    void SetController(AnimatorController* controller);
    AnimatorController* GetController() const { return controller_.Get(); }

    // Jumps to the state at the normalised time (0 start, 1 end); an unknown state is reported.
    void Play(const std::string& stateName, float normalisedTime = 0.0f);

    // Triggers stay set until a transition uses them or they are reset. Names the controller does
    // not know are ignored.
    void SetTrigger(const std::string& name);
    void ResetTrigger(const std::string& name);
    void SetBool(const std::string& name, bool value);
    bool GetBool(const std::string& name) const;
    void SetFloat(const std::string& name, float value);
    float GetFloat(const std::string& name) const;
    void SetInteger(const std::string& name, int value);
    int GetInteger(const std::string& name) const;

    // Finds the animated nodes again (after their nodes were rebuilt) and starts over in the
    // default state.
    void Rebind();

    // The current state; empty without a controller.
    const std::string& GetCurrentStateName() const;
    bool IsInState(const std::string& stateName) const;
    // Time in the state over its clip's length; passes 1 as a clip holds or loops.
    float GetNormalisedTime() const;
    // Moves within the current state without firing the events in between.
    void SetNormalisedTime(float normalisedTime);
    float GetCurrentClipLength() const;

    // The controller's clips, in state order, and lookups by clip name (length 0 and a report when
    // the clip is missing).
    std::vector<AnimationClip*> AnimationClips() const;
    AnimationClip* GetClip(const std::string& clipName) const;
    float GetClipLength(const std::string& clipName) const;

    // Animation events call the functions registered under their name; every registration of the
    // name runs, in order. An event nobody registered is ignored with a debug report.
    Subscription RegisterEvent(const std::string& function, std::function<void()> callback);

    // After each transition or Play, with the new state's name.
    Event<const std::string&>& StateChanged() { return stateChanged_; }

    void OnEnabled() override;
    void OnDisabled() override;
    void OnFrame() override;

private:
    struct ParameterValue {
        std::string name;
        AnimatorParameterType kind = AnimatorParameterType::Trigger;
        float value = 0.0f;  // floats, ints, bools (0/1) and triggers (0/1) alike
    };

    void Step(float deltaTime);
    void ResetToDefault();
    void ResetParameters();
    void EnterState(int index, double stateTime, bool fireEventsAtStart);
    // Fires the current state's transition that can go at once, if any.
    bool TryImmediateTransition();
    bool ConditionsHold(const AnimatorTransition& transition) const;
    void ConsumeTriggers(const AnimatorTransition& transition);
    void TakeTransition(const AnimatorTransition& transition);
    double StateLength() const;
    double StateSpeed() const;
    // Applies the current state's pose; onlyIfChanged leaves out a pose applied already.
    void Sample(bool onlyIfChanged = false);
    // Events of the current clip crossed between the two state times, in time order.
    // The names stay the clip's own: no copies in a frame.
    void CollectEvents(double from, double to, bool includeFrom, std::vector<const std::string*>& out) const;
    // False when a callback changed the animator's state or switched it off.
    bool FireEvents(const Ref<AnimationClip>& clip, const std::vector<const std::string*>& names);
    Node* Resolve(const std::string& path);
    ParameterValue* FindParameter(const std::string& name);
    const ParameterValue* FindParameter(const std::string& name) const;
    // By the place the controller gave it, else by name.
    const ParameterValue* ParameterAt(int index, const std::string& name) const;
    void ReportUnknownOnce(const std::string& what, const std::string& name) const;

    Ref<AnimatorController> controller_;
    int stateIndex_ = -1;
    double stateTime_ = 0.0;
    bool eventsFromStart_ = false;
    std::uint64_t generation_ = 0;
    std::vector<ParameterValue> parameters_;
    std::unordered_map<std::string, Ref<Node>> bindings_;
    struct TrackBindings {
        const AnimationClip* clip = nullptr;
        std::vector<Ref<Node>> nodes;  // one per track of the clip
    };
    std::vector<TrackBindings> trackBindings_;  // one per state
    std::uint64_t parametersRevision_ = 0;
    struct Posed {
        const AnimationClip* clip = nullptr;
        std::uint64_t generation = 0;
        double local = -1.0;
    } posed_;
    std::map<std::string, Event<>> eventHandlers_;
    Event<const std::string&> stateChanged_;
    mutable std::vector<std::string> reported_;
};

}  // namespace Engine
