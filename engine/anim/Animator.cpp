/*
 * Runs a controller's state machine and writes the current clip's values onto nodes. Each frame
 * OnFrame hands a time delta to Step, which takes any ready transition, advances the state's time,
 * poses the nodes through Sample and then fires the events it crossed. State changes go through
 * EnterState, which raises a generation counter; after calling out to listeners, the code compares
 * that counter to learn whether they moved the animator elsewhere. Parameters are this animator's
 * own values, made from the controller's defaults, and transitions read them and use up triggers.
 */
#include "engine/anim/Animator.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Animatable.h"
#include "engine/core/Console.h"
#include "engine/core/Node.h"
#include "engine/core/ScratchVector.h"
#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

namespace {
// A cycle of states that pass straight through must not hang the frame.
constexpr int kMaxTransitionsPerStep = 8;
// A looping clip far shorter than a frame would otherwise fire its events without end.
constexpr double kMaxEventCyclesPerStep = 64.0;

// GetCurrentStateName returns a reference, so its empty answer needs a string that outlives the
// call.
const std::string& EmptyName() {
    static const std::string empty;
    return empty;
}

// The array must hold as many values as the kind's track width. A node without the component that
// alpha or colour needs is left untouched.
void ApplyTrack(Node& node, AnimatedProperty kind, const float* v) {
    Transform& transform = node.GetTransform();
    switch (kind) {
        case AnimatedProperty::Position:
            transform.SetLocalPosition({v[0], v[1], v[2]});
            break;
        case AnimatedProperty::AnchoredPosition:
            if (auto* rect = node.GetComponent<RectTransform>()) {
                rect->SetAnchoredPosition({v[0], v[1]});
            } else {
                // The track has only x and y, so the node's depth is carried over.
                const glm::vec3 old = transform.LocalPosition();
                transform.SetLocalPosition({v[0], v[1], old.z});
            }
            break;
        case AnimatedProperty::Scale:
            transform.SetLocalScale({v[0], v[1], v[2]});
            break;
        case AnimatedProperty::Rotation:
            transform.SetLocalEulerAngles({v[0], v[1], v[2]});
            break;
        case AnimatedProperty::Alpha:
            if (auto* group = node.GetComponent<AlphaTarget>()) {
                group->SetAlpha(v[0]);
            } else if (auto* target = node.GetComponent<ColorTarget>()) {
                Color c = target->GetColor();
                c.a = v[0];
                target->SetColor(c);
            }
            break;
        case AnimatedProperty::Colour:
            if (auto* target = node.GetComponent<ColorTarget>()) target->SetColor({v[0], v[1], v[2], v[3]});
            break;
        case AnimatedProperty::Active:
            node.SetActive(v[0] >= 0.5f);
            break;
    }
}
}  // namespace

// ---------------------------------------------------------------- set-up

void Animator::SetController(AnimatorController* controller) {
    controller_ = controller;
    // Both caches were filled for the old controller's clips and states, so they go before
    // anything is sampled from the new one.
    bindings_.clear();
    trackBindings_.clear();
    ResetToDefault();
    if (IsActiveAndEnabled()) Sample();
}

void Animator::ResetParameters() {
    parameters_.clear();
    AnimatorController* c = controller_.Get();
    // Stored with the values so that ParameterAt can tell whether the controller's parameter
    // indices still match this list.
    parametersRevision_ = c ? c->Revision() : 0;
    if (!c) return;
    // The list keeps the controller's order, because transitions, conditions and speed parameters
    // find their values here by index.
    for (const AnimatorParameter& p : c->AllParameters()) {
        ParameterValue value{p.name, p.kind, 0.0f};
        switch (p.kind) {
            case AnimatorParameterType::Float:
                value.value = p.defaultValue;
                break;
            case AnimatorParameterType::Int:
                // All kinds share one float, so an int default is rounded on the way in: 2.6
                // becomes 3. A trigger simply starts at 0, meaning not set.
                value.value = std::round(p.defaultValue);
                break;
            case AnimatorParameterType::Bool:
                value.value = p.defaultValue != 0.0f ? 1.0f : 0.0f;
                break;
            case AnimatorParameterType::Trigger:
                break;
        }
        parameters_.push_back(value);
    }
}

