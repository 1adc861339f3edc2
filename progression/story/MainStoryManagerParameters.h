#pragma once

#include "engine/core/Component.h"
#include "foundation/variables/RangedFloat.h"

namespace Vornel::Story {

// The main story's tuning, beside its manager.
class MainStoryManagerParameters : public Engine::Component {
public:
    MainStoryManagerParameters() = default;
    ~MainStoryManagerParameters() override = default;

    // Rise of the earned-grant threshold after each group.
    float gapBetweenStories = 75.0f;
    // Days from one queued group's turn to the next.
    Qev::Variables::RangedFloat timeBetweenStories{0.5f, 0.75f};
    // Days without a group after which one is played whatever the grant.
    float maxTimeBetweenStories = 2.0f;
    // Days; the step of AddMinTime.
    float minTimeBeforeNextStory = 0.1f;
};

}  // namespace Vornel::Story
