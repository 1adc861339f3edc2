/*
 * Mixes voices into a buffer that the caller has already filled or zeroed, since it adds and never
 * overwrites. Start, Update, Seek and Stop change the voice list between calls of Mix, which works
 * out each voice's shaping once and hands it to the decoded or the streamed path. Both paths blend
 * two neighbouring frames, filter and scale the result, then step on by the pitch. A voice that
 * ends gives up its samples or ring, and Mix drops it after the loop. No locking is done here, so
 * the caller must keep other threads out.
 */
#include "engine/audio/VoiceMixer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Engine {

std::uint64_t VoiceMixer::Start(Samples samples, double startFrame, const VoiceParams& params) {
    Voice voice;
    // Ids count up from 1 and are not reused, so 0 never names a voice and a stale id finds
    // nothing.
    voice.id = ++nextId_;
    voice.samples = std::move(samples);
    voice.position = std::max(0.0, startFrame);
    voice.params = params;
    voices_.push_back(std::move(voice));
    return nextId_;
}

std::uint64_t VoiceMixer::Start(Stream stream, double startFrame, const VoiceParams& params) {
    Voice voice;
    voice.id = ++nextId_;
    if (stream) stream->Seek(startFrame);
    voice.stream = std::move(stream);
    voice.params = params;
    voices_.push_back(std::move(voice));
    return nextId_;
}

// The pointer holds only until the voice list next changes, as a start or a removal may move the
// voices.
VoiceMixer::Voice* VoiceMixer::Find(std::uint64_t id) {
    for (auto& v : voices_)
        if (v.id == id) return &v;
    return nullptr;
}

void VoiceMixer::Update(std::uint64_t id, const VoiceParams& params) {
    if (Voice* v = Find(id)) v->params = params;
}

void VoiceMixer::Seek(std::uint64_t id, double frame) {
    Voice* v = Find(id);
    if (!v) return;
    if (v->stream)
        v->stream->Seek(frame);
    else
        v->position = std::max(0.0, frame);
}

void VoiceMixer::Stop(std::uint64_t id) {
    std::erase_if(voices_, [&](const Voice& v) { return v.id == id; });
}

bool VoiceMixer::IsActive(std::uint64_t id) const {
    return std::any_of(voices_.begin(), voices_.end(), [&](const Voice& v) { return v.id == id; });
}

float VoiceMixer::LowpassCoefficient(float cutoffHertz, int sampleRate) {
    // A coefficient of 1 makes y equal to x, so a stage without a usable cut-off lets the sound
    // through. Written as a negation, the test catches NaN too.
    if (sampleRate <= 0 || !(cutoffHertz > 0.0f)) return 1.0f;
    // 1000 Hz at 48000 Hz gives 1 - exp(-0.131), about 0.123.
    const double a = 1.0 - std::exp(-2.0 * std::numbers::pi * cutoffHertz / sampleRate);
    return static_cast<float>(std::clamp(a, 0.0, 1.0));
}

// The low-pass stages and the gain of one voice, worked out once per buffer.
struct VoiceMixer::Shaping {
    std::array<float, VoiceParams::kMaxLowpassStages> coefficient{};
    std::size_t stages = 0;
    float gain = 1.0f;
    double step = 1.0;

    void Add(Voice& v, float* out, int f, float left, float right) const {
        // The stages run in series, each fed with the one before. Their memory lives in the voice,
        // not here, so the filter carries on from one buffer to the next without a click.
        for (std::size_t k = 0; k < stages; ++k) {
            v.filter[k][0] += coefficient[k] * (left - v.filter[k][0]);
            v.filter[k][1] += coefficient[k] * (right - v.filter[k][1]);
            left = v.filter[k][0];
            right = v.filter[k][1];
        }
        out[2 * f] += left * gain;
        out[2 * f + 1] += right * gain;
    }
};

