/*
 * Raises a named event to two kinds of listener. Add and Remove edit the float list and the plain
 * list; plain listeners are reached through a holder, an entry in the float list whose callback
 * runs them. Each Invoke overload ends in Raise, which plays the sound, logs, counts in the
 * manager and then calls a copy of the float list. The holder has to be in that list just while
 * the plain list has entries, so code that changes either list must keep the two in step.
 */
#include "lab/actions/GeneratedAction.h"

#include <algorithm>

#include "engine/core/Scratch.h"
#include "engine/data/Assets.h"
#include "foundation/log/ConsoleLog.h"
#include "lab/actions/GeneratedActionManager.h"
#include "presentation/audio/QevAudioManager.h"

namespace Vornel {

ENGINE_REGISTER_ASSET(GeneratedAction);

namespace {
// Drops the last listener that is the same as the one given, as removing a delegate does.
template <class Listener>
void RemoveLast(std::vector<Listener>& list, const Listener& listener) {
    for (auto it = list.rbegin(); it != list.rend(); ++it)
        if (it->IsSameAs(listener)) {
            // A reverse iterator's base() is one element past the one it names, so it is advanced
            // once before converting. The return follows because the erase invalidates the loop's
            // iterator.
            list.erase(std::next(it).base());
            return;
        }
}
}  // namespace

// Built afresh on each use: sameness rests on the owner and the method name, not the callback, so
// a new holder matches the one already in the list.
GeneratedAction::FloatListener GeneratedAction::Holder() {
    return FloatListener(this, NON_FLOAT_HOLDER, [this](float value) { NonFloatActionHolder(value); });
}

// The plain list is copied when the holder's turn comes, not when the raise starts, so a plain
// listener taken off by an earlier float listener no longer runs in that raise.
void GeneratedAction::NonFloatActionHolder(float value) {
    (void)value;
    // A copy: a listener may add or remove listeners while it runs.
    const std::vector<PlainListener> listeners = nonFloatHostkitAction;
    for (const PlainListener& listener : listeners) listener();
}

void GeneratedAction::RemoveHolder() {
    const FloatListener holder = Holder();
    std::erase_if(action, [&](const FloatListener& l) { return l.IsSameAs(holder); });
}

void GeneratedAction::DropGoneListeners() {
    std::erase_if(action, [](const FloatListener& l) { return l.IsOwnerGone(); });
    const std::size_t plainBefore = nonFloatHostkitAction.size();
    std::erase_if(nonFloatHostkitAction, [](const PlainListener& l) { return l.IsOwnerGone(); });
    // The holder's owner is this action, so the sweep above does not drop it; it has to be taken
    // out here along with the last plain listener.
    if (plainBefore > 0 && nonFloatHostkitAction.empty()) RemoveHolder();
}

bool GeneratedAction::Add(const FloatListener& newAction) {
    if (newAction.IsNull()) {
        Qev::ConsoleLog::PrintWarning("Trying to add a null delegate to " + GetName());
        return false;
    }
    DropGoneListeners();
    action.push_back(newAction);
    return true;
}

bool GeneratedAction::Add(const PlainListener& newAction) {
    if (newAction.IsNull()) {
        Qev::ConsoleLog::PrintWarning("Trying to add a null delegate to " + GetName());
        return false;
    }
    DropGoneListeners();
    nonFloatHostkitAction.push_back(newAction);
    // The holder moves to the end, so plain listeners run after every float listener added so far.
    RemoveHolder();
    action.push_back(Holder());
    return true;
}

// False means the list was empty; true does not tell whether a match was found.
bool GeneratedAction::Remove(const FloatListener& removeAction) {
    if (action.empty()) return false;
    RemoveLast(action, removeAction);
    return true;
}

bool GeneratedAction::Remove(const PlainListener& removeAction) {
    if (nonFloatHostkitAction.empty()) return false;
    RemoveLast(nonFloatHostkitAction, removeAction);
    if (nonFloatHostkitAction.empty()) RemoveHolder();
    return true;
}

bool GeneratedAction::RemoveAll() {
    if (!nonFloatHostkitAction.empty()) nonFloatHostkitAction.clear();
    if (!action.empty()) action.clear();
    return true;
}

std::vector<std::string> GeneratedAction::GetInvocationList() const {
    std::vector<std::string> names;
    names.reserve(action.size() + nonFloatHostkitAction.size());
    for (const FloatListener& l : action) names.push_back(l.Method());
    for (const PlainListener& l : nonFloatHostkitAction) names.push_back(l.Method());
    return names;
}

void GeneratedAction::Invoke() { Raise(1.0f, 1.0f); }

void GeneratedAction::Invoke(float amount) { Raise(amount, amount); }

// A flag counts as one call whatever it says; the listeners hear 1 or 0.
void GeneratedAction::Invoke(bool value) { Raise(value ? 1.0f : 0.0f, 1.0f); }

void GeneratedAction::Raise(float listenerValue, float countAmount) {
    if (SFX_ToPlayOnInvoke && Qev::QevAudioManager::Exist())
        Qev::QevAudioManager::instance->PlaySFX(*SFX_ToPlayOnInvoke);
    {
        Engine::ScratchString line;
        line->append("ACTION INVOKED: ").append(GetName());
        Qev::ConsoleLog::Print(*line, &Qev::LogMessageType::NETWORKING, Qev::OutputType::Log, false, false, this,
                               Qev::VerboseLevel::DEBUG);
    }
    // Counted before the listeners run, so a listener that reads this action's total sees the
    // current raise included.
    if (GeneratedActionManager::Exist()) GeneratedActionManager::instance->IncreaseCallCount(this, countAmount);
    // The listeners present when the raise starts; changes made by them count from the next raise.
    const std::vector<FloatListener> listeners = action;
    for (const FloatListener& listener : listeners) listener(listenerValue);
}

void GeneratedAction::VisitFields(Engine::FieldVisitor& v) {
    v("actionText", actionText);
    v("developerDescription", developerDescription);
    v("hasBeenAttached", hasBeenAttached);
    v("SFX_ToPlayOnInvoke", SFX_ToPlayOnInvoke);
}

}  // namespace Vornel
