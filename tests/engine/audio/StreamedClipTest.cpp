/*
 * Compares clips streamed through a ring buffer with the same files decoded in one go, and covers
 * a ring that runs dry and files that are broken. TopUp() decodes ahead into the ring and the
 * voice mixer takes frames out of it; the tests alternate the two by hand, so when the ring is
 * refilled is under their control. The expected samples come from the same decoder read to its
 * end. The broken-file tests load through the asset store and count error reports, and the last
 * test plays through a real mixer device on SDL's dummy driver.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <mutex>
#include <ostream>
#include <string>
#include <vector>

#include "TestSounds.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/ClipStreamer.h"
#include "engine/audio/VoiceMixer.h"
#include "engine/audio/VorbisDecoder.h"
#include "engine/core/Application.h"
#include "support/ReportCapture.h"
#include "support/TestWorld.h"

namespace {

using Engine::ClipStreamer;
using Engine::VoiceMixer;
using Engine::VoiceParams;
using Engine::VorbisDecoder;

constexpr int kRate = 48000;
// What the audio thread asks for at a time.
constexpr int kCallbackFrames = 1024;

std::string BeepFile() { return std::string(VORNEL_TEST_ASSETS) + "/audio/Beep.ogg"; }  // 0.25 s
std::string MusicFile() { return Engine::Application::DataPath() + "/Audio/Music/BaseTrack.ogg"; }

std::shared_ptr<const std::string> Bytes(const std::string& file) {
    // A file that cannot be opened gives an empty string, which is left for the decoder to reject.
    std::ifstream in(file, std::ios::binary);
    return std::make_shared<const std::string>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// A file that does not open fails the running test but still returns an empty, non-null buffer, so
// callers can dereference the result.
VoiceMixer::Samples DecodeWhole(const std::string& file) {
    std::string error;
    auto decoder = VorbisDecoder::Open(Bytes(file), kRate, error);
    EXPECT_TRUE(decoder) << error;
    auto all = std::make_shared<std::vector<float>>();
    if (!decoder) return all;
    std::vector<float> piece(2 * 999);
    // Read() returns the number of stereo frames it wrote, so 2 * got floats are valid; the rest
    // of piece may be left over from the read before. Zero or less ends the loop.
    for (int got; (got = decoder->Read(piece.data(), 999)) > 0;) all->insert(all->end(), piece.begin(), piece.begin() + 2 * got);
    return all;
}

std::unique_ptr<ClipStreamer> Streamer(const std::string& file, std::size_t ringFrames = ClipStreamer::kRingFrames) {
    std::string error;
    auto decoder = VorbisDecoder::Open(Bytes(file), kRate, error);
    EXPECT_TRUE(decoder) << error;
    return std::make_unique<ClipStreamer>(std::move(decoder), file, ringFrames);
}

// The same voice twice, from the whole decode and from the stream, mixed as the device would: a
// callback's worth at a time with the ring topped up between callbacks.
struct SideBySide {
    VoiceMixer whole{kRate};
    VoiceMixer streamed{kRate};
    std::unique_ptr<ClipStreamer> streamer;
    // TopUp() takes the mutex that would keep it apart from an audio thread. Here mixing and
    // topping up share one thread, so there is no contention for it.
    std::mutex lock;
    std::uint64_t wholeVoice = 0;
    std::uint64_t streamedVoice = 0;

    SideBySide(const std::string& file, const VoiceParams& params, std::size_t ringFrames = ClipStreamer::kRingFrames)
        : streamer(Streamer(file, ringFrames)) {
        wholeVoice = whole.Start(DecodeWhole(file), 0.0, params);
        streamedVoice = streamed.Start(streamer->Samples(), 0.0, params);
        // The voice is started first and the ring filled afterwards. This has to happen before the
        // first Mix(), or the streamed side would have nothing to play and the two would differ.
        streamer->TopUp(lock);
    }
    void Update(const VoiceParams& params) {
        whole.Update(wholeVoice, params);
        streamed.Update(streamedVoice, params);
    }
    // The largest difference between the two over the frames.
    float Mix(int frames, std::vector<float>* heard = nullptr) {
        float worst = 0.0f;
        std::vector<float> a(2 * kCallbackFrames), b(2 * kCallbackFrames);
        // The last piece may be short: 9600 frames are nine callbacks of 1024 and one of 384.
        for (int done = 0; done < frames; done += kCallbackFrames) {
            const int n = std::min(kCallbackFrames, frames - done);
            // Mixing adds to what the buffer holds, so both are cleared for each callback.
            std::fill(a.begin(), a.end(), 0.0f);
            std::fill(b.begin(), b.end(), 0.0f);
            whole.Mix(a.data(), n);
            streamed.Mix(b.data(), n);
            // Refills what this callback used up. A single callback must therefore never need more
            // frames than the ring holds.
            streamer->TopUp(lock);
            for (int i = 0; i < 2 * n; ++i) worst = std::max(worst, std::fabs(a[i] - b[i]));
            if (heard) heard->insert(heard->end(), b.begin(), b.begin() + 2 * n);
        }
        return worst;
    }
};

// Peak of both channels, with 0 for an empty buffer. It tells silence from sound where a
// comparison of two equal streams cannot.
float Loudest(const std::vector<float>& samples) {
    float loudest = 0.0f;
    for (float s : samples) loudest = std::max(loudest, std::fabs(s));
    return loudest;
}

struct SameCase {
    const char* name;
    bool music;  // else the quarter-second beep
    float pitch;
    bool loop;
    float lowpass;  // 0: open
    // The beep has 12000 frames, so a ring of 3000 to 5000 has to be refilled several times per
    // pass. Keep it above what one callback consumes: at pitch 2 that is 2048 frames.
    std::size_t ringFrames;
    double seconds;
};
void PrintTo(const SameCase& c, std::ostream* out) { *out << c.name; }

class StreamedLikeWhole : public ::testing::TestWithParam<SameCase> {};

TEST_P(StreamedLikeWhole, SameSamplesAndSameEnd) {
    const SameCase& c = GetParam();
    VoiceParams params;
    params.pitch = c.pitch;
    params.loop = c.loop;
    params.gain = 0.8f;
    if (c.lowpass > 0.0f) {
        // Without this, lowpassStages keeps its default and no cut-off is passed on.
        params.lowpass[0] = c.lowpass;
        params.lowpassStages = 1;
    }
    SideBySide play(c.music ? MusicFile() : BeepFile(), params, c.ringFrames);
    std::vector<float> heard;
    // Exactly 0, not a tolerance: both voices go through the same mixing, so a difference would
    // mean different source frames or a different position.
    EXPECT_EQ(play.Mix(static_cast<int>(c.seconds * kRate), &heard), 0.0f);
    // Two silent voices would also match, so something must have been heard.
    EXPECT_GT(Loudest(heard), 0.01f);
    EXPECT_EQ(play.whole.IsActive(play.wholeVoice), play.streamed.IsActive(play.streamedVoice));
    // A voice is still active if it loops, if it has used less than 0.25 s of the beep, or if it
    // plays the longer music. BeepFasterToItsEnd uses 0.3 * 1.7 = 0.51 s and so must be over.
    EXPECT_EQ(play.streamed.IsActive(play.streamedVoice), c.loop || c.seconds * c.pitch < 0.25 || c.music);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, StreamedLikeWhole,
    ::testing::Values(SameCase{"TwoSecondsOfMusic", true, 1.0f, false, 0.0f, ClipStreamer::kRingFrames, 2.0},
                      SameCase{"MusicPitchedDownAndMuffled", true, 0.7f, true, 400.0f, ClipStreamer::kRingFrames, 1.5},
                      SameCase{"BeepToItsEnd", false, 1.0f, false, 0.0f, ClipStreamer::kRingFrames, 0.5},
                      SameCase{"BeepLoopedInALargeRing", false, 1.0f, true, 0.0f, ClipStreamer::kRingFrames, 1.3},
                      SameCase{"BeepLoopedInASmallRing", false, 1.0f, true, 0.0f, 3000, 1.3},
                      SameCase{"BeepLoopedAnOctaveUp", false, 2.0f, true, 0.0f, 5000, 1.1},
                      SameCase{"BeepFasterToItsEnd", false, 1.7f, false, 0.0f, 4096, 0.3}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(StreamedClip, PauseResumeLoopChangesAndStopAsWithTheWholeClip) {
    VoiceParams params;
    params.loop = true;
    SideBySide play(BeepFile(), params, 4000);
    // 9600 of the beep's 12000 frames, which leaves the voice inside its first pass.
    EXPECT_EQ(play.Mix(kRate / 5), 0.0f);

    params.paused = true;
    play.Update(params);
    std::vector<float> heard;
    EXPECT_EQ(play.Mix(kRate / 2, &heard), 0.0f);
    EXPECT_EQ(Loudest(heard), 0.0f);

    params.paused = false;
    play.Update(params);
    // Goes from frame 9600 to 33600 in total, past the loop points at 12000 and 24000, and stops
    // 9600 frames into the third pass.
    EXPECT_EQ(play.Mix(kRate / 2), 0.0f);  // round a loop point
    // No longer looping: both end at the end of the pass they are in.
    params.loop = false;
    play.Update(params);
    // 2400 frames of the pass are left, so 12000 are more than enough to reach the end.
    EXPECT_EQ(play.Mix(kRate / 4), 0.0f);
    EXPECT_FALSE(play.streamed.IsActive(play.streamedVoice));
    EXPECT_FALSE(play.whole.IsActive(play.wholeVoice));

    // A new voice can be started on the same streamer. It is stopped after the ring was filled but
    // before a mix, and the filled frames must not be heard.
    const auto again = play.streamed.Start(play.streamer->Samples(), 0.0, VoiceParams{});
    play.streamer->TopUp(play.lock);
    play.streamed.Stop(again);
    std::vector<float> out(2 * kCallbackFrames, 0.0f);
    play.streamed.Mix(out.data(), kCallbackFrames);
    EXPECT_EQ(Loudest(out), 0.0f);
    EXPECT_EQ(play.streamed.ActiveCount(), 0u);
}

TEST(StreamedClip, RunDryItHoldsItsPlaceAndGoesOnWhereItWas) {
    VoiceMixer mixer(kRate);
    auto streamer = Streamer(MusicFile(), 8192);
    std::mutex lock;
    const auto voice = mixer.Start(streamer->Samples(), 0.0, VoiceParams{});
    streamer->TopUp(lock);
    std::vector<float> heard(2 * 16384, 0.0f);
    // Twice what the ring holds, with no top-up between: it stops at the last frame it holds.
    mixer.Mix(heard.data(), 16384);
    EXPECT_TRUE(mixer.IsActive(voice));
    // Silence from frame 8192 on: the mixer neither repeats old ring contents nor ends the voice.
    EXPECT_EQ(Loudest({heard.begin() + 2 * 8192, heard.end()}), 0.0f);
    streamer->TopUp(lock);
    std::vector<float> after(2 * 1024, 0.0f);
    mixer.Mix(after.data(), 1024);
    const auto whole = DecodeWhole(MusicFile());
    // Play goes on at frame 8191, the last one the ring held, not at 8192. The factor 2 is for
    // interleaved stereo.
    for (int i = 0; i < 2 * 1024; ++i) ASSERT_EQ(after[i], (*whole)[2 * 8191 + i]) << i;
}

TEST(StreamedClip, SeekingLandsWhereAsked) {
    // Near the end of the beep a voice that does not loop ends soon; past its end, at once.
    for (const double seconds : {0.2, 0.3}) {
        VoiceMixer mixer(kRate);
        auto streamer = Streamer(BeepFile());
        std::mutex lock;
        const auto voice = mixer.Start(streamer->Samples(), 0.0, VoiceParams{});
        // Seek() takes frames, not seconds: 0.2 s is frame 9600. The top-up comes after it, so the
        // ring is filled for the new position.
        mixer.Seek(voice, seconds * kRate);
        streamer->TopUp(lock);
        std::vector<float> out(2 * 4800, 0.0f);
        int frames = 0;
        // The limit of 4800 frames makes a voice that never ends fail the check below instead of
        // hanging the test. There is no top-up in the loop, so the ring must already hold the rest
        // of the beep.
        while (mixer.IsActive(voice) && frames < 4800) {
            mixer.Mix(out.data(), 48);
            frames += 48;
        }
        // From 0.2 s there are 0.05 * 48000 = 2400 frames left. The tolerance of 100 covers the
        // steps of 48 in which frames are counted.
        const int expected = seconds < 0.25 ? static_cast<int>((0.25 - seconds) * kRate) : 0;
        EXPECT_NEAR(frames, expected, 100) << seconds;
    }
    // Sought back to the start, it sounds as from the start.
    VoiceParams params;
    SideBySide play(BeepFile(), params);
    play.Mix(kRate / 10);
    play.whole.Seek(play.wholeVoice, 0.0);
    play.streamed.Seek(play.streamedVoice, 0.0);
    // The ring was filled for the old position; it needs the frames from the start before the
    // comparison goes on.
    play.streamer->TopUp(play.lock);
    EXPECT_EQ(play.Mix(kRate / 10), 0.0f);
}

// ---------------------------------------------------------------- broken files

class BrokenMusic : public ::testing::Test {
protected:
    BrokenMusic() {
        tw.UseAssetRoot(tw.DataDir() + "/assets");
        std::ifstream in(MusicFile(), std::ios::binary);
        music.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    std::string Write(const std::string& name, const std::string& bytes) {
        AudioTests::WriteFile(tw.DataDir() + "/assets/Audio/" + name + ".ogg", bytes);
        // The asset path is relative to the root and has no extension, the form in which clips are
        // loaded.
        return "Audio/" + name;
    }
    Testing::TestWorld tw;
    std::string music;
};

TEST_F(BrokenMusic, ACutOffFileIsReportedAndStaysSilent) {
    // The cuts run from an empty file to one that lacks its last byte.
    for (const std::size_t keep : {std::size_t{0}, std::size_t{30}, std::size_t{4000}, music.size() / 2, music.size() - 1}) {
        Testing::ReportCapture reports;
        const std::string path = Write("Cut" + std::to_string(keep), music.substr(0, keep));
        Engine::AudioClip* clip = Engine::AudioClip::Load(path);
        // A cut file may fail at loading or at opening the stream. Either way there must be
        // exactly one error in total, and it must name the file.
        if (clip) {
            EXPECT_EQ(clip->OpenStream(kRate), nullptr) << keep;
            // Told once; the clip is not tried again.
            EXPECT_EQ(clip->OpenStream(kRate), nullptr) << keep;
        }
        EXPECT_EQ(reports.Count("", Engine::Severity::Error), 1u) << keep;
        EXPECT_EQ(reports.Count("Cut" + std::to_string(keep), Engine::Severity::Error), 1u) << keep;
    }
}

TEST_F(BrokenMusic, DamageHalfWayStopsTheMusicWithOneReport) {
    std::string damaged = music;
    // Overwrites 3000 bytes in the middle with a fixed pattern, so runs are repeatable. The
    // beginning stays intact, which lets the clip load and start streaming.
    for (std::size_t i = damaged.size() / 2; i < damaged.size() / 2 + 3000; ++i) damaged[i] = static_cast<char>(i * 7);
    Testing::ReportCapture reports;
    Engine::AudioClip* clip = Engine::AudioClip::Load(Write("Damaged", damaged));
    ASSERT_NE(clip, nullptr);
    ASSERT_TRUE(clip->IsStreamed());
    auto streamer = clip->OpenStream(kRate);
    ASSERT_NE(streamer, nullptr);
    VoiceMixer mixer(kRate);
    std::mutex lock;
    VoiceParams params;
    // A looping voice does not end at the end of the file, so when it goes inactive the cause is
    // the failed stream. Pitch 3 gets to the damage in fewer rounds.
    params.loop = true;
    params.pitch = 3.0f;
    const auto voice = mixer.Start(streamer->Samples(), 0.0, params);
    std::vector<float> out(2 * kCallbackFrames);
    // At 3072 source frames a round, 2000 rounds cover 128 s of music; the limit keeps the test
    // finite.
    for (int i = 0; i < 2000 && mixer.IsActive(voice); ++i) {
        streamer->TopUp(lock);
        mixer.Mix(out.data(), kCallbackFrames);
    }
    EXPECT_TRUE(streamer->Failed());
    EXPECT_FALSE(mixer.IsActive(voice));
    EXPECT_EQ(reports.Count("", Engine::Severity::Error), 1u);
    EXPECT_EQ(reports.Count("Damaged", Engine::Severity::Error), 1u);
}

// ---------------------------------------------------------------- the real device

TEST(StreamedClip, MusicPlaysThroughTheMixerDevice) {
    // Has to be set before the device opens, as SDL reads it then. The dummy driver needs no sound
    // hardware.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    Engine::AudioDevice::OpenWithoutWindow();
    Testing::TestWorld tw;
    Engine::AudioClip* music = Engine::AudioClip::Load("Audio/Music/BaseTrack");
    ASSERT_NE(music, nullptr);
    EXPECT_TRUE(music->IsStreamed());
    auto* source = tw.World().CreateNode("Radio")->AddComponent<Engine::AudioSource>();
    source->SetClip(music);
    // Looping keeps the source playing even if the seek to 69.9 s and the steps after it reach the
    // end of the track.
    source->SetLoop(true);
    source->Play();
    ASSERT_FALSE(Engine::AudioDevice::Active().IsSilent());
    tw.Step(10);
    source->Pause();
    tw.Step(3);
    source->UnPause();
    source->SetPitch(1.5f);
    source->SetTime(69.9f);
    tw.Step(10);
    EXPECT_TRUE(source->IsPlaying());
    source->Stop();
    EXPECT_FALSE(source->IsPlaying());
    tw.Step(2);
    // The stream's frames are SDL2_mixer's own whole decode of the file, to the bit.
    const auto mixerDecode = music->DecodedSamples();
    ASSERT_TRUE(mixerDecode);
    // Vector equality compares the lengths as well as the samples, so a missing tail would fail
    // too.
    EXPECT_TRUE(*mixerDecode == *DecodeWhole(MusicFile()));
    // The device is reached through static calls and is not tied to tw, so it is closed
    // explicitly; left open, it would carry over into later tests.
    Engine::AudioDevice::Shutdown();
}

}  // namespace
