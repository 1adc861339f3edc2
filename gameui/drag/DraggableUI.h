#pragma once

#include <functional>

#include <glm/glm.hpp>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerHandlers.h"
#include "presentation/easing/EasingLerp.h"

namespace Vornel::UI {

// A UI picture the player drags about: it follows the pointer in the canvas's plane while held,
// grows to scaleFactor times its size, and on release shrinks back and, when asked, glides home.
// Its interactable state tints it; a forced lock holds it uninteractable and keeps the state to
// return to when lifted. A press that finds it uninteractable starts nothing.
class DraggableUI : public Engine::Component,
                    public Engine::IBeginDragHandler,
                    public Engine::IDragHandler,
                    public Engine::IEndDragHandler {
public:
    using Callback = std::function<void()>;

    DraggableUI() = default;
    ~DraggableUI() override = default;

    bool Interactable() const { return interactable; }
    // Forced, only the state to return to changes.
    void Interactable(bool value);
    void ForceUninteractable(bool value);
    bool IsForcedUninteractable() const { return forcedUninteractable; }
    bool CanDrag() const { return beganDrag; }
    // Held and free to move.
    virtual bool IsInteractable() const;
    virtual void OnInteractableChange() {}

    void OnCreated() override;
    void OnEnabled() override;
    void OnStarted() override;
    void OnBeginDrag(Engine::PointerEventData& eventData) override;
    void OnDrag(Engine::PointerEventData& eventData) override;
    void OnEndDrag(Engine::PointerEventData& eventData) override;

    void ReturnToInitialPosition();
    // A negative speed is scaleSpeed; no curve is scaleLerp. Only while shown.
    void Scale(glm::vec3 scaleTo, Callback onComplete = {}, float speed = -1.0f, const Qev::EasingLerp* lerp = nullptr);
    void UpdateCanvasSpacePosition(glm::vec2 cursorPosition);
    bool IsScaling() const { return scaleRoutine.IsRunning(); }
    bool IsReturning() const { return returnRoutine.IsRunning(); }

    bool interactable = true;
    bool beganDrag = false;
    bool storedInteractable = false;
    bool forcedUninteractable = false;
    Engine::Ref<Engine::Image> image{};
    Engine::Color interactableColor = Engine::Color::White();
    Engine::Color nonInteractableColor{0.6f, 0.6f, 0.6f, 1.0f};
    bool returnToInitialPosition = false;
    float returnSpeed = 1.0f;
    Qev::EasingLerp returnLerp{};
    float scaleFactor = 2.0f;
    float scaleSpeed = 3.0f;
    Qev::EasingLerp scaleLerp{};
    Engine::Ref<Engine::Canvas> canvas{};
    Engine::RoutineHandle returnRoutine{};
    glm::vec3 initialPosition{0.0f};
    Engine::RoutineHandle scaleRoutine{};
    glm::vec3 InitialScale{1.0f};

    Engine::Event<> onBeginDrag{};
    Engine::Event<> onEndDrag{};

protected:
    void StartReturn();

private:
    Engine::Routine ScaleTo(glm::vec3 scaleTo, Callback onComplete, float speed, Qev::EasingLerp lerpType);
    Engine::Routine ReturnToInitial();
};

}  // namespace Vornel::UI
