#pragma once

namespace Vornel {

// The base of an interface that a lower layer calls and a higher one implements. The higher one's
// code sets `live` once at start-up to a function that gives its live instance (a plain pointer, so
// it is never initialised after that); Live() is that instance, or null while there is none.
template <class T>
class LiveInstance {
public:
    static T* Live() { return live != nullptr ? live() : nullptr; }
    static inline T* (*live)() = nullptr;

protected:
    ~LiveInstance() = default;
};

}  // namespace Vornel
