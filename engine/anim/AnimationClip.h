#pragma once

#include <string>
#include <vector>

#include "engine/data/Assets.h"
#include "engine/data/DataAsset.h"

namespace Engine {

// What a track drives on its node.
enum class AnimatedProperty { Position, AnchoredPosition, Scale, Rotation, Alpha, Colour, Active };

// One keyframed property of one node, found by its path of child names below the animator's node
// ("" is the animator's own node). Each key is [time, values...]:
//   "position", "scale": x, y, z (local)      "rotation": x, y, z (local Euler degrees)
//   "anchoredPosition": x, y (a UI element's place from its anchors; the local x, y without one)
//   "colour": r, g, b, a                      "alpha": a      "active": 0 or 1
// Values are linear between keys and held before the first and after the last; "active" steps.
// "alpha" drives the node's AlphaTarget when it has one, else its ColorTarget's alpha.
struct AnimationTrack : public Serializable {
    std::string path;
    std::string property;
    std::vector<std::vector<float>> keys;

    void VisitFields(FieldVisitor& visitor) override;

    // Filled when the clip is read; a track that failed its checks is left out of sampling.
    AnimatedProperty kind = AnimatedProperty::Position;
    bool valid = false;

    // Number of values per key for the property.
    std::size_t Width() const;
    // The values at the time, Width() of them.
    void Evaluate(float time, float* out) const;
};

// A named method to call when playback crosses the time (see Animator::RegisterEvent).
struct AnimationEventKey : public Serializable {
    float time = 0.0f;
    std::string function;

    void VisitFields(FieldVisitor& visitor) override;
};

// Keyframed tracks and timed events. A data asset; its name is its file name:
//   {"type": "AnimationClip", "length": 0.5, "loop": false,
//    "tracks": [{"path": "Panel", "property": "scale", "keys": [[0, 0,0,1], [0.5, 1,1,1]]}],
//    "events": [{"time": 0.5, "function": "OnOpened"}]}
class AnimationClip : public DataAsset {
public:
    // Seconds; 0 or missing: the time of the last key or event.
    float length = 0.0f;
    bool loop = false;
    std::vector<AnimationTrack> tracks;
    std::vector<AnimationEventKey> events;

    float GetLength() const { return length; }

    void VisitFields(FieldVisitor& visitor) override;
    void OnAfterRead() override;
};

}  // namespace Engine
