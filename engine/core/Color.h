/*
 * A plain value of four floats that starts as opaque white, with constexpr presets, exact
 * comparison and a per-channel blend.
 */
#pragma once

namespace Engine {

// Linear RGBA colour, 0..1 per channel.
struct Color {
    float r = 1.0f;
    float g = 1.0f;
    float b = 1.0f;
    float a = 1.0f;

    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
    static constexpr Color Red() { return {1, 0, 0, 1}; }
    static constexpr Color Green() { return {0, 1, 0, 1}; }
    static constexpr Color Blue() { return {0, 0, 1, 1}; }
    static constexpr Color Grey() { return {0.5f, 0.5f, 0.5f, 1}; }

    bool operator==(const Color&) const = default;
};

// t is not clamped: going from 0 to 1, t = 1.5 gives 1.5, outside the channel range.
inline Color Lerp(const Color& a, const Color& b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

}  // namespace Engine
