/*
 * Bends a straight label by mapping x to an angle and y to a distance from the circle's centre.
 * OnFrame keeps radius and scale above 0 and sets the width; ModifyGlyphVertices then sends each
 * vertex through Bend.
 */
#include "presentation/widgets/CurvedRichTextLabel.h"

#include <cmath>

#include "engine/ui/RectTransform.h"

namespace Qev {

float CurvedRichTextLabel::circumference() {
    if (radius != storedRadius || scaleFactor != storedScaleFactor) {
        storedCircumference = radius * kTwoPi * scaleFactor;
        storedRadius = radius;
        storedScaleFactor = scaleFactor;
    }
    return storedCircumference;
}

void CurvedRichTextLabel::OnFrame() {
    if (radius <= 0.0f) radius = kSmallest;
    if (scaleFactor <= 0.0f) scaleFactor = kSmallest;
    GetRectTransform().SetSizeWithCurrentAnchors(Engine::RectTransform::Axis::Horizontal,
                                                 circumference() * wrapAngle / 360.0f);
}

glm::vec2 CurvedRichTextLabel::Bend(glm::vec2 point) {
    const float r = radius * scaleFactor;
    const float length = circumference();
    // With r 50 the circumference is about 314, so x 78.5 is a quarter turn and lands at (50,
    // -50), or (50, 50) inverted.
    const float turn = length != 0.0f ? point.x / length * kTwoPi : 0.0f;
    // Up turned clockwise by the turn (down turned anticlockwise, inverted).
    if (!invert) return glm::vec2(std::sin(turn), std::cos(turn)) * (r + point.y) + glm::vec2(0.0f, -r);
    // Height is taken off the radius here, so the tops of the characters point to the centre.
    return glm::vec2(std::sin(turn), -std::cos(turn)) * (r - point.y) + glm::vec2(0.0f, r);
}

void CurvedRichTextLabel::ModifyGlyphVertices(std::span<Engine::RenderVertex> vertices) {
    for (Engine::RenderVertex& v : vertices) v.position = Bend(v.position);
}

}  // namespace Qev
