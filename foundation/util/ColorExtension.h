/*
 * Answers a copy of a colour with its alpha replaced, leaving the caller's untouched.
 */
#pragma once

#include "engine/core/Color.h"

namespace Qev {

class ColorExtension {
public:
    ColorExtension() = delete;

    static Engine::Color GetAlphaChange(Engine::Color color, float newAlpha) {
        color.a = newAlpha;
        return color;
    }
};

}  // namespace Qev