void Animator::ResetToDefault() {
    ResetParameters();
    AnimatorController* c = controller_.Get();
    // An index of -1 means no state; Step and Sample both return early on it.
    EnterState(c ? c->DefaultStateIndex() : -1, 0.0, true);
}

// Needed after children are added or renamed, since path lookups are cached, failed ones included.
// It also puts the parameters and the state back to their defaults.
void Animator::Rebind() {
    bindings_.clear();
    trackBindings_.clear();
    ResetToDefault();
    if (IsActiveAndEnabled()) Sample();
}

void Animator::OnEnabled() {
    // Covers a controller that is set while no state has been entered yet.
    if (stateIndex_ < 0 && controller_) ResetToDefault();
    // The pose of the state shows from the first drawn frame, not one frame late.
    Sample();
}

// Parameter values, set triggers and the playing state are all lost here, so enabling again starts
// from the default state. No pose is sampled, so the nodes keep the last values written to them.
void Animator::OnDisabled() { ResetToDefault(); }

void Animator::OnFrame() {
    Step(updateMode == AnimatorUpdateMode::UnscaledTime ? Time::UnscaledDeltaTime() : Time::DeltaTime());
}

// ---------------------------------------------------------------- states

void Animator::EnterState(int index, double stateTime, bool fireEventsAtStart) {
    // The generation goes up even when the same state is entered again, which comparing state
    // indices would miss.
    stateIndex_ = index;
    stateTime_ = stateTime;
    eventsFromStart_ = fireEventsAtStart;
    ++generation_;
}

// The time is a fraction of the clip: 0.5 in a two-second clip starts at one second. Negative
// values start at 0. Parameters are left alone, so a trigger that is already set can still move
// the animator on in the next step.
void Animator::Play(const std::string& stateName, float normalisedTime) {
    AnimatorController* c = controller_.Get();
    const int index = c ? c->FindState(stateName) : -1;
    if (index < 0) {
        Report::Send(Severity::Warning, "Animator on '" + GetNode().GetName() + "' has no state '" + stateName + "'");
        return;
    }
    const AnimationClip* clip = c->states[static_cast<std::size_t>(index)].clip.Get();
    const double length = clip ? clip->GetLength() : 0.0;
    EnterState(index, std::max(0.0, static_cast<double>(normalisedTime) * length), true);
    if (IsActiveAndEnabled()) Sample();
    // Raised last, when the state and the pose are in place, because a listener may itself call
    // Play.
    stateChanged_.Raise(stateName);
}

const std::string& Animator::GetCurrentStateName() const {
    AnimatorController* c = controller_.Get();
    if (!c || stateIndex_ < 0 || stateIndex_ >= static_cast<int>(c->states.size())) return EmptyName();
    return c->states[static_cast<std::size_t>(stateIndex_)].name;
}

bool Animator::IsInState(const std::string& stateName) const {
    return !stateName.empty() && GetCurrentStateName() == stateName;
}

double Animator::StateLength() const {
    AnimatorController* c = controller_.Get();
    if (!c || stateIndex_ < 0 || stateIndex_ >= static_cast<int>(c->states.size())) return 0.0;
    const AnimationClip* clip = c->states[static_cast<std::size_t>(stateIndex_)].clip.Get();
    return clip ? clip->GetLength() : 0.0;
}

// The factors multiply: animator speed 2, state speed 0.5 and a parameter of 3 give 3. A speed
// parameter that is missing or not a float stops the state, and a negative product counts as 0, so
// time never runs backwards.
double Animator::StateSpeed() const {
    AnimatorController* c = controller_.Get();
    if (!c || stateIndex_ < 0 || stateIndex_ >= static_cast<int>(c->states.size())) return 0.0;
    const AnimatorState& state = c->states[static_cast<std::size_t>(stateIndex_)];
    double s = static_cast<double>(speed) * state.speed;
    if (!state.speedParameter.empty()) {
        const ParameterValue* p = ParameterAt(state.speedParameterIndex, state.speedParameter);
        s *= p && p->kind == AnimatorParameterType::Float ? p->value : 0.0f;
    }
    return std::isfinite(s) ? std::max(0.0, s) : 0.0;
}

