/*
 * Reads the four stored insets, turns bad values into 0, and hands them to the screen scaled from
 * points to pixels.
 */
#include "shell/hud/SafeAreaSettings.h"

#include <cmath>

#include "engine/data/Settings.h"

namespace Vornel::Shell {

namespace {
float Inset(const char* key) {
    const float value = Engine::Settings::GetFloat(key, 0.0f);
    return std::isfinite(value) && value > 0.0f ? value : 0.0f;
}
}  // namespace

Engine::SafeAreaInsets SafeAreaSettings::Read() { return {Inset(kLeft), Inset(kRight), Inset(kTop), Inset(kBottom)}; }

void SafeAreaSettings::Apply(float pixelsPerPoint) {
    const Engine::SafeAreaInsets points = Read();
    // An unusable scale falls back to 1. At 0.5 pixels per point, a top inset of 90 becomes 45.
    const float s = std::isfinite(pixelsPerPoint) && pixelsPerPoint > 0.0f ? pixelsPerPoint : 1.0f;
    Engine::Screen::SetSafeAreaInsets({points.left * s, points.right * s, points.top * s, points.bottom * s});
}

}  // namespace Vornel::Shell
