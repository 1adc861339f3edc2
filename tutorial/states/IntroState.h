#pragma once

#include "tutorial/TutorialState.h"

namespace Vornel::Tutorial {

// Sets up a new lab: no grant, a little reputation, every dish action locked, the clock held by the
// tutorial; then on at once.
class IntroState : public TutorialState {
public:
    void Enter() override;
};

}  // namespace Vornel::Tutorial