// Time is not wrapped for looping clips: three seconds into a two-second clip gives 1.5.
float Animator::GetNormalisedTime() const {
    const double length = StateLength();
    // A state without a clip is over as soon as it starts.
    return length > 0.0 ? static_cast<float>(stateTime_ / length) : 1.0f;
}

void Animator::SetNormalisedTime(float normalisedTime) {
    stateTime_ = std::max(0.0, static_cast<double>(normalisedTime) * StateLength());
    // An event exactly at the new time does not fire; the next step reports only those after it.
    eventsFromStart_ = false;
    if (IsActiveAndEnabled()) Sample();
}

float Animator::GetCurrentClipLength() const { return static_cast<float>(StateLength()); }

std::vector<AnimationClip*> Animator::AnimationClips() const {
    AnimatorController* c = controller_.Get();
    return c ? c->AnimationClips() : std::vector<AnimationClip*>{};
}

AnimationClip* Animator::GetClip(const std::string& clipName) const {
    AnimatorController* c = controller_.Get();
    return c ? c->GetClip(clipName) : nullptr;
}

float Animator::GetClipLength(const std::string& clipName) const {
    if (const AnimationClip* clip = GetClip(clipName)) return clip->GetLength();
    Report::Send(Severity::Warning, "Animator on '" + GetNode().GetName() + "' has no clip '" + clipName + "'");
    return 0.0f;
}

// ---------------------------------------------------------------- parameters

Animator::ParameterValue* Animator::FindParameter(const std::string& name) {
    for (auto& p : parameters_)
        if (p.name == name) return &p;
    return nullptr;
}

const Animator::ParameterValue* Animator::FindParameter(const std::string& name) const {
    for (auto& p : parameters_)
        if (p.name == name) return &p;
    return nullptr;
}

const Animator::ParameterValue* Animator::ParameterAt(int index, const std::string& name) const {
    // The controller read again since the parameters were made: its indices may point elsewhere.
    const AnimatorController* c = controller_.Get();
    if (!c || c->Revision() != parametersRevision_) return FindParameter(name);
    // With a matching revision the index alone decides and the name is not compared. An index
    // outside the list gives null, which callers treat as a missing parameter.
    return index >= 0 && index < static_cast<int>(parameters_.size()) ? &parameters_[static_cast<std::size_t>(index)]
                                                                      : nullptr;
}

// Setters may run every frame, so each combination of kind and name is reported once per animator.
// The newline keeps the two parts of the key apart.
void Animator::ReportUnknownOnce(const std::string& what, const std::string& name) const {
    const std::string key = what + '\n' + name;
    if (std::find(reported_.begin(), reported_.end(), key) != reported_.end()) return;
    reported_.push_back(key);
    Report::Send(Severity::Debug, "Animator on '" + GetNode().GetName() + "' has no " + what + " '" + name + "'; ignored");
}

// The trigger stays set until a transition uses it, ResetTrigger clears it or the parameters are
// reset. Setting it twice before then counts once.
void Animator::SetTrigger(const std::string& name) {
    ParameterValue* p = FindParameter(name);
    if (!p || p->kind != AnimatorParameterType::Trigger) return ReportUnknownOnce("trigger", name);
    p->value = 1.0f;
}

void Animator::ResetTrigger(const std::string& name) {
    ParameterValue* p = FindParameter(name);
    if (!p || p->kind != AnimatorParameterType::Trigger) return ReportUnknownOnce("trigger", name);
    p->value = 0.0f;
}

void Animator::SetBool(const std::string& name, bool value) {
    ParameterValue* p = FindParameter(name);
    if (!p || p->kind != AnimatorParameterType::Bool) return ReportUnknownOnce("bool parameter", name);
    p->value = value ? 1.0f : 0.0f;
}

// The getters answer false or 0 for a missing parameter or one of another kind and report nothing,
// unlike the setters.
bool Animator::GetBool(const std::string& name) const {
    const ParameterValue* p = FindParameter(name);
    return p && p->kind == AnimatorParameterType::Bool && p->value != 0.0f;
}

void Animator::SetFloat(const std::string& name, float value) {
    ParameterValue* p = FindParameter(name);
    if (!p || p->kind != AnimatorParameterType::Float) return ReportUnknownOnce("float parameter", name);
    p->value = value;
}

float Animator::GetFloat(const std::string& name) const {
    const ParameterValue* p = FindParameter(name);
    return p && p->kind == AnimatorParameterType::Float ? p->value : 0.0f;
}

