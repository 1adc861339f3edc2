#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"

// Relays the end of an animation clip: the clip's event "AnimationEnded", on the animator of its
// node, reaches whoever listens to OnAnimationEnded. Global, as the small scene helpers are.
class AnimationEvents : public Engine::Component {
public:
    static constexpr const char* kEventName = "AnimationEnded";

    AnimationEvents() = default;
    ~AnimationEvents() override = default;

    void AnimationEnded();

    Engine::Event<> OnAnimationEnded{};

protected:
    void OnCreated() override;
};
