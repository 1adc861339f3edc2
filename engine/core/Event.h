#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace Engine {

namespace detail {
// What a subscription needs to find and remove its listener, without owning the event.
struct EventCore {
    virtual ~EventCore() = default;
    virtual void Remove(std::uint64_t id) = 0;
};
}  // namespace detail

// Removes its listener when dropped, so a listener never outlives whoever holds this.
class [[nodiscard]] Subscription {
public:
    Subscription() = default;
    Subscription(std::weak_ptr<detail::EventCore> core, std::uint64_t id) : core_(std::move(core)), id_(id) {}
    Subscription(Subscription&& other) noexcept : core_(std::move(other.core_)), id_(std::exchange(other.id_, 0)) {}
    Subscription& operator=(Subscription&& other) noexcept {
        if (this != &other) {
            Reset();
            core_ = std::move(other.core_);
            id_ = std::exchange(other.id_, 0);
        }
        return *this;
    }
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    ~Subscription() { Reset(); }

    void Reset() {
        if (auto core = core_.lock()) core->Remove(id_);
        core_.reset();
        id_ = 0;
    }
    bool IsActive() const { return id_ != 0 && !core_.expired(); }

private:
    std::weak_ptr<detail::EventCore> core_;
    std::uint64_t id_ = 0;
};

// A list of listeners called in the order they were added. A raise walks the listeners present
// when it started: ones added meanwhile wait for the next raise, ones removed meanwhile are skipped
// (their owner may be gone).
template <class... Args>
class Event {
public:
    using Listener = std::function<void(Args...)>;

    Event() = default;
    Event(Event&&) noexcept = default;
    Event& operator=(Event&&) noexcept = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    Subscription Add(Listener listener) {
        auto& core = Core();
        const std::uint64_t id = ++core->nextId;
        core->entries.push_back(std::make_shared<Entry>(Entry{id, std::move(listener), false}));
        return Subscription(core_, id);
    }

    void Raise(Args... args) {
        if (!core_) return;
        auto core = core_;  // keeps the list alive even if the event itself goes during a listener
        const std::size_t count = core->entries.size();
        ++core->raising;
        for (std::size_t i = 0; i < count && i < core->entries.size(); ++i) {
            std::shared_ptr<Entry> entry = core->entries[i];
            if (!entry->removed) entry->fn(args...);
        }
        if (--core->raising == 0) core->Compact();
    }

    // Detaches every listener first, then calls them: for callbacks that fire once per use.
    void RaiseAndClear(Args... args) {
        if (!core_) return;
        Event detached;
        detached.core_ = std::exchange(core_, nullptr);
        if (detached.core_->raising == 0) {
            detached.Raise(args...);
        } else {
            // Raised from inside a listener of itself: keep the old list for the outer walk.
            auto fresh = std::make_shared<CoreImpl>();
            for (auto& e : detached.core_->entries)
                if (!e->removed) fresh->entries.push_back(std::make_shared<Entry>(Entry{e->id, e->fn, false}));
            for (auto& e : detached.core_->entries) e->removed = true;
            Event once;
            once.core_ = fresh;
            once.Raise(args...);
        }
    }

    void Clear() {
        if (!core_) return;
        for (auto& e : core_->entries) e->removed = true;
        core_->Compact();
    }

    std::size_t Count() const {
        if (!core_) return 0;
        std::size_t n = 0;
        for (auto& e : core_->entries)
            if (!e->removed) ++n;
        return n;
    }
    bool HasListeners() const { return Count() > 0; }

private:
    struct Entry {
        std::uint64_t id;
        Listener fn;
        bool removed;
    };
    struct CoreImpl : detail::EventCore {
        std::vector<std::shared_ptr<Entry>> entries;
        std::uint64_t nextId = 0;
        int raising = 0;
        void Remove(std::uint64_t id) override {
            for (auto& e : entries)
                if (e->id == id) e->removed = true;
            Compact();
        }
        void Compact() {
            if (raising > 0) return;
            std::erase_if(entries, [](const std::shared_ptr<Entry>& e) { return e->removed; });
        }
    };
    std::shared_ptr<CoreImpl>& Core() {
        if (!core_) core_ = std::make_shared<CoreImpl>();
        return core_;
    }
    std::shared_ptr<CoreImpl> core_;
};

// Holds subscriptions for an owner and drops them together.
class Subscriptions {
public:
    void Add(Subscription s) { items_.push_back(std::move(s)); }
    Subscriptions& operator+=(Subscription s) {
        Add(std::move(s));
        return *this;
    }
    void Clear() { items_.clear(); }
    std::size_t Size() const { return items_.size(); }

private:
    std::vector<Subscription> items_;
};

}  // namespace Engine
