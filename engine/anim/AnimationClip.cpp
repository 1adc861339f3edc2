/*
 * Turns keyframed tracks and timed events read from data into something that can be sampled.
 * OnAfterRead checks everything once: it maps each property name to a kind, drops malformed keys,
 * sorts the rest and marks the track valid. Evaluate relies on that work and repeats none of it,
 * so code that changes keys later must keep their width and order.
 */
#include "engine/anim/AnimationClip.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Console.h"

namespace Engine {

ENGINE_REGISTER_ASSET(AnimationClip);

namespace {
bool ParseProperty(const std::string& name, AnimatedProperty& out) {
    if (name == "position") return out = AnimatedProperty::Position, true;
    if (name == "anchoredPosition") return out = AnimatedProperty::AnchoredPosition, true;
    if (name == "scale") return out = AnimatedProperty::Scale, true;
    if (name == "rotation") return out = AnimatedProperty::Rotation, true;
    if (name == "alpha") return out = AnimatedProperty::Alpha, true;
    if (name == "colour" || name == "color") return out = AnimatedProperty::Colour, true;
    if (name == "active") return out = AnimatedProperty::Active, true;
    return false;
}
}  // namespace

void AnimationTrack::VisitFields(FieldVisitor& visitor) {
    visitor("path", path);
    visitor("property", property);
    visitor("keys", keys);
}

std::size_t AnimationTrack::Width() const {
    switch (kind) {
        case AnimatedProperty::Position:
        case AnimatedProperty::Scale:
        case AnimatedProperty::Rotation:
            return 3;
        case AnimatedProperty::Colour:
            return 4;
        case AnimatedProperty::AnchoredPosition:
            return 2;
        case AnimatedProperty::Alpha:
        case AnimatedProperty::Active:
            return 1;
    }
    return 1;
}

void AnimationTrack::Evaluate(float time, float* out) const {
    const std::size_t width = Width();
    if (keys.empty()) {
        std::fill(out, out + width, 0.0f);
        return;
    }
    // Slot 0 of a key is its time, so the values start one place in.
    auto copy = [&](const std::vector<float>& key) { std::copy(key.begin() + 1, key.begin() + 1 + width, out); };
    // These two returns also protect the search below: past them the time lies strictly between
    // two keys, so both next and the key before it exist.
    if (time <= keys.front()[0]) return copy(keys.front());
    if (time >= keys.back()[0]) return copy(keys.back());
    // The first key after the time; keys are sorted when the clip is read.
    auto next = std::upper_bound(keys.begin(), keys.end(), time,
                                 [](float t, const std::vector<float>& key) { return t < key[0]; });
    const auto& b = *next;
    const auto& a = *(next - 1);
    // The earlier key holds until the next is reached: with keys [0, 1] and [1, 0], time 0.9 still
    // gives 1.
    if (kind == AnimatedProperty::Active) return copy(a);
    const float span = b[0] - a[0];
    // With keys at 0 and 2 and a time of 0.5, f is 0.25, so a value going from 10 to 20 comes out
    // as 12.5.
    const float f = span > 0.0f ? (time - a[0]) / span : 1.0f;
    for (std::size_t i = 0; i < width; ++i) out[i] = a[i + 1] + (b[i + 1] - a[i + 1]) * f;
}

void AnimationEventKey::VisitFields(FieldVisitor& visitor) {
    visitor("time", time);
    visitor("function", function);
}

void AnimationClip::VisitFields(FieldVisitor& visitor) {
    visitor("length", length);
    visitor("loop", loop);
    visitor("tracks", tracks);
    visitor("events", events);
}

void AnimationClip::OnAfterRead() {
    auto complain = [&](const std::string& text) {
        Report::Send(Severity::Warning, "Animation clip '" + GetName() + "': " + text);
    };
    float lastTime = 0.0f;
    for (std::size_t t = 0; t < tracks.size(); ++t) {
        AnimationTrack& track = tracks[t];
        track.valid = false;
        if (!ParseProperty(track.property, track.kind)) {
            complain("track " + std::to_string(t) + " has unknown property '" + track.property + "'");
            continue;
        }
        const std::size_t width = track.Width();
        std::vector<std::vector<float>> good;
        for (std::size_t k = 0; k < track.keys.size(); ++k) {
            const auto& key = track.keys[k];
            // A scale key must have exactly four numbers. Evaluate copies by width without looking
            // at the size, so a short key would be read past its end.
            if (key.size() != width + 1 || !std::all_of(key.begin(), key.end(), [](float v) { return std::isfinite(v); })) {
                complain("track " + std::to_string(t) + " key " + std::to_string(k) + " needs a time and " +
                         std::to_string(width) + " finite value(s); left out");
                continue;
            }
            good.push_back(key);
        }
        // Stable, so two keys at the same time keep their written order and make a jump: the first
        // ends the ramp before it and the second starts the one after.
        std::stable_sort(good.begin(), good.end(), [](const auto& a, const auto& b) { return a[0] < b[0]; });
        track.keys = std::move(good);
        if (track.keys.empty()) {
            complain("track " + std::to_string(t) + " has no usable keys");
            continue;
        }
        track.valid = true;
        lastTime = std::max(lastTime, track.keys.back()[0]);
    }
    // This runs before the sort because a NaN time has no consistent order to sort by.
    std::erase_if(events, [&](const AnimationEventKey& e) {
        if (std::isfinite(e.time) && e.time >= 0.0f && !e.function.empty()) return false;
        complain("an event needs a time of 0 or more and a function; left out");
        return true;
    });
    std::stable_sort(events.begin(), events.end(), [](const auto& a, const auto& b) { return a.time < b.time; });
    for (const auto& e : events) lastTime = std::max(lastTime, e.time);
    if (!std::isfinite(length) || length < 0.0f) {
        complain("length must be 0 or more");
        length = 0.0f;
    }
    // Also covers a bad length that was just set to 0. Keys up to 0.5 and an event at 0.8 give a
    // length of 0.8; tracks that failed their checks do not count.
    if (length == 0.0f) length = lastTime;
}

}  // namespace Engine
