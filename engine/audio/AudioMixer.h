#pragma once

#include <memory>
#include <string>
#include <span>
#include <vector>

#include "engine/core/Object.h"
#include "engine/data/DataAsset.h"

namespace Engine {

class AudioMixer;

// A bus that sources play into: a volume in decibels and a low-pass cut-off in hertz, both applied
// on top of its parent's.
class AudioMixerGroup : public Object {
public:
    static constexpr float kSilentDecibels = -80.0f;
    static constexpr float kMaxDecibels = 20.0f;
    static constexpr float kOpenLowpass = 22000.0f;
    static constexpr float kMinLowpass = 10.0f;

    AudioMixerGroup(AudioMixer& mixer, std::string name) : Object(std::move(name)), mixer_(&mixer) {}

    AudioMixer* GetAudioMixer() const { return mixer_; }
    AudioMixerGroup* Parent() const { return parent_; }

    float GetVolume() const { return volume_; }
    // Clamped to -80..20 dB; -80 is silence.
    void SetVolume(float decibels);
    float GetLowpass() const { return lowpass_; }
    // Clamped to 10..22000 Hz; 22000 leaves the sound open.
    void SetLowpass(float hertz);

    // Linear gain of this group and every parent.
    float ChainGain() const;
    // The cut-offs below the open value of this group and every parent, innermost first.
    std::vector<float> ChainLowpass() const;
    // The same into a caller's array, up to its size; how many it wrote. No allocation.
    std::size_t ChainLowpass(std::span<float> out) const;

    static float DecibelsToGain(float decibels);

private:
    friend class AudioMixer;
    AudioMixer* mixer_;
    AudioMixerGroup* parent_ = nullptr;
    float volume_ = 0.0f;
    float lowpass_ = kOpenLowpass;
};

struct AudioMixerGroupSettings : public Serializable {
    std::string name;
    std::string parent;   // empty: a top group
    float volume = 0.0f;  // dB
    float lowpass = AudioMixerGroup::kOpenLowpass;

    void VisitFields(FieldVisitor& visitor) override;
};

// A value of a group that game code sets and reads by name; "property" is "Volume" (dB) or
// "Lowpass" (Hz).
struct ExposedAudioParameter : public Serializable {
    std::string name;
    std::string group;
    std::string property = "Volume";

    void VisitFields(FieldVisitor& visitor) override;
};

// Groups and their exposed parameters. A data asset:
//   {"type": "AudioMixer",
//    "groups": [{"name": "Master"}, {"name": "Music", "parent": "Master"},
//               {"name": "SFX", "parent": "Master"}, {"name": "Voice", "parent": "Master"}],
//    "exposedParameters": [{"name": "Volume", "group": "Music", "property": "Volume"},
//                          {"name": "Lowpass", "group": "Music", "property": "Lowpass"}]}
class AudioMixer : public DataAsset {
public:
    static constexpr const char* kDefaultPath = "Audio/AudioMixer";

    std::vector<AudioMixerGroupSettings> groups;
    std::vector<ExposedAudioParameter> exposedParameters;

    // The asset at kDefaultPath when there is one, else a built-in mixer of that shape.
    static AudioMixer* Default();

    AudioMixerGroup* FindGroup(const std::string& name) const;
    // False, changing nothing, when no exposed parameter has the name.
    bool SetFloat(const std::string& name, float value);
    // False, leaving value as it was, when no exposed parameter has the name.
    bool GetFloat(const std::string& name, float& value) const;

    void VisitFields(FieldVisitor& visitor) override;
    // Builds the groups from the settings; a mixer made in code calls it once filled.
    void OnAfterRead() override;

private:
    struct Exposed {
        std::string name;
        AudioMixerGroup* group = nullptr;
        bool lowpass = false;
    };
    const Exposed* FindExposed(const std::string& name) const;

    std::vector<std::unique_ptr<AudioMixerGroup>> groupObjects_;
    std::vector<Exposed> exposed_;
};

}  // namespace Engine