void Animator::SetInteger(const std::string& name, int value) {
    ParameterValue* p = FindParameter(name);
    if (!p || p->kind != AnimatorParameterType::Int) return ReportUnknownOnce("int parameter", name);
    // Stored as a float, so whole numbers are exact only up to 16,777,216 in size.
    p->value = static_cast<float>(value);
}

int Animator::GetInteger(const std::string& name) const {
    const ParameterValue* p = FindParameter(name);
    return p && p->kind == AnimatorParameterType::Int ? static_cast<int>(p->value) : 0;
}

// ---------------------------------------------------------------- transitions

bool Animator::ConditionsHold(const AnimatorTransition& transition) const {
    // The trigger and every condition must hold together. A transition with neither passes at
    // once, leaving only its exit time to delay it.
    if (!transition.trigger.empty()) {
        const ParameterValue* p = ParameterAt(transition.triggerIndex, transition.trigger);
        if (!p || p->value == 0.0f) return false;
    }
    for (const AnimatorCondition& c : transition.conditions) {
        const ParameterValue* p = ParameterAt(c.parameterIndex, c.parameter);
        if (!p) return false;
        bool ok = false;
        switch (c.kind) {
            case AnimatorConditionMode::If:
                ok = p->value != 0.0f;
                break;
            case AnimatorConditionMode::IfNot:
                ok = p->value == 0.0f;
                break;
            case AnimatorConditionMode::Greater:
                ok = p->value > c.threshold;
                break;
            case AnimatorConditionMode::Less:
                ok = p->value < c.threshold;
                break;
            case AnimatorConditionMode::Equals:
                // An exact comparison: it suits whole numbers, while a computed float must hit the
                // threshold precisely.
                ok = p->value == c.threshold;
                break;
            case AnimatorConditionMode::NotEqual:
                ok = p->value != c.threshold;
                break;
        }
        if (!ok) return false;
    }
    return true;
}

// Clears the triggers named by the transition or its conditions, and leaves bools and numbers as
// they are. The cast only removes the const added by ParameterAt; the values belong to this
// animator.
void Animator::ConsumeTriggers(const AnimatorTransition& transition) {
    auto consume = [&](int index, const std::string& name) {
        if (auto* p = const_cast<ParameterValue*>(ParameterAt(index, name)); p && p->kind == AnimatorParameterType::Trigger)
            p->value = 0.0f;
    };
    if (!transition.trigger.empty()) consume(transition.triggerIndex, transition.trigger);
    for (const AnimatorCondition& c : transition.conditions) consume(c.parameterIndex, c.parameter);
}

void Animator::TakeTransition(const AnimatorTransition& transition) {
    // Triggers are used up before listeners hear of the change, so one that a listener sets again
    // survives. The transition is not read after the raise, since a listener may replace the
    // controller that owns it.
    ConsumeTriggers(transition);
    EnterState(transition.toIndex, 0.0, true);
    stateChanged_.Raise(GetCurrentStateName());
}

// Takes the first transition that is ready at the current time, trying those from any state before
// those of the current one. An exit time of 0.75 in a two-second clip is reached at 1.5 seconds; a
// negative one means no waiting, and a state without length has reached any exit time.
bool Animator::TryImmediateTransition() {
    AnimatorController* c = controller_.Get();
    if (!c) return false;
    const double length = StateLength();
    auto exitReached = [&](float exitTime) { return length <= 0.0 || stateTime_ >= exitTime * length; };
    for (int pass = 0; pass < 2; ++pass) {
        for (int i : pass == 0 ? c->TransitionsFromAnyState() : c->TransitionsFrom(stateIndex_)) {
            const AnimatorTransition& t = c->transitions[static_cast<std::size_t>(i)];
            // A held condition from any state would restart its target every frame; a trigger restarts it once.
            if (pass == 0 && t.toIndex == stateIndex_ && t.trigger.empty()) continue;
            if (!ConditionsHold(t)) continue;
            if (t.exitTime >= 0.0f && !exitReached(t.exitTime)) continue;
            TakeTransition(t);
            // Leaves at once because the lists being walked belong to the state, and perhaps the
            // controller, that has just been left.
            return true;
        }
    }
    return false;
}

