#pragma once

#include <cstdint>
#include <functional>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/data/DataAsset.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace Vornel::Tutorial {

// One motion of the pointing hand, as a data asset ("Tutorial/Hand/"): its settings, and while it
// plays, the targets the last caller gave it (the assets are shared). DoHandAction plays the motion
// once; the hand loops it. Positions are the UI's world points (screen points); distances and
// speeds are in the hand canvas's units, so the hand moves alike on every screen.
class BaseHandAction : public Engine::DataAsset {
public:
    using Callback = std::function<void()>;

    enum class HandRotationType : std::int32_t {
        MatchTarget = 0,
        Constant = 1,
        RotateAboutCentre = 2,
    };

    BaseHandAction() = default;
    ~BaseHandAction() override = default;

    // Plays the motion once on `owner`; at its end clears *handle (the owner's handle of it) and
    // runs onComplete.
    virtual Engine::Routine DoHandAction(Engine::Component* owner, Engine::RoutineHandle* handle, Callback onComplete) = 0;

    void Initialize(Engine::RectTransform* hand, Engine::Canvas* handCanvas);
    HandRotationType RotationType() const { return rotationType; }
    bool DoesLoop() const { return doesLoop; }

    void VisitFields(Engine::FieldVisitor& v) override;

    Engine::Ref<Engine::RectTransform> handTransform{};
    Engine::Ref<Engine::Canvas> canvas{};
    HandRotationType rotationType = HandRotationType::RotateAboutCentre;
    bool doesLoop = true;
    float pauseBetweenLoops = 1.0f;
    // Canvas units per second.
    float moveSpeed = 0.0f;

protected:
    virtual glm::quat GetTargetRotation() const = 0;
    void UpdateRotation();
    // Canvas units between two world points.
    float CanvasDistance(glm::vec3 a, glm::vec3 b) const;
    // World (screen) units per canvas unit.
    float CanvasScale() const;
    void PlaceHand(glm::vec3 worldPosition);
    void ScaleHand(glm::vec3 localScale);
    glm::vec3 HandScale() const;
};

}  // namespace Vornel::Tutorial
