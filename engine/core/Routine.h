#pragma once

#include <coroutine>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace Engine {

class Component;
class RoutineScheduler;

// What a suspended routine waits for. Every wait lasts at least until the next frame.
struct RoutineWait {
    enum class Kind { NextFrame, GameSeconds, RealSeconds, Until };
    Kind kind = Kind::NextFrame;
    double until = 0.0;
    std::function<bool()> predicate;
    std::uint64_t frame = 0;
};

// A timed routine on a C++20 coroutine. It runs up to its first wait when started, then the world
// resumes it each frame its wait is over. Parameters of a routine function are taken by value.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        // User-declared so the promise is never aggregate-initialised from the routine's arguments.
        promise_type() {}

        // Frames come from a small per-thread pool: a bar or a button starts a short routine
        // over and over, and that must not reach the heap each time.
        static void* operator new(std::size_t size);
        static void operator delete(void* frame, std::size_t size) noexcept;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }

        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept;
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();

        std::coroutine_handle<promise_type> parent;  // the routine awaiting this one
        promise_type* root = this;                    // the outermost routine of the chain
        // Kept on the root only.
        std::coroutine_handle<promise_type> leaf;
        RoutineWait wait;
        bool finished = false;
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            if (handle_) handle_.destroy();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() {
        if (handle_) handle_.destroy();
    }

    bool IsValid() const { return static_cast<bool>(handle_); }
    Handle Release() { return std::exchange(handle_, {}); }

    // Awaiting a routine runs it inside the awaiting one and continues when it finishes.
    struct NestedAwaiter;
    NestedAwaiter operator co_await() &&;

private:
    Handle handle_;
};

struct Routine::NestedAwaiter {
    Routine child;
    bool await_ready() const noexcept { return !child.handle_ || child.handle_.done(); }
    std::coroutine_handle<> await_suspend(Handle awaiting) noexcept {
        auto& promise = child.handle_.promise();
        promise.parent = awaiting;
        promise.root = awaiting.promise().root;
        promise.root->leaf = child.handle_;
        return child.handle_;
    }
    void await_resume() noexcept {}
};
inline Routine::NestedAwaiter Routine::operator co_await() && { return NestedAwaiter{std::move(*this)}; }

namespace detail {
struct WaitAwaiter {
    RoutineWait wait;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h);
    void await_resume() const noexcept {}
};
}  // namespace detail

detail::WaitAwaiter NextFrame();
// Seconds of scaled game time.
detail::WaitAwaiter WaitSeconds(double seconds);
// Seconds of unscaled time: goes on while the game is slowed or stopped.
detail::WaitAwaiter WaitRealSeconds(double seconds);
detail::WaitAwaiter WaitUntil(std::function<bool()> predicate);

// Stops the routine it was given for; empty when the routine ended at once or was refused.
class RoutineHandle {
public:
    RoutineHandle() = default;
    void Stop();
    bool IsRunning() const;
    explicit operator bool() const { return IsRunning(); }

private:
    friend class RoutineScheduler;
    struct Entry;
    RoutineHandle(std::weak_ptr<Entry> entry, std::uint64_t generation)
        : entry_(std::move(entry)), generation_(generation) {}
    // Entries are reused: the generation tells this routine from a later one in the same entry.
    std::shared_ptr<Entry> Lock() const;
    std::weak_ptr<Entry> entry_;
    std::uint64_t generation_ = 0;
};

// Owns every running routine and resumes those whose wait is over.
class RoutineScheduler {
public:
    RoutineScheduler() = default;
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    RoutineHandle Start(Routine routine, Component* owner);
    void Resume();
    void StopAllOf(const Component* owner);
    void StopAll();
    std::size_t Count() const;

private:
    friend class RoutineHandle;
    using EntryPtr = std::shared_ptr<RoutineHandle::Entry>;
    void Step(const EntryPtr& entry);
    void Stop(const EntryPtr& entry);
    void Finish(RoutineHandle::Entry& entry);
    void Disown(RoutineHandle::Entry& entry);
    void Recycle(EntryPtr&& entry);
    std::vector<EntryPtr> entries_;
    // Finished entries kept for the next starts; handles to them still hold their old generation.
    std::vector<EntryPtr> spare_;
};

struct RoutineHandle::Entry {
    Routine::Handle root;
    // Cleared once the routine stops counting for its owner, so a gone owner is never touched.
    Component* owner = nullptr;
    RoutineScheduler* scheduler = nullptr;
    std::uint64_t generation = 0;
    bool running = false;
    bool stopped = false;
    bool finished = false;
};

}  // namespace Engine
