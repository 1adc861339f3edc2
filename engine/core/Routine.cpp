#include "engine/core/Routine.h"

#include <algorithm>
#include <exception>

#include "engine/core/Console.h"
#include "engine/core/Time.h"

namespace Engine {

std::coroutine_handle<> Routine::promise_type::FinalAwaiter::await_suspend(
    std::coroutine_handle<promise_type> h) noexcept {
    auto& promise = h.promise();
    // After an exception the chain is over: the awaiting routine must not go on as if all went well.
    if (promise.parent && !promise.root->finished) {
        promise.root->leaf = promise.parent;
        return promise.parent;
    }
    promise.finished = true;
    return std::noop_coroutine();
}

void Routine::promise_type::unhandled_exception() {
    try {
        throw;
    } catch (const std::exception& e) {
        Report::Send(Severity::Error, std::string("A routine stopped on an exception: ") + e.what());
    } catch (...) {
        Report::Send(Severity::Error, "A routine stopped on an unknown exception");
    }
    // The whole chain ends; the scheduler sees the root as finished.
    root->finished = true;
}

void detail::WaitAwaiter::await_suspend(Routine::Handle h) {
    wait.frame = Time::FrameCount();
    h.promise().root->wait = std::move(wait);
}

detail::WaitAwaiter NextFrame() { return {RoutineWait{RoutineWait::Kind::NextFrame, 0.0, {}, 0}}; }

detail::WaitAwaiter WaitSeconds(double seconds) {
    return {RoutineWait{RoutineWait::Kind::GameSeconds, Time::GameTime() + seconds, {}, 0}};
}

detail::WaitAwaiter WaitRealSeconds(double seconds) {
    return {RoutineWait{RoutineWait::Kind::RealSeconds, Time::RealTimeSinceStartup() + seconds, {}, 0}};
}

detail::WaitAwaiter WaitUntil(std::function<bool()> predicate) {
    return {RoutineWait{RoutineWait::Kind::Until, 0.0, std::move(predicate), 0}};
}

void RoutineHandle::Stop() {
    if (auto entry = entry_.lock()) entry->scheduler->Stop(entry);
}

bool RoutineHandle::IsRunning() const {
    auto entry = entry_.lock();
    return entry && !entry->stopped && !entry->finished;
}

RoutineScheduler::~RoutineScheduler() { StopAll(); }

namespace {
// Times are sums of frame deltas; allow for the rounding of those sums.
constexpr double kTimeSlack = 1e-7;

bool IsOver(const RoutineWait& wait) {
    if (Time::FrameCount() <= wait.frame) return false;
    switch (wait.kind) {
        case RoutineWait::Kind::NextFrame:
            return true;
        case RoutineWait::Kind::GameSeconds:
            return Time::GameTime() + kTimeSlack >= wait.until;
        case RoutineWait::Kind::RealSeconds:
            return Time::RealTimeSinceStartup() + kTimeSlack >= wait.until;
        case RoutineWait::Kind::Until:
            return !wait.predicate || wait.predicate();
    }
    return true;
}
}  // namespace

RoutineHandle RoutineScheduler::Start(Routine routine, Component* owner) {
    if (!routine.IsValid()) return {};
    auto entry = std::make_shared<RoutineHandle::Entry>();
    entry->root = routine.Release();
    entry->root.promise().leaf = entry->root;
    entry->owner = owner;
    entry->scheduler = this;
    entries_.push_back(entry);
    if (owner) ++owned_[owner];
    Step(entry);
    if (entry->finished || entry->stopped) return {};
    return RoutineHandle(entry);
}

void RoutineScheduler::Step(const EntryPtr& entry) {
    entry->running = true;
    entry->root.promise().leaf.resume();
    entry->running = false;
    if (entry->root.promise().finished) entry->finished = true;
    if (entry->finished || entry->stopped) Finish(*entry);
}

void RoutineScheduler::Finish(RoutineHandle::Entry& entry) {
    if (entry.root) {
        entry.root.destroy();
        entry.root = {};
        if (auto it = owned_.find(entry.owner); it != owned_.end() && --it->second == 0) owned_.erase(it);
    }
    entry.finished = true;
}

void RoutineScheduler::Resume() {
    const std::size_t count = entries_.size();
    for (std::size_t i = 0; i < count && i < entries_.size(); ++i) {
        EntryPtr entry = entries_[i];
        if (entry->finished || entry->stopped || entry->running) continue;
        bool over = false;
        try {
            over = IsOver(entry->root.promise().wait);
        } catch (const std::exception& e) {
            // A condition that throws belongs to its routine: it ends that routine, not the frame.
            Report::Send(Severity::Error, std::string("A routine stopped on an exception: ") + e.what());
            Stop(entry);
        } catch (...) {
            Report::Send(Severity::Error, "A routine stopped on an unknown exception");
            Stop(entry);
        }
        if (over) Step(entry);
    }
    std::erase_if(entries_, [](const EntryPtr& e) { return e->finished; });
}

void RoutineScheduler::Stop(const EntryPtr& entry) {
    if (entry->finished) return;
    entry->stopped = true;
    // A routine that stops itself is destroyed once it has suspended.
    if (!entry->running) Finish(*entry);
}

void RoutineScheduler::StopAllOf(const Component* owner) {
    if (!owned_.count(owner)) return;
    for (std::size_t i = 0; i < entries_.size() && owned_.count(owner); ++i) {
        if (entries_[i]->owner != owner) continue;
        EntryPtr entry = entries_[i];  // Stop may start others and grow the list
        Stop(entry);
    }
}

void RoutineScheduler::StopAll() {
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        EntryPtr entry = entries_[i];
        Stop(entry);
    }
    entries_.clear();
    owned_.clear();
}

std::size_t RoutineScheduler::Count() const {
    return static_cast<std::size_t>(
        std::count_if(entries_.begin(), entries_.end(), [](const EntryPtr& e) { return !e->finished && !e->stopped; }));
}

}  // namespace Engine
