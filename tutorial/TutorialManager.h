#pragma once

#include "engine/core/Object.h"
#include "foundation/singleton/Singleton.h"

namespace Vornel::Tutorial {

class TutorialState;

// Guides a new game through its first two days: a chain of steps, one played at a time, with how
// far the player got saved as a step index. Menus, adverts, the main story and the prompts ask it
// whether the main tutorial is over, and the menus whether they may close.
//
// No chain is played yet: the manager answers those questions from its own flags, which start as a
// new game's (tutorial on, not complete, menus free) and change only when someone sets them.
class TutorialManager : public Qev::Singleton<TutorialManager> {
public:
    TutorialManager() = default;
    ~TutorialManager() override = default;

    bool IsMainTutorialComplete() const;
    void IsMainTutorialComplete(bool value);
    // While true, open menus refuse to close.
    bool IsMenuForceLocked() const;
    void IsMenuForceLocked(bool value);

    // The outside advance: the lab scene has loaded after the character was made.
    void NextState();

    bool isTutorialEnabled = true;
    Engine::Ref<TutorialState> startingState{};
    Engine::Ref<TutorialState> currentTutorialState{};
    bool DEBUG_SkipMainTutorial = true;
    bool isMenuforcedLocked = false;

private:
    bool isMainTutorialComplete_ = false;
};

}  // namespace Vornel::Tutorial
