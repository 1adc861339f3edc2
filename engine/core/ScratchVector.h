#pragma once

#include <vector>

namespace Engine {

// A vector borrowed for one scope from a pool of the same element type, so helpers on hot paths
// (event delivery, handler lookups) allocate nothing once warm. Borrowing nests: a handler that
// delivers another event gets a vector of its own.
template <class T>
class ScratchVector {
public:
    ScratchVector() {
        auto& pool = Pool();
        if (!pool.empty()) {
            items_ = std::move(pool.back());
            pool.pop_back();
        }
    }
    ~ScratchVector() {
        items_.clear();
        Pool().push_back(std::move(items_));
    }
    ScratchVector(const ScratchVector&) = delete;
    ScratchVector& operator=(const ScratchVector&) = delete;

    std::vector<T>& operator*() { return items_; }
    std::vector<T>* operator->() { return &items_; }

private:
    static std::vector<std::vector<T>>& Pool() {
        thread_local std::vector<std::vector<T>> pool;
        return pool;
    }
    std::vector<T> items_;
};

}  // namespace Engine
