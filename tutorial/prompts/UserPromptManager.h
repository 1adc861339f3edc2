#pragma once

#include "foundation/singleton/Singleton.h"

namespace Vornel::Lab {

// Once the main tutorial is over, plays a short hint story when the lab has been stuck in one
// situation for a while (no project running, starving or unhappy cells, a full dish, no money and
// no cells), spacing the hints apart from each other and from the main story and the dilemmas.
//
// No hint is ever pending yet, so there is nothing to space out.
class UserPromptManager : public Qev::Singleton<UserPromptManager> {
public:
    UserPromptManager() = default;
    ~UserPromptManager() override = default;

    // Keeps the pending hints at least minTimeBetweenPrompts from now; with updateOtherQueuedEvents
    // the story manager first spaces the main story and the dilemmas too.
    void UpdatePromptTimes(bool updateOtherQueuedEvents);

    bool promptsEnabled = false;
    float minTimeBetweenPrompts = 0.25f;
};

}  // namespace Vornel::Lab
