#pragma once

namespace Engine {

// One T per thread, for pools that keep memory between uses. Code that runs after the thread's
// copy is gone (a line logged or a routine destroyed by a static destructor at exit) gets null
// and falls back to the plain heap. Tag tells apart pools that happen to share a type.
template <class T, class Tag = T>
class PerThread {
public:
    static T* Get() {
        if (Kept::gone) return nullptr;
        thread_local Kept kept;
        return &kept.value;
    }

private:
    struct Kept {
        T value;
        // Set before the value itself is torn down, so its own destructor already sees null.
        ~Kept() { gone = true; }
        static inline thread_local bool gone = false;
    };
};

}  // namespace Engine
