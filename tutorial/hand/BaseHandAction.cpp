/*
 * Gives the hand's motions their common tools: placing, scaling and turning the hand, and
 * measuring in canvas units. Initialize has to come first, as it supplies the hand and the canvas.
 * A motion then places the hand each frame and calls UpdateRotation after that, because the turn
 * about the centre is worked out from where the hand stands.
 */
#include "tutorial/hand/BaseHandAction.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Node.h"
#include "engine/render/Camera.h"

namespace Vornel::Tutorial {

void BaseHandAction::Initialize(Engine::RectTransform* hand, Engine::Canvas* handCanvas) {
    handTransform = hand;
    canvas = handCanvas;
}

float BaseHandAction::CanvasScale() const {
    const float scale = canvas ? canvas->ScaleFactor() : 1.0f;
    // Kept above 0 because CanvasDistance divides by it. At a scale of 2, points 600 screen units
    // apart are 300 canvas units apart.
    return scale > 0.0f ? scale : 1.0f;
}

float BaseHandAction::CanvasDistance(glm::vec3 a, glm::vec3 b) const { return glm::length(b - a) / CanvasScale(); }

void BaseHandAction::PlaceHand(glm::vec3 worldPosition) {
    if (handTransform) handTransform->GetNode().GetTransform().SetPosition(worldPosition);
}

void BaseHandAction::ScaleHand(glm::vec3 localScale) {
    if (handTransform) handTransform->GetNode().GetTransform().SetLocalScale(localScale);
}

glm::vec3 BaseHandAction::HandScale() const {
    return handTransform ? handTransform->GetNode().GetTransform().LocalScale() : glm::vec3(1.0f);
}

void BaseHandAction::UpdateRotation() {
    if (!handTransform) return;
    Engine::Transform& hand = handTransform->GetNode().GetTransform();
    switch (rotationType) {
        case HandRotationType::MatchTarget: hand.SetRotation(GetTargetRotation()); return;
        case HandRotationType::Constant: return;
        case HandRotationType::RotateAboutCentre: break;
    }
    const glm::vec2 anchored = handTransform->AnchoredPosition();
    // Normalizing a zero vector would divide by zero, so a hand exactly at its anchor gets no
    // direction.
    const glm::vec2 direction = glm::length(anchored) > 0.0f ? glm::normalize(anchored) : glm::vec2(0.0f);
    // The picture points up at angle 0, hence the 90 taken off: a hand to the right gets -90, one
    // to the left 90. At the lower left, -135 becomes -225 and wraps to 135, the shorter turn.
    float angle = std::atan2(direction.y, direction.x) * 57.29578f - 90.0f;
    if (angle < -180.0f) angle += 360.0f;
    if (canvas) {
        // Upright near the middle of the screen, tilted fully from half a screen's height away.
        const Engine::Camera* camera = canvas->worldCamera.Get();
        const glm::vec3 here = hand.Position();
        const glm::vec3 centre = canvas->GetNode().GetTransform().Position();
        // Stays at the full tilt when there is no camera with a usable size.
        float share = 1.0f;
        if (camera != nullptr && camera->orthographicSize > 0.0f) {
            const glm::vec3 a = camera->ScreenToWorldPoint(glm::vec3(here.x, here.y, 0.0f));
            const glm::vec3 b = camera->ScreenToWorldPoint(glm::vec3(centre.x, centre.y, 0.0f));
            // orthographicSize is half the view's height. A hand a quarter of the height from the
            // centre gets a share of 0.5, so -90 degrees become -45.
            share = glm::length(glm::vec2(a - b)) / camera->orthographicSize;
        }
        angle *= std::clamp(share, 0.0f, 1.0f);
    }
    hand.SetRotation(glm::angleAxis(glm::radians(angle), glm::vec3(0.0f, 0.0f, 1.0f)));
}

void BaseHandAction::VisitFields(Engine::FieldVisitor& v) {
    v("rotationType", rotationType);
    v("doesLoop", doesLoop);
    v("pauseBetweenLoops", pauseBetweenLoops);
    v("moveSpeed", moveSpeed);
}

}  // namespace Vornel::Tutorial