// ---------------------------------------------------------------- playing

void Animator::Step(float deltaTime) {
    // A negative or non-finite delta counts as 0; ready transitions are still taken.
    double remaining = std::isfinite(deltaTime) ? std::max(0.0, static_cast<double>(deltaTime)) : 0.0;
    // Borrowed: an event's receiver may step another animator meanwhile.
    ScratchVector<const std::string*> events;
    for (int hops = 0;; ++hops) {
        AnimatorController* c = controller_.Get();
        // Checked on every pass, because listeners called in the previous one may have disabled
        // the animator or changed its controller.
        if (!c || !IsActiveAndEnabled() || stateIndex_ < 0 || stateIndex_ >= static_cast<int>(c->states.size()))
            return;
        // Once the limit is reached, one last pass plays the remaining time without transitions
        // and the loop ends.
        const bool mayTransition = hops < kMaxTransitionsPerStep;
        if (mayTransition && TryImmediateTransition()) continue;

        const double stateSpeed = StateSpeed();
        const double from = stateTime_;
        double to = from + remaining * stateSpeed;
        // The exit-time transition that comes first within this step ends the step there.
        const AnimatorTransition* exit = nullptr;
        if (mayTransition) {
            const double length = StateLength();
            for (int pass = 0; pass < 2 && length > 0.0; ++pass) {
                for (int i : pass == 0 ? c->TransitionsFromAnyState() : c->TransitionsFrom(stateIndex_)) {
                    const AnimatorTransition& t = c->transitions[static_cast<std::size_t>(i)];
                    if (t.exitTime < 0.0f) continue;
                    const double at = t.exitTime * length;
                    // Exit times at or before the starting time were already tried by
                    // TryImmediateTransition, so only later ones count here.
                    if (at <= from || at > to || !ConditionsHold(t)) continue;
                    // Each find shortens the step, so a later candidate must be strictly earlier
                    // to win. On a tie the first one found stays, which favours transitions from
                    // any state.
                    if (!exit || at < to) {
                        exit = &t;
                        to = at;
                    }
                }
            }
        }
        events->clear();
        CollectEvents(from, to, eventsFromStart_, *events);
        // Holds the clip whose event names are listed while they fire.
        const Ref<AnimationClip> firing = c->states[static_cast<std::size_t>(stateIndex_)].clip;
        eventsFromStart_ = false;
        // Time and pose are updated before events fire, so a receiver sees the animator at the end
        // of this stretch.
        stateTime_ = to;
        Sample(true);
        const std::uint64_t generation = generation_;
        if (!FireEvents(firing, *events)) return;
        // A receiver that changed the state overrides the planned exit, and the rest of the
        // frame's time is dropped.
        if (!exit || generation != generation_) return;
        // Converts clip time back to frame time. At speed 2, moving 0.5 through the clip uses 0.25
        // seconds, and what is left plays in the next state.
        remaining = stateSpeed > 0.0 ? std::max(0.0, remaining - (to - from) / stateSpeed) : 0.0;
        TakeTransition(*exit);
    }
}

void Animator::CollectEvents(double from, double to, bool includeFrom, std::vector<const std::string*>& out) const {
    AnimatorController* c = controller_.Get();
    if (!c || stateIndex_ < 0 || stateIndex_ >= static_cast<int>(c->states.size())) return;
    const AnimationClip* clip = c->states[static_cast<std::size_t>(stateIndex_)].clip.Get();
    if (!clip || clip->events.empty()) return;
    // The start is normally left out and the end included, so an event on the border of two steps
    // fires once. A newly entered state includes its start, or an event at time 0 would be missed.
    auto crossed = [&](double at) { return (includeFrom ? at >= from : at > from) && at <= to; };
    const double length = clip->GetLength();
    if (!clip->loop || length <= 0.0) {
        for (const auto& e : clip->events)
            if (crossed(e.time)) out.push_back(&e.function);
        return;
    }
    // Each pass through a looping clip fires its events again.
    double first = std::floor(from / length);
    // For a one-second clip with an event at 0.25, a step from 0.9 to 2.3 looks at cycles 0 to 2
    // and fires at 1.25 and 2.25. In a looping clip, an event placed after the length never fires.
    const double last = std::min(std::floor(to / length), first + kMaxEventCyclesPerStep);
    for (double cycle = first; cycle <= last; cycle += 1.0)
        for (const auto& e : clip->events)
            if (e.time <= length && crossed(cycle * length + e.time)) out.push_back(&e.function);
}

