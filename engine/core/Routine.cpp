#include "engine/core/Routine.h"

#include <algorithm>
#include <exception>
#include <new>

#include "engine/core/Component.h"
#include "engine/core/Console.h"
#include "engine/core/PerThread.h"
#include "engine/core/Time.h"

#if defined(__SANITIZE_ADDRESS__)
#define VORNEL_POISON_FRAMES 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define VORNEL_POISON_FRAMES 1
#endif
#endif
#if defined(VORNEL_POISON_FRAMES)
#include <sanitizer/asan_interface.h>
#endif

namespace Engine {

namespace {
// Frames are kept by size, rounded up to a step; bigger ones go straight to the heap. A thread
// keeps a few of each size only, so a burst of routines does not hold its memory for good.
constexpr std::size_t kFrameStep = 64;
constexpr std::size_t kFrameSizes = 16;
constexpr std::size_t kFramesKeptPerSize = 64;

struct SpareFrame {
    SpareFrame* next;
};

struct FramePool {
    SpareFrame* first[kFrameSizes] = {};
    std::size_t count[kFrameSizes] = {};
    FramePool() = default;
    FramePool(const FramePool&) = delete;
    FramePool& operator=(const FramePool&) = delete;
    ~FramePool();
};

// A kept frame is poisoned past its link, so the sanitizer still catches a routine used after it ended.
void Poison(SpareFrame* frame, std::size_t bytes) {
#if defined(VORNEL_POISON_FRAMES)
    ASAN_POISON_MEMORY_REGION(reinterpret_cast<char*>(frame) + sizeof(SpareFrame), bytes - sizeof(SpareFrame));
#else
    (void)frame;
    (void)bytes;
#endif
}

void Unpoison(SpareFrame* frame, std::size_t bytes) {
#if defined(VORNEL_POISON_FRAMES)
    ASAN_UNPOISON_MEMORY_REGION(frame, bytes);
#else
    (void)frame;
    (void)bytes;
#endif
}

FramePool::~FramePool() {
    for (std::size_t size = 0; size < kFrameSizes; ++size) {
        while (SpareFrame* frame = first[size]) {
            Unpoison(frame, (size + 1) * kFrameStep);
            first[size] = frame->next;
            ::operator delete(frame);
        }
    }
}

// 0 for a frame too big to keep, else its size class counted from 1.
std::size_t FrameSizeClass(std::size_t size) {
    const std::size_t steps = (size + kFrameStep - 1) / kFrameStep;
    return steps <= kFrameSizes ? steps : 0;
}

using FramePools = PerThread<FramePool>;

// Entries kept for reuse by one scheduler; more than this many finished at once are let go.
constexpr std::size_t kSpareEntries = 256;
}  // namespace

// Any thread may free a frame another made: every kept frame of a size came from the heap at
// that rounded size, so it simply joins the freeing thread's pool.
void* Routine::promise_type::operator new(std::size_t size) {
    const std::size_t sizeClass = FrameSizeClass(size);
    if (sizeClass == 0) return ::operator new(size);
    const std::size_t bytes = sizeClass * kFrameStep;
    if (FramePool* pool = FramePools::Get(); pool && pool->first[sizeClass - 1]) {
        SpareFrame* frame = pool->first[sizeClass - 1];
        Unpoison(frame, bytes);
        pool->first[sizeClass - 1] = frame->next;
        --pool->count[sizeClass - 1];
        return frame;
    }
    return ::operator new(bytes);
}

void Routine::promise_type::operator delete(void* frame, std::size_t size) noexcept {
    const std::size_t sizeClass = FrameSizeClass(size);
    FramePool* pool = sizeClass == 0 ? nullptr : FramePools::Get();
    if (!pool || pool->count[sizeClass - 1] >= kFramesKeptPerSize) {
        ::operator delete(frame);
        return;
    }
    auto* spare = ::new (frame) SpareFrame{pool->first[sizeClass - 1]};
    pool->first[sizeClass - 1] = spare;
    ++pool->count[sizeClass - 1];
    Poison(spare, sizeClass * kFrameStep);
}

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

std::shared_ptr<RoutineHandle::Entry> RoutineHandle::Lock() const {
    auto entry = entry_.lock();
    if (entry && entry->generation != generation_) return nullptr;
    return entry;
}

void RoutineHandle::Stop() {
    if (auto entry = Lock()) entry->scheduler->Stop(entry);
}

bool RoutineHandle::IsRunning() const {
    auto entry = Lock();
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
    EntryPtr entry;
    if (spare_.empty()) {
        entry = std::make_shared<RoutineHandle::Entry>();
    } else {
        entry = std::move(spare_.back());
        spare_.pop_back();
        const std::uint64_t generation = entry->generation + 1;
        *entry = RoutineHandle::Entry{};
        entry->generation = generation;
    }
    entry->root = routine.Release();
    entry->root.promise().leaf = entry->root;
    entry->owner = owner;
    entry->scheduler = this;
    // Listed and counted before its first step, which may stop its owner's routines or start others.
    entries_.push_back(entry);
    if (owner) ++owner->ownedRoutines_;
    Step(entry);
    if (entry->finished || entry->stopped) {
        // One that ends at once gives its entry straight back, unless others were listed after it.
        if (!entries_.empty() && entries_.back() == entry) {
            entries_.pop_back();
            Recycle(std::move(entry));
        }
        return {};
    }
    return RoutineHandle(entry, entry->generation);
}

void RoutineScheduler::Recycle(EntryPtr&& entry) {
    // Only an entry nothing else holds: a step further up the stack may still look at it.
    if (entry.use_count() == 1 && entry->finished && spare_.size() < kSpareEntries) spare_.push_back(std::move(entry));
    entry.reset();
}

void RoutineScheduler::Disown(RoutineHandle::Entry& entry) {
    if (Component* owner = std::exchange(entry.owner, nullptr)) --owner->ownedRoutines_;
}

void RoutineScheduler::Step(const EntryPtr& entry) {
    entry->running = true;
    entry->root.promise().leaf.resume();
    entry->running = false;
    if (entry->root.promise().finished) entry->finished = true;
    if (entry->finished || entry->stopped) Finish(*entry);
}

void RoutineScheduler::Finish(RoutineHandle::Entry& entry) {
    // Taken out first: a destructor in the frame may stop this routine again.
    if (Routine::Handle root = std::exchange(entry.root, {})) {
        Disown(entry);
        root.destroy();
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
    std::size_t kept = 0;
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        if (entries_[i]->finished) {
            Recycle(std::move(entries_[i]));
            continue;
        }
        if (kept != i) entries_[kept] = std::move(entries_[i]);
        ++kept;
    }
    entries_.resize(kept);
}

void RoutineScheduler::Stop(const EntryPtr& entry) {
    if (entry->finished) return;
    entry->stopped = true;
    // It no longer counts for its owner, which may be gone by the time its step returns.
    Disown(*entry);
    // A routine that stops itself is destroyed once it has suspended.
    if (!entry->running) Finish(*entry);
}

void RoutineScheduler::StopAllOf(const Component* owner) {
    if (!owner || owner->ownedRoutines_ == 0) return;
    for (std::size_t i = 0; i < entries_.size() && owner->ownedRoutines_ > 0; ++i) {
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
    // Those stopped inside their own step are held by that step and freed when it returns.
    for (EntryPtr& entry : entries_) Recycle(std::move(entry));
    entries_.clear();
}

std::size_t RoutineScheduler::Count() const {
    return static_cast<std::size_t>(
        std::count_if(entries_.begin(), entries_.end(), [](const EntryPtr& e) { return !e->finished && !e->stopped; }));
}

}  // namespace Engine
