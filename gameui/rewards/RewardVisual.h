#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "gameui/rewards/RewardVisualController.h"

namespace Vornel::UI {

// One flying reward icon of the controller's pool: a copy of the source's picture that flies on a
// curve to the target while it shrinks, then hands itself back.
class RewardVisual : public Engine::Component {
public:
    using Callback = std::function<void()>;

    RewardVisual() = default;
    ~RewardVisual() override = default;

    // Without a picture on the source the icon does not fly: onComplete runs at once.
    void Inititalize(Engine::RectTransform* originalObject, Engine::RectTransform* destinationObject,
                     const RewardVisualController::MovementSettings& settings, Callback onComplete = {});
    bool SetUpObject(Engine::RectTransform* originalObject);
    // The bend of a flight from start by d: across the longer axis of d.
    static glm::vec3 BendOf(const glm::vec3& d);

    Engine::Ref<Engine::RectTransform> thisRectTransform{};
    Engine::Ref<Engine::Image> thisImage{};
    RewardVisualController::MovementSettings movementSettings{};

protected:
    void OnDisabled() override;

private:
    Engine::Routine MoveTo(Engine::Ref<Engine::RectTransform> originalObject, Engine::Ref<Engine::RectTransform> destinationObject);
    // Runs the flight's end once: from the flight, or at once when the icon goes off mid-flight.
    void Land();

    Callback landing_{};
};

}  // namespace Vornel::UI
