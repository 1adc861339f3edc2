#pragma once

#include <string>

#include "tutorial/TutorialState.h"

namespace Vornel::Tutorial {

// The chain's first step, while the game may still be making the player's character: it moves on
// by itself once the active scene is the lab, or when the lab's loading says so.
class MenuState : public TutorialState {
public:
    void Enter() override;
    void VisitFields(Engine::FieldVisitor& v) override;

    // The lab scene's name.
    std::string DEBUG_LabScene{};
};

}  // namespace Vornel::Tutorial
