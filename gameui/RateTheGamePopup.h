#pragma once

#include "foundation/singleton/Singleton.h"

namespace Vornel::UI {

// Asks the player, at its moments, to rate the game. The prompt is held back until the main
// tutorial is over.
//
// For now only the unlock; no prompt is shown yet.
class RateTheGamePopup : public Qev::Singleton<RateTheGamePopup> {
public:
    RateTheGamePopup() = default;
    ~RateTheGamePopup() override = default;

    // The main tutorial is over: the prompt may come from now on.
    static void AllowRateGamePopup() { allowed = true; }
    static bool IsAllowed() { return allowed; }

private:
    static inline bool allowed = false;
};

}  // namespace Vornel::UI
