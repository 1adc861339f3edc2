#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/audio/StreamedSamples.h"

namespace Engine {

// How one playing sound is heard; the main thread updates it every frame.
struct VoiceParams {
    static constexpr std::size_t kMaxLowpassStages = 4;

    float gain = 1.0f;
    // Step through the samples per output frame: 2 is an octave up and ends in half the time.
    float pitch = 1.0f;
    bool loop = false;
    bool paused = false;
    // One one-pole stage per cut-off, in hertz.
    std::array<float, kMaxLowpassStages> lowpass{};
    std::size_t lowpassStages = 0;
};

// Adds playing voices into a stereo float buffer: resampling by linear interpolation for the pitch,
// a one-pole low-pass per stage, looping. A voice plays a whole decoded clip or one streamed into a
// ring, and sounds the same either way. It knows nothing of devices, so it runs the same under test.
class VoiceMixer {
public:
    using Samples = std::shared_ptr<const std::vector<float>>;  // interleaved stereo
    using Stream = std::shared_ptr<StreamedSamples>;

    explicit VoiceMixer(int sampleRate) : sampleRate_(sampleRate) {}

    std::uint64_t Start(Samples samples, double startFrame, const VoiceParams& params);
    // The ring is sought to the start frame; its streamer fills it from there. Where it runs dry the
    // voice holds its place, silent, until more arrives.
    std::uint64_t Start(Stream stream, double startFrame, const VoiceParams& params);
    void Update(std::uint64_t id, const VoiceParams& params);
    void Seek(std::uint64_t id, double frame);
    void Stop(std::uint64_t id);
    void StopAll() { voices_.clear(); }
    bool IsActive(std::uint64_t id) const;
    std::size_t ActiveCount() const { return voices_.size(); }

    // Adds frames of every voice into out (2 × frames floats); ended voices are dropped.
    void Mix(float* out, int frames);

    // The coefficient of a one-pole low-pass at the cut-off: y += a (x - y).
    static float LowpassCoefficient(float cutoffHertz, int sampleRate);

private:
    struct Voice {
        std::uint64_t id = 0;
        Samples samples;
        Stream stream;  // instead of samples; its own read head stands for the position
        double position = 0.0;
        VoiceParams params;
        std::array<std::array<float, 2>, VoiceParams::kMaxLowpassStages> filter{};
    };
    Voice* Find(std::uint64_t id);
    struct Shaping;
    // Each adds the voice into out; false once it has ended.
    static bool MixDecoded(Voice& v, const Shaping& shaping, float* out, int frames);
    static bool MixStreamed(Voice& v, const Shaping& shaping, float* out, int frames);

    int sampleRate_;
    std::uint64_t nextId_ = 0;
    std::vector<Voice> voices_;
};

}  // namespace Engine
