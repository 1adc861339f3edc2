#pragma once

#include <algorithm>
#include <cmath>
#include <vector>

namespace Engine {

// A curve through keys (time, value) with a slope on each side of every key, eased between keys
// (cubic Hermite). Before the first key and after the last it clamps to the end values, loops, or
// goes back and forth.
class AnimationCurve {
public:
    enum class WrapMode { Clamp, Loop, PingPong };

    struct Key {
        float time = 0.0f;
        float value = 0.0f;
        float inTangent = 0.0f;
        float outTangent = 0.0f;
    };

    AnimationCurve() = default;
    // Keys in time order; each slope is the one through its neighbours (one-sided at the ends).
    static AnimationCurve Smooth(std::vector<Key> keys) {
        AnimationCurve curve;
        const std::size_t n = keys.size();
        for (std::size_t i = 0; i < n; ++i) {
            const Key& a = keys[i > 0 ? i - 1 : i];
            const Key& b = keys[i + 1 < n ? i + 1 : i];
            const float span = b.time - a.time;
            keys[i].inTangent = keys[i].outTangent = span > 0.0f ? (b.value - a.value) / span : 0.0f;
        }
        curve.keys = std::move(keys);
        return curve;
    }

    float Evaluate(float time) const {
        if (keys.empty()) return 0.0f;
        if (keys.size() == 1) return keys.front().value;
        const float start = keys.front().time, end = keys.back().time, length = end - start;
        if (length > 0.0f && (time < start || time > end)) {
            const WrapMode mode = time < start ? preWrapMode : postWrapMode;
            if (mode == WrapMode::Loop) {
                time = start + (time - start) - std::floor((time - start) / length) * length;
            } else if (mode == WrapMode::PingPong) {
                const float t = std::fmod(std::abs(time - start), 2.0f * length);
                time = start + (t > length ? 2.0f * length - t : t);
            }
        }
        if (time <= start) return keys.front().value;
        if (time >= end) return keys.back().value;
        const auto next = std::upper_bound(keys.begin(), keys.end(), time, [](float t, const Key& k) { return t < k.time; });
        const Key& a = *(next - 1);
        const Key& b = *next;
        const float span = b.time - a.time;
        if (span <= 0.0f) return b.value;
        const float u = (time - a.time) / span, u2 = u * u, u3 = u2 * u;
        return (2 * u3 - 3 * u2 + 1) * a.value + (u3 - 2 * u2 + u) * span * a.outTangent + (-2 * u3 + 3 * u2) * b.value +
               (u3 - u2) * span * b.inTangent;
    }

    std::vector<Key> keys;
    WrapMode preWrapMode = WrapMode::Loop;
    WrapMode postWrapMode = WrapMode::Loop;
};

}  // namespace Engine