bool VoiceMixer::MixDecoded(Voice& v, const Shaping& shaping, float* out, int frames) {
    const std::vector<float>& s = *v.samples;
    const std::size_t count = s.size() / 2;
    const double end = static_cast<double>(count);
    for (int f = 0; f < frames; ++f) {
        if (v.position >= end) {
            if (!v.params.loop) return false;
            // A remainder rather than one subtraction, since a high pitch can step over a short
            // clip more than once: with 4 frames, position 9.5 becomes 1.5.
            v.position = std::fmod(v.position, end);
        }
        const std::size_t i = static_cast<std::size_t>(v.position);
        const float t = static_cast<float>(v.position - static_cast<double>(i));
        // The frame after the last is the first again when looping, silence otherwise.
        const std::size_t j = i + 1 < count ? i + 1 : (v.params.loop ? 0 : i);
        shaping.Add(v, out, f, s[2 * i] + (s[2 * j] - s[2 * i]) * t, s[2 * i + 1] + (s[2 * j + 1] - s[2 * i + 1]) * t);
        v.position += shaping.step;
    }
    return true;
}

bool VoiceMixer::MixStreamed(Voice& v, const Shaping& shaping, float* out, int frames) {
    StreamedSamples& s = *v.stream;
    for (int f = 0; f < frames; ++f) {
        // Whole frames the last step went past, as far as they have been decoded.
        if (s.fraction >= 1.0) {
            const auto whole = static_cast<std::size_t>(s.fraction);
            // What cannot be skipped yet stays owed in the fraction: at 2.5 with 1 frame buffered,
            // 1 is consumed and 1.5 is left, to be worked off when more frames arrive.
            const std::size_t moved = std::min(whole, s.Buffered());
            s.fraction -= static_cast<double>(moved);
            if (s.Consume(moved) > 0 && !v.params.loop) return false;
            // Run dry: a broken file has given all it will; otherwise wait for the streamer.
            if (moved < whole) return !s.Failed();
        }
        const std::size_t buffered = s.Buffered();
        // The frame after the last is the next pass's first when looping, silence otherwise.
        const bool lastOfPass = !v.params.loop && s.PassStartsAt(1);
        // Blending needs two frames, so a lone one waits for its neighbour unless it is known to
        // end the clip.
        if (buffered == 0 || (buffered == 1 && !lastOfPass)) return !s.Failed();
        const float* a = s.Frame(0);
        const float* b = lastOfPass ? a : s.Frame(1);
        const float t = static_cast<float>(s.fraction);
        shaping.Add(v, out, f, a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t);
        s.fraction += shaping.step;
    }
    return true;
}

void VoiceMixer::Mix(float* out, int frames) {
    if (frames <= 0) return;
    for (Voice& v : voices_) {
        if (v.params.paused || !(v.samples || v.stream)) continue;
        // Less than one stereo frame leaves nothing to index or wrap around. A looping voice stays
        // in the list, silent, until it is stopped; another ends here.
        if (v.samples && v.samples->size() < 2) {
            if (!v.params.loop) v.samples.reset();
            continue;
        }
        Shaping shaping;
        shaping.step = std::max(0.0f, v.params.pitch);
        // Held on one sample it would only add a constant offset, not a sound.
        if (shaping.step == 0.0) continue;
        shaping.stages = std::min(v.params.lowpassStages, VoiceParams::kMaxLowpassStages);
        for (std::size_t k = 0; k < shaping.stages; ++k)
            shaping.coefficient[k] = LowpassCoefficient(v.params.lowpass[k], sampleRate_);
        shaping.gain = v.params.gain;
        const bool goesOn = v.samples ? MixDecoded(v, shaping, out, frames) : MixStreamed(v, shaping, out, frames);
        if (!goesOn) {
            v.samples.reset();
            v.stream.reset();
        }
    }
    // Removal waits until the loop is over because erasing inside it would shift the voices being
    // walked. A voice started with neither samples nor stream goes here as well.
    std::erase_if(voices_, [](const Voice& v) { return !v.samples && !v.stream; });
}

}  // namespace Engine
