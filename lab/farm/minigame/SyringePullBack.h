#pragma once

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/RectTransform.h"
#include "foundation/variables/FloatReference.h"

namespace Vornel::Farm {

// The syringe's plunger in the feed mini-game: held down it follows the finger backwards only, at
// most maxSpeed canvas units a second, to maxPullBack, and the medium bar in the barrel grows with it. Letting go
// ends the pull: one pull per game.
class SyringePullBack : public Engine::Component, public Engine::IPointerDownHandler, public Engine::IPointerUpHandler {
public:
    SyringePullBack() = default;
    ~SyringePullBack() override = default;

    // 0 at rest, 1 fully pulled back.
    float PullBackAmmount() const;
    void Reset();
    void OnButtonDown(Engine::PointerEventData& eventData);
    void OnButtonUp(Engine::PointerEventData& eventData);
    void OnPointerDown(Engine::PointerEventData& eventData) override { OnButtonDown(eventData); }
    void OnPointerUp(Engine::PointerEventData& eventData) override { OnButtonUp(eventData); }
    // Moves the plunger towards a screen point (the finger's), as a frame of holding does.
    void PullTowards(glm::vec2 screenPoint, float deltaTime);

    Qev::Variables::FloatReference maxSpeed{900.0f};
    float maxPullBack = -400.0f;
    bool mouseDown = false;
    bool interactable = true;
    Engine::Event<> mouseUpEvent{};
    Engine::Event<> mouseDownEvent{};
    bool startingPositionSet = false;
    glm::vec3 startingPosition{0.0f};
    Engine::Ref<Engine::RectTransform> feedTransform{};
    float feedStartingWidth = 0.0f;
    float feedStartingXPos = 0.0f;

protected:
    void OnCreated() override;
    void OnFrame() override;

private:
    void ShowFeed();

    int pointerId_ = 0;
    bool feedTaken_ = false;
};

}  // namespace Vornel::Farm
