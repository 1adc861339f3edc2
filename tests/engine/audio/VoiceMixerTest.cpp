/*
 * Feeds small computed sample buffers into the voice mixer and checks the exact frames that come
 * out, with pitch, looping, gain, pausing, seeking and low-pass filtering. A ramp whose values
 * equal their frame numbers makes an output sample show which position was read. Buffers are
 * interleaved stereo, so index 2 * f is the left sample of frame f. The filter tests play a sine
 * tone instead and measure its peak after the filter has settled.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "engine/audio/VoiceMixer.h"

namespace {

using Engine::VoiceMixer;
using Engine::VoiceParams;

constexpr int kRate = 48000;

// Interleaved stereo: the left channel ramps 0, 1, 2...; the right is its negative.
VoiceMixer::Samples Ramp(int frames) {
    auto s = std::make_shared<std::vector<float>>();
    for (int i = 0; i < frames; ++i) {
        s->push_back(static_cast<float>(i));
        s->push_back(-static_cast<float>(i));
    }
    return s;
}

VoiceMixer::Samples Constant(int frames, float value) {
    return std::make_shared<std::vector<float>>(static_cast<std::size_t>(frames) * 2, value);
}

std::vector<float> Mix(VoiceMixer& mixer, int frames) {
    // Starts from zeros because the mixer adds its voices to the buffer.
    std::vector<float> out(static_cast<std::size_t>(frames) * 2, 0.0f);
    mixer.Mix(out.data(), frames);
    return out;
}

TEST(VoiceMixer, PitchStepsThroughTheSamplesAndEndsSooner) {
    VoiceMixer mixer(kRate);
    VoiceParams octaveUp;
    octaveUp.pitch = 2.0f;
    const auto fast = mixer.Start(Ramp(100), 0.0, octaveUp);
    VoiceParams fifth;
    fifth.pitch = 1.5f;
    VoiceMixer alone(kRate);
    alone.Start(Ramp(100), 0.0, fifth);

    auto out = Mix(mixer, 10);
    // At step 2, output frame 3 reads sample 6.
    EXPECT_FLOAT_EQ(out[2 * 3], 6.0f);
    EXPECT_FLOAT_EQ(out[2 * 3 + 1], -6.0f);
    auto between = Mix(alone, 3);
    EXPECT_FLOAT_EQ(between[2 * 1], 1.5f);  // halfway between two samples
    EXPECT_FLOAT_EQ(between[2 * 2], 3.0f);

    // 100 samples at step 2 last 50 output frames.
    Mix(mixer, 39);
    // 10 + 39 = 49 frames have been mixed, so the voice stands at sample 98 with one frame left to
    // give.
    EXPECT_TRUE(mixer.IsActive(fast));
    auto last = Mix(mixer, 2);
    EXPECT_FLOAT_EQ(last[0], 98.0f);
    EXPECT_FLOAT_EQ(last[2], 0.0f);
    EXPECT_FALSE(mixer.IsActive(fast));
}

TEST(VoiceMixer, LoopWrapsAndOneShotsAddUp) {
    VoiceMixer mixer(kRate);
    VoiceParams loop;
    loop.loop = true;
    mixer.Start(Ramp(4), 0.0, loop);
    VoiceParams half;
    half.gain = 0.5f;
    const auto once = mixer.Start(Constant(3, 2.0f), 0.0, half);
    auto out = Mix(mixer, 9);
    // The constant voice adds 2.0 * 0.5 = 1 for its three frames and then drops out, while the
    // four-frame ramp keeps wrapping to 0.
    const float expected[9] = {0 + 1, 1 + 1, 2 + 1, 3, 0, 1, 2, 3, 0};
    for (int f = 0; f < 9; ++f) EXPECT_FLOAT_EQ(out[2 * f], expected[f]) << "frame " << f;
    EXPECT_FALSE(mixer.IsActive(once));
    EXPECT_EQ(mixer.ActiveCount(), 1u);
}

TEST(VoiceMixer, PausedVoicesHoldTheirPlace) {
    VoiceMixer mixer(kRate);
    VoiceParams params;
    // Starts at frame 2 rather than 0, so a pause that reset the position would show up as 0
    // below.
    const auto id = mixer.Start(Ramp(10), 2.0, params);
    params.paused = true;
    mixer.Update(id, params);
    auto silent = Mix(mixer, 5);
    EXPECT_FLOAT_EQ(silent[0], 0.0f);
    params.paused = false;
    mixer.Update(id, params);
    EXPECT_FLOAT_EQ(Mix(mixer, 1)[0], 2.0f);
    mixer.Seek(id, 7.0);
    EXPECT_FLOAT_EQ(Mix(mixer, 1)[0], 7.0f);
    mixer.Stop(id);
    EXPECT_FALSE(mixer.IsActive(id));
}

// The steady-state gain of the cascaded one-pole filters for a tone of the frequency.
float Response(float toneHertz, const std::vector<float>& cutoffs) {
    VoiceMixer mixer(kRate);
    VoiceParams params;
    params.loop = true;
    // Appends one filter stage per cut-off, so the list must not be longer than the lowpass array.
    for (float c : cutoffs) params.lowpass[params.lowpassStages++] = c;
    auto tone = std::make_shared<std::vector<float>>();
    // Whole samples per period, such as 48000 / 6000 = 8. The buffer holds 200 full periods, so
    // its loop point falls on a zero crossing and adds no click.
    const int period = static_cast<int>(kRate / toneHertz);
    for (int i = 0; i < period * 200; ++i) {
        const float v = std::sin(2.0f * 3.14159265f * static_cast<float>(i) / static_cast<float>(period));
        tone->push_back(v);
        tone->push_back(v);
    }
    mixer.Start(tone, 0.0, params);
    // These 4800 frames are thrown away, as the filter starts from rest and its first output is
    // not the steady level.
    Mix(mixer, kRate / 10);  // settle
    auto out = Mix(mixer, period * 20);
    float peak = 0.0f;
    // Looking at the left channel is enough, since both carry the same tone.
    for (std::size_t i = 0; i < out.size(); i += 2) peak = std::max(peak, std::fabs(out[i]));
    return peak;
}

TEST(VoiceMixer, LowpassKeepsLowTonesAndMufflesHighOnes) {
    EXPECT_NEAR(Response(100.0f, {5000.0f}), 1.0f, 0.01f);
    // A one-pole filter is 3 dB down at its cut-off and falls 6 dB per octave above it.
    EXPECT_NEAR(Response(300.0f, {300.0f}), 0.707f, 0.03f);
    const float muffled = Response(6000.0f, {300.0f});
    // Well above the cut-off the gain is close to 300 / 6000 = 0.05. A second stage multiplies by
    // about that factor again, far below the 0.2 allowed next.
    EXPECT_LT(muffled, 0.07f);
    EXPECT_LT(Response(6000.0f, {300.0f, 300.0f}), muffled * 0.2f);
    // A cut-off of 0 means no filtering, not silence.
    EXPECT_FLOAT_EQ(VoiceMixer::LowpassCoefficient(0.0f, kRate), 1.0f);
}

}  // namespace
