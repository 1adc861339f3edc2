#pragma once

#include "engine/core/Color.h"

namespace Engine {

// Things with a colour the animator and tweens may drive (sprites, UI images, texts).
class ColorTarget {
public:
    virtual ~ColorTarget() = default;
    virtual Color GetColor() const = 0;
    virtual void SetColor(const Color& color) = 0;
};

// Things with a group alpha (canvas groups); preferred over a colour's alpha when both exist.
class AlphaTarget {
public:
    virtual ~AlphaTarget() = default;
    virtual float GetAlpha() const = 0;
    virtual void SetAlpha(float alpha) = 0;
};

}  // namespace Engine
