#pragma once

namespace Vornel {

// Whether the main tutorial is running, for what holds back during it (adverts, the main story):
// they sit below the tutorial, which sets the pointer once at start-up (a plain pointer, so it is
// never initialised after that). Without it there is no tutorial running.
struct MainTutorial {
    static inline bool (*isRunning)() = nullptr;
    static bool IsRunning() { return isRunning != nullptr && isRunning(); }
};

}  // namespace Vornel
