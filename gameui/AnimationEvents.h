#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace Vornel::UI {

// Relays the "AnimationEnded" event of the animator on its node, so a clip's end can be heard by
// code that knows nothing of the clip.
class AnimationEvents : public Engine::Component {
public:
    static constexpr const char* kAnimationEnded = "AnimationEnded";

    AnimationEvents() = default;
    ~AnimationEvents() override = default;

    void AnimationEnded() {
        if (OnAnimationEnded.HasListeners()) OnAnimationEnded.Raise();
    }

    void OnCreated() override;

    Engine::Event<> OnAnimationEnded{};
};

}  // namespace Vornel::UI
