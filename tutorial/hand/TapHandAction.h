#pragma once

#include <cstdint>

#include "tutorial/hand/BaseHandAction.h"

namespace Vornel::Tutorial {

// The hand moves in to a UI element (or a point), presses it a number of times and moves back.
class TapHandAction : public BaseHandAction {
public:
    enum class HandMovementType : std::int32_t {
        None = 0,
        TowardsCentre = 1,
        Directional = 2,
    };

    TapHandAction() = default;
    ~TapHandAction() override = default;

    void Initialize(Engine::RectTransform* hand, Engine::Canvas* handCanvas, Engine::RectTransform* objectToTap);
    void Initialize(Engine::RectTransform* hand, Engine::Canvas* handCanvas, glm::vec3 position);
    Engine::Routine DoHandAction(Engine::Component* owner, Engine::RoutineHandle* handle, Callback onComplete) override;

    glm::vec3 TargetPosition() const;
    glm::vec3 StartPosition() const;

    void VisitFields(Engine::FieldVisitor& v) override;

    int numberOfTaps = 1;
    // Canvas units the hand comes in from.
    float tapDistance = 0.0f;
    HandMovementType handMovementType = HandMovementType::None;
    glm::vec3 directionalHandMovement{0.0f};
    float scaleOnTapAmmount = 0.9f;
    float scaleSpeed = 1.0f;
    Engine::Ref<Engine::RectTransform> tappingObject{};
    glm::vec3 tappingPosition{0.0f};

protected:
    glm::quat GetTargetRotation() const override;
};

}  // namespace Vornel::Tutorial
