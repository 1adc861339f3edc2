/*
 * Turns a mixer's stored settings into live groups linked by parent, and into a table of names
 * through which game code changes them. OnAfterRead builds both; SetFloat and GetFloat then work
 * on the live groups and leave the settings alone. Gains and cut-offs are worked out on demand,
 * walking from a group up to its root. Default keeps one shared mixer, loaded from its asset or
 * built in code.
 */
#include "engine/audio/AudioMixer.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/core/Console.h"
#include "engine/data/Assets.h"

namespace Engine {

ENGINE_REGISTER_ASSET(AudioMixer);

// ---------------------------------------------------------------- groups

void AudioMixerGroup::SetVolume(float decibels) {
    // std::clamp would let NaN through, as its comparisons are all false; the earlier value stays
    // instead.
    if (std::isnan(decibels)) return;
    volume_ = std::clamp(decibels, kSilentDecibels, kMaxDecibels);
}

void AudioMixerGroup::SetLowpass(float hertz) {
    if (std::isnan(hertz)) return;
    lowpass_ = std::clamp(hertz, kMinLowpass, kOpenLowpass);
}

float AudioMixerGroup::DecibelsToGain(float decibels) {
    // The formula would give 0.0001 at -80 dB, which is faint but not silent.
    if (decibels <= kSilentDecibels) return 0.0f;
    return std::pow(10.0f, decibels / 20.0f);
}

float AudioMixerGroup::ChainGain() const {
    float gain = 1.0f;
    int depth = 0;
    // Multiplying gains adds decibels: -20 dB under a parent at -20 dB is 0.1 × 0.1 = 0.01. One
    // silent group mutes everything below it. The walk stops after 32 groups.
    for (const AudioMixerGroup* g = this; g && depth < 32; g = g->parent_, ++depth) gain *= DecibelsToGain(g->volume_);
    return gain;
}

std::vector<float> AudioMixerGroup::ChainLowpass() const {
    // As many slots as the walk has steps, so no cut-off is lost here.
    std::array<float, 32> all{};
    const std::size_t n = ChainLowpass(all);
    return {all.begin(), all.begin() + static_cast<std::ptrdiff_t>(n)};
}

std::size_t AudioMixerGroup::ChainLowpass(std::span<float> out) const {
    std::size_t n = 0;
    int depth = 0;
    // Open groups take no slot. When the array fills up, the outermost cut-offs are the ones left
    // out.
    for (const AudioMixerGroup* g = this; g && depth < 32 && n < out.size(); g = g->parent_, ++depth)
        if (g->lowpass_ < kOpenLowpass) out[n++] = g->lowpass_;
    return n;
}

// ---------------------------------------------------------------- settings

void AudioMixerGroupSettings::VisitFields(FieldVisitor& visitor) {
    // These strings are the keys in the asset's JSON, so renaming one cuts off existing assets.
    visitor("name", name);
    visitor("parent", parent);
    visitor("volume", volume);
    visitor("lowpass", lowpass);
}

void ExposedAudioParameter::VisitFields(FieldVisitor& visitor) {
    visitor("name", name);
    visitor("group", group);
    visitor("property", property);
}

void AudioMixer::VisitFields(FieldVisitor& visitor) {
    visitor("groups", groups);
    visitor("exposedParameters", exposedParameters);
}

// ---------------------------------------------------------------- mixer

void AudioMixer::OnAfterRead() {
    auto complain = [&](const std::string& text) {
        Report::Send(Severity::Warning, "Audio mixer '" + GetName() + "': " + text);
    };
    // Running this again destroys the earlier groups, so pointers to them end here, along with
    // values set by SetFloat. The exposed entries point into the groups and must be cleared with
    // them.
    groupObjects_.clear();
    exposed_.clear();
    for (auto& settings : groups) {
        // FindGroup sees only the groups built so far, so the first of two equal names wins.
        if (settings.name.empty() || FindGroup(settings.name)) {
            complain("a group has no name or a name used before; left out");
            continue;
        }
        auto group = std::make_unique<AudioMixerGroup>(*this, settings.name);
        // The setters bring values from the file into range.
        group->SetVolume(settings.volume);
        group->SetLowpass(settings.lowpass);
        groupObjects_.push_back(std::move(group));
    }
    // Parents are linked in a second pass, so a group may name one that is listed after it.
    for (auto& settings : groups) {
        if (settings.parent.empty()) continue;
        AudioMixerGroup* group = FindGroup(settings.name);
        AudioMixerGroup* parent = FindGroup(settings.parent);
        if (!group) continue;
        bool loops = false;
        // Meeting the group on the way up from its new parent means the link would close a ring:
        // with A under B, putting B under A is refused and B stays a top group. As each link is
        // checked before it is made, this walk ends.
        for (const AudioMixerGroup* p = parent; p; p = p->parent_) loops = loops || p == group;
        if (!parent || loops) {
            complain("group '" + settings.name + "' has an unknown or circular parent '" + settings.parent + "'");
            continue;
        }
        group->parent_ = parent;
    }
    for (auto& p : exposedParameters) {
        AudioMixerGroup* group = FindGroup(p.group);
        const bool known = p.property == "Volume" || p.property == "Lowpass";
        if (p.name.empty() || !group || !known || FindExposed(p.name)) {
            complain("exposed parameter '" + p.name + "' needs a new name, a known group and the property \"Volume\" or \"Lowpass\"; left out");
            continue;
        }
        // The pointer stays good while groupObjects_ grows, since each group has its own
        // allocation.
        exposed_.push_back({p.name, group, p.property == "Lowpass"});
    }
}

AudioMixerGroup* AudioMixer::FindGroup(const std::string& name) const {
    for (auto& g : groupObjects_)
        if (g->GetName() == name) return g.get();
    return nullptr;
}

const AudioMixer::Exposed* AudioMixer::FindExposed(const std::string& name) const {
    for (auto& e : exposed_)
        if (e.name == name) return &e;
    return nullptr;
}

bool AudioMixer::SetFloat(const std::string& name, float value) {
    const Exposed* e = FindExposed(name);
    if (!e) return false;
    // The setters clamp, so setting a volume of 50 reads back as 20. NaN changes nothing, yet the
    // result is still true.
    if (e->lowpass)
        e->group->SetLowpass(value);
    else
        e->group->SetVolume(value);
    return true;
}

bool AudioMixer::GetFloat(const std::string& name, float& value) const {
    const Exposed* e = FindExposed(name);
    if (!e) return false;
    value = e->lowpass ? e->group->GetLowpass() : e->group->GetVolume();
    return true;
}

AudioMixer* AudioMixer::Default() {
    static Ref<AudioMixer> cached;
    // A null reference means that the mixer is looked up or built anew.
    if (AudioMixer* live = cached.Get()) return live;
    // Without a file no load is tried; a load that gives nothing also falls through to the
    // built-in mixer.
    if (!Assets::FindFile(kDefaultPath, {".json"}).empty()) {
        if (AudioMixer* loaded = Assets::Load<AudioMixer>(kDefaultPath)) {
            cached = loaded;
            return loaded;
        }
    }
    AudioMixer* made = Assets::Create<AudioMixer>("AudioMixer");
    auto group = [](const char* name, const char* parent) {
        AudioMixerGroupSettings s;
        s.name = name;
        s.parent = parent;
        return s;
    };
    made->groups = {group("Master", ""), group("Music", "Master"), group("SFX", "Master"), group("Voice", "Master")};
    ExposedAudioParameter volume;
    volume.name = "Volume";
    volume.group = "Music";
    volume.property = "Volume";
    ExposedAudioParameter lowpass;
    lowpass.name = "Lowpass";
    lowpass.group = "Music";
    lowpass.property = "Lowpass";
    made->exposedParameters = {volume, lowpass};
    // Must follow the filling of both lists, or the mixer would have no groups to find.
    made->OnAfterRead();
    cached = made;
    return made;
}

}  // namespace Engine
