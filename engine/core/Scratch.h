#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/core/PerThread.h"

namespace Engine {

// A container borrowed for one scope from a per-thread pool of its type, so helpers on hot paths
// (event delivery, handler lookups, log lines) allocate nothing once warm. Borrowing nests: a
// handler that delivers another event, or a line logged while one is being written, gets its own.
template <class Container>
class Scratch {
public:
    Scratch() {
        if (auto* pool = Pool(); pool != nullptr && !pool->empty()) {
            items_ = std::move(pool->back());
            pool->pop_back();
        }
    }
    ~Scratch() {
        items_.clear();
        if (auto* pool = Pool()) pool->push_back(std::move(items_));
    }
    Scratch(const Scratch&) = delete;
    Scratch& operator=(const Scratch&) = delete;

    Container& operator*() { return items_; }
    Container* operator->() { return &items_; }

private:
    static std::vector<Container>* Pool() { return PerThread<std::vector<Container>, Scratch>::Get(); }
    Container items_;
};

using ScratchString = Scratch<std::string>;

}  // namespace Engine
