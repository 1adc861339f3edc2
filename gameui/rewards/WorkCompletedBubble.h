#pragma once

#include <functional>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "presentation/audio/SimpleAudioEvent.h"

namespace Vornel::UI {

// The bubble that pops up over a staff member when their work at a station is done; when its
// animation ends, the reward icon flies from it to the station's gauge and the bubble goes.
class WorkCompletedBubble : public Engine::Component {
public:
    using Callback = std::function<void()>;

    WorkCompletedBubble() = default;
    ~WorkCompletedBubble() override = default;

    // The rectangle the reward icon flies from.
    Engine::RectTransform* WorkCompletedRect() const;

    void Initialize(Engine::Sprite* workCompletedSprite, Callback onComplete);
    // The end of the bubble's animation: its callback runs, then the bubble is destroyed.
    void Complete();

    void OnCreated() override;

    static inline const std::string TRIGGER = "Trigger";
    // The animation event that calls Complete.
    static inline const std::string COMPLETE_EVENT = "Complete";

    Engine::Ref<Engine::Image> workCompletedImage{};
    Engine::Ref<Qev::SimpleAudioEvent> workCompleteAudioClip{};
    Engine::Ref<Engine::Animator> animator{};
    Callback onCompleteAction{};
};

}  // namespace Vornel::UI
