#pragma once

#include "engine/core/Component.h"
#include "engine/render/Rect.h"

namespace Engine {

// Clips the drawing and the pointer hits of everything below it to its rectangle (scroll views).
// Nested masks intersect. The clip is the screen box around the rectangle, so a rotated mask clips
// to its bounds.
class RectMask2D : public Component {
public:
    // The clip in screen pixels.
    Rect ScreenClip() const;
};

}  // namespace Engine
