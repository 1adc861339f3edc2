#include "engine/audio/VoiceMixer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Engine {

std::uint64_t VoiceMixer::Start(Samples samples, double startFrame, const VoiceParams& params) {
    Voice voice;
    voice.id = ++nextId_;
    voice.samples = std::move(samples);
    voice.position = std::max(0.0, startFrame);
    voice.params = params;
    voices_.push_back(std::move(voice));
    return nextId_;
}

VoiceMixer::Voice* VoiceMixer::Find(std::uint64_t id) {
    for (auto& v : voices_)
        if (v.id == id) return &v;
    return nullptr;
}

void VoiceMixer::Update(std::uint64_t id, const VoiceParams& params) {
    if (Voice* v = Find(id)) v->params = params;
}

void VoiceMixer::Seek(std::uint64_t id, double frame) {
    if (Voice* v = Find(id)) v->position = std::max(0.0, frame);
}

void VoiceMixer::Stop(std::uint64_t id) {
    std::erase_if(voices_, [&](const Voice& v) { return v.id == id; });
}

bool VoiceMixer::IsActive(std::uint64_t id) const {
    return std::any_of(voices_.begin(), voices_.end(), [&](const Voice& v) { return v.id == id; });
}

float VoiceMixer::LowpassCoefficient(float cutoffHertz, int sampleRate) {
    if (sampleRate <= 0 || !(cutoffHertz > 0.0f)) return 1.0f;
    const double a = 1.0 - std::exp(-2.0 * std::numbers::pi * cutoffHertz / sampleRate);
    return static_cast<float>(std::clamp(a, 0.0, 1.0));
}

void VoiceMixer::Mix(float* out, int frames) {
    if (frames <= 0) return;
    for (Voice& v : voices_) {
        if (v.params.paused || !v.samples) continue;
        const std::vector<float>& s = *v.samples;
        const std::size_t count = s.size() / 2;
        if (count == 0) {
            if (!v.params.loop) v.samples.reset();
            continue;
        }
        const double step = std::max(0.0f, v.params.pitch);
        // Held on one sample it would only add a constant offset, not a sound.
        if (step == 0.0) continue;
        const double end = static_cast<double>(count);
        const std::size_t stages = std::min(v.params.lowpassStages, VoiceParams::kMaxLowpassStages);
        std::array<float, VoiceParams::kMaxLowpassStages> coefficient{};
        for (std::size_t k = 0; k < stages; ++k) coefficient[k] = LowpassCoefficient(v.params.lowpass[k], sampleRate_);
        const float gain = v.params.gain;
        for (int f = 0; f < frames; ++f) {
            if (v.position >= end) {
                if (!v.params.loop) {
                    v.samples.reset();
                    break;
                }
                v.position = std::fmod(v.position, end);
            }
            const std::size_t i = static_cast<std::size_t>(v.position);
            const float t = static_cast<float>(v.position - static_cast<double>(i));
            // The frame after the last is the first again when looping, silence otherwise.
            const std::size_t j = i + 1 < count ? i + 1 : (v.params.loop ? 0 : i);
            float left = s[2 * i] + (s[2 * j] - s[2 * i]) * t;
            float right = s[2 * i + 1] + (s[2 * j + 1] - s[2 * i + 1]) * t;
            for (std::size_t k = 0; k < stages; ++k) {
                v.filter[k][0] += coefficient[k] * (left - v.filter[k][0]);
                v.filter[k][1] += coefficient[k] * (right - v.filter[k][1]);
                left = v.filter[k][0];
                right = v.filter[k][1];
            }
            out[2 * f] += left * gain;
            out[2 * f + 1] += right * gain;
            v.position += step;
        }
    }
    std::erase_if(voices_, [](const Voice& v) { return !v.samples; });
}

}  // namespace Engine