// Returns false when a receiver changed the state, disabled the animator or dropped the clip; the
// remaining names are then skipped and Step stops. The names are pointers into the clip's events,
// not copies.
bool Animator::FireEvents(const Ref<AnimationClip>& clip, const std::vector<const std::string*>& names) {
    const std::uint64_t generation = generation_;
    for (const std::string* listed : names) {
        // A receiver that dropped the clip took its names with it.
        if (!clip) return false;
        const std::string& name = *listed;
        auto it = eventHandlers_.find(name);
        if (it == eventHandlers_.end() || !it->second.HasListeners()) {
            ReportUnknownOnce("receiver for the animation event", name);
            // An event nobody listens to does not hold back those after it.
            continue;
        }
        it->second.Raise();
        if (generation != generation_ || !IsActiveAndEnabled()) return false;
    }
    return true;
}

Subscription Animator::RegisterEvent(const std::string& function, std::function<void()> callback) {
    // The first registration for a name creates its listener list. The list may be empty later,
    // which is why FireEvents also checks for listeners.
    return eventHandlers_[function].Add(std::move(callback));
}

// ---------------------------------------------------------------- pose

Node* Animator::Resolve(const std::string& path) {
    if (path.empty()) return &GetNode();
    auto it = bindings_.find(path);
    if (it != bindings_.end()) return it->second.Get();
    Node* node = GetNode().Find(path);
    // A failed lookup is stored too, so a missing child is not searched for again, even if it
    // appears later, until Rebind or SetController clears the cache.
    bindings_.emplace(path, Ref<Node>(node));
    if (!node) ReportUnknownOnce("child at path", path);
    return node;
}

void Animator::Sample(bool onlyIfChanged) {
    AnimatorController* c = controller_.Get();
    if (!c || stateIndex_ < 0 || stateIndex_ >= static_cast<int>(c->states.size())) return;
    // Held by reference: a track that switches this node off must not pull the clip away mid-walk.
    const Ref<AnimationClip> clip = c->states[static_cast<std::size_t>(stateIndex_)].clip;
    if (!clip) return;
    const double length = clip->GetLength();
    double local = stateTime_;
    // At 2.5 seconds a looping two-second clip is sampled at 0.5, while one that does not loop
    // stays at 2.
    if (clip->loop && length > 0.0)
        local = std::fmod(stateTime_, length);
    else
        local = std::min(stateTime_, length);
    // A clip that has ended, or a state that does not move, holds its pose: it is already there.
    if (onlyIfChanged && posed_.clip == clip.Get() && posed_.generation == generation_ && posed_.local == local) return;
    posed_ = {clip.Get(), generation_, local};
    // Four is the widest track, a colour; a wider kind would need more room here.
    float values[4] = {0, 0, 0, 0};
    // The nodes of this state's tracks, found once: no path lookups in a frame.
    if (trackBindings_.size() != c->states.size()) trackBindings_.assign(c->states.size(), {});
    TrackBindings& bound = trackBindings_[static_cast<std::size_t>(stateIndex_)];
    // Nodes are looked up again when the state has another clip or the number of tracks differs.
    if (bound.clip != clip.Get() || bound.nodes.size() != clip->tracks.size()) {
        bound.clip = clip.Get();
        bound.nodes.clear();
        // An invalid track still gets an empty entry, so that node i always belongs to track i.
        for (const AnimationTrack& track : clip->tracks) bound.nodes.emplace_back(track.valid ? Resolve(track.path) : nullptr);
    }
    for (std::size_t i = 0; i < clip->tracks.size(); ++i) {
        const AnimationTrack& track = clip->tracks[i];
        if (!track.valid) continue;
        Node* node = bound.nodes[i].Get();
        if (!node || node->IsPendingDestroy()) continue;
        track.Evaluate(static_cast<float>(local), values);
        ApplyTrack(*node, track.kind, values);
        // Applying a value can run other code, for instance by switching a node off, so the clip
        // is checked before its tracks are touched again.
        if (!clip) return;
    }
}

}  // namespace Engine
