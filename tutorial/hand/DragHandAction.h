#pragma once

#include "tutorial/hand/BaseHandAction.h"

namespace Vornel::Tutorial {

// The hand presses on one UI element (or point), drags to another, lets go, holds, and goes back.
class DragHandAction : public BaseHandAction {
public:
    DragHandAction() = default;
    ~DragHandAction() override = default;

    void Initialize(Engine::RectTransform* hand, Engine::Canvas* handCanvas, Engine::RectTransform* from,
                    Engine::RectTransform* to);
    void Initialize(Engine::RectTransform* hand, Engine::Canvas* handCanvas, glm::vec3 from, glm::vec3 to);
    Engine::Routine DoHandAction(Engine::Component* owner, Engine::RoutineHandle* handle, Callback onComplete) override;

    glm::vec3 StartPosition() const;
    glm::vec3 EndPosition() const;
    // How far along from the start to the end the hand is, 0 to 1 (0 without both elements).
    float DragProgress() const;

    void VisitFields(Engine::FieldVisitor& v) override;

    // Canvas units per second.
    float dragReturnSpeed = 0.0f;
    float pauseBeforeReturn = 0.0f;
    bool shouldScaleWhilstDragging = true;
    float scaleOnDragAmmount = 0.9f;
    float scaleSpeed = 1.0f;
    Engine::Ref<Engine::RectTransform> fromTransform{};
    glm::vec3 fromPosition{0.0f};
    Engine::Ref<Engine::RectTransform> toTransform{};
    glm::vec3 toPosition{0.0f};

protected:
    glm::quat GetTargetRotation() const override;
};

}  // namespace Vornel::Tutorial
