#pragma once

#include "progression/story/StoryData.h"
#include "tutorial/TutorialState.h"

namespace Vornel::Tutorial {

// The lab's first view: with the menu bar in its tutorial mode and every station locked, the
// welcome story plays while the player's own character is away; when it has been read the
// character appears, and a moment later the chain moves on.
class WelcomeToLabState : public TutorialState {
public:
    void Enter() override;
    void VisitFields(Engine::FieldVisitor& v) override;

    Story::StoryData welcomeToLab{};
    // Seconds from the character's appearing to the next step.
    float delayOfApearStaffAfterInfo = 0.7f;

private:
    void AppearStaffAndMoveToNextState();
};

}  // namespace Vornel::Tutorial
