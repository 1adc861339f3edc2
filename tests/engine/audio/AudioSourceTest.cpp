/*
 * Drives an audio source frame by frame on a silent device and checks when it starts, ends, wraps,
 * pauses and reports trouble. The fixture writes two short silent WAV clips, loads them and puts a
 * source on a node; the tests then call the source and step the world. Steps of 1/64 s turn clip
 * lengths into frame counts: the 0.5 s clip lasts 32 frames and the 0.25 s clip 16. The sound
 * itself is not examined, just play state, position, settings and reports.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "TestSounds.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"
#include "engine/data/Assets.h"
#include "support/ReportCapture.h"
#include "support/TestWorld.h"

namespace {

using Engine::AudioClip;
using Engine::AudioSource;

// Frames of 1/64 s add up exactly, so a clip ends in a known frame.
constexpr double kFrame = 1.0 / 64.0;

class AudioSourceTest : public ::testing::Test {
protected:
    AudioSourceTest() {
        const std::string root = tw.DataDir() + "/assets";
        // The files are on disk before the root is set and the clips are loaded. At 8 kHz the
        // half-second clip is 4000 samples long.
        AudioTests::WriteWav(root, "Audio/Half", 0.5);
        AudioTests::WriteWav(root, "Audio/Quarter", 0.25);
        tw.UseAssetRoot(root);
        half = AudioClip::Load("Audio/Half");
        quarter = AudioClip::Load("Audio/Quarter");
        source = tw.World().CreateNode("Speaker")->AddComponent<AudioSource>();
    }

    Testing::TestWorld tw{kFrame};
    AudioClip* half = nullptr;
    AudioClip* quarter = nullptr;
    AudioSource* source = nullptr;
};

TEST_F(AudioSourceTest, HeadlessRunsUseTheSilentDevice) {
    EXPECT_TRUE(Engine::AudioDevice::Current().IsSilent());
    ASSERT_NE(half, nullptr);
    EXPECT_FLOAT_EQ(half->GetLength(), 0.5f);
}

struct PitchCase {
    const char* name;
    float pitch;
    // The first frame at which the clip is over: 32 divided by the pitch in effect, rounded up.
    // Pitch 5 is held at 3, and 32 / 3 = 10.67 gives 11.
    int framesToEnd;
};
void PrintTo(const PitchCase& c, std::ostream* out) { *out << c.name; }

class PitchedPlay : public AudioSourceTest, public ::testing::WithParamInterface<PitchCase> {};

TEST_P(PitchedPlay, PlaysForLengthOverPitchThenStops) {
    source->SetClip(half);
    source->SetPitch(GetParam().pitch);
    source->Play();
    EXPECT_TRUE(source->IsPlaying());
    tw.Step(GetParam().framesToEnd - 1);
    EXPECT_TRUE(source->IsPlaying());
    // Reads the pitch back from the source instead of the parameter, because 5 is clamped to 3. In
    // that case 10 frames reach 10 / 64 * 3 = 0.469 s, just short of the end.
    EXPECT_NEAR(source->GetTime(), (GetParam().framesToEnd - 1) * kFrame * source->GetPitch(), 1e-6);
    tw.Step();
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_FLOAT_EQ(source->GetTime(), 0.0f);
    // The clip stays set: the pool can play it again.
    EXPECT_EQ(source->GetClip(), half);
}

INSTANTIATE_TEST_SUITE_P(Pitches, PitchedPlay,
                         ::testing::Values(PitchCase{"Normal", 1.0f, 32}, PitchCase{"OctaveUp", 2.0f, 16},
                                           PitchCase{"OctaveDown", 0.5f, 64}, PitchCase{"ClampedToThree", 5.0f, 11}));

// Plays its sources from its own frame step.
class Player : public Engine::Component {
public:
    void OnFrame() override {
        // Plays once, in the third frame; later frames leave the sources alone.
        if (++frames != 3) return;
        for (AudioSource* s : sources) s->Play();
    }
    std::vector<AudioSource*> sources;
    int frames = 0;
};

TEST_F(AudioSourceTest, LengthHoldsWhereverThePlayCallRunsInTheFrame) {
    // One source steps before the caller in each frame, the other after it.
    source->SetClip(half);
    auto* player = tw.World().CreateNode("Player")->AddComponent<Player>();
    auto* later = tw.World().CreateNode("Later")->AddComponent<AudioSource>();
    later->SetClip(half);
    player->sources = {source, later};
    // Play() runs during the third step. Both positions are still 0 after it, so the frame that
    // contains the call does not count towards the length, whichever side of the caller a source
    // steps on. Otherwise one of them would end a frame early.
    tw.Step(3);
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_TRUE(later->IsPlaying());
    EXPECT_FLOAT_EQ(source->GetTime(), 0.0f);
    EXPECT_FLOAT_EQ(later->GetTime(), 0.0f);
    tw.Step(31);
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_TRUE(later->IsPlaying());
    tw.Step();
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_FALSE(later->IsPlaying());
}

TEST_F(AudioSourceTest, LoopKeepsPlayingAndWraps) {
    source->SetClip(half);
    source->SetLoop(true);
    source->Play();
    tw.Step(40);  // 0.625 s
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_NEAR(source->GetTime(), 0.125f, 1e-6f);
    // 320 frames are 5 s, which is ten whole passes, so the position is 0.125 s again.
    tw.Step(64 * 5);
    EXPECT_TRUE(source->IsPlaying());
    source->SetLoop(false);
    // With looping off the current pass still plays out: 0.375 s or 24 frames are left, so 32 are
    // enough.
    tw.Step(32);
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioSourceTest, OneShotsOverlapEachOtherAndTheMainClip) {
    source->SetClip(quarter);
    source->PlayOneShot(half, 0.5f);
    // Counting from here, the first one-shot covers frames 0 to 32, the second 8 to 40 and the
    // main clip 8 to 24. IsPlaying() holds until the last of them ends, while GetTime() follows
    // the main clip alone.
    tw.Step(8);
    source->PlayOneShot(half);
    source->Play();
    tw.Step(16);  // the main clip is over, both one-shots still sound
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_FLOAT_EQ(source->GetTime(), 0.0f);
    tw.Step(8);  // the first one-shot ends at 0.5 s
    EXPECT_TRUE(source->IsPlaying());
    tw.Step(8);
    EXPECT_FALSE(source->IsPlaying());

    // Stop ends one-shots too.
    source->PlayOneShot(half);
    source->PlayOneShot(quarter);
    source->Stop();
    EXPECT_FALSE(source->IsPlaying());
    tw.Step();
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioSourceTest, PauseHoldsTimeAndUnPauseGoesOn) {
    source->SetClip(half);
    source->Play();
    tw.Step(10);
    source->Pause();
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_TRUE(source->IsPaused());
    tw.Step(100);
    EXPECT_NEAR(source->GetTime(), 10 * kFrame, 1e-6);
    source->UnPause();
    EXPECT_TRUE(source->IsPlaying());
    // The 100 paused frames do not count: 10 + 21 = 31 frames have played, so the next one ends
    // the clip.
    tw.Step(21);
    EXPECT_TRUE(source->IsPlaying());
    tw.Step();
    EXPECT_FALSE(source->IsPlaying());

    // A stopped source neither pauses nor comes back.
    source->Pause();
    source->UnPause();
    EXPECT_FALSE(source->IsPlaying());
    // Play on a paused source starts over.
    source->Play();
    tw.Step(4);
    source->Pause();
    source->Play();
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_FLOAT_EQ(source->GetTime(), 0.0f);
}

TEST_F(AudioSourceTest, ClipChangesAndSeeking) {
    source->SetClip(half);
    source->Play();
    tw.Step(4);
    source->SetClip(half);  // the same clip: nothing changes
    EXPECT_TRUE(source->IsPlaying());
    // From 0.4 s there is 0.1 s left, which is 6.4 frames: still playing after six, over after
    // seven.
    source->SetTime(0.4f);
    tw.Step(6);
    EXPECT_TRUE(source->IsPlaying());
    tw.Step();
    EXPECT_FALSE(source->IsPlaying());

    source->Play();
    source->SetClip(quarter);  // another clip stops the main one
    EXPECT_FALSE(source->IsPlaying());
    source->SetClip(nullptr);
    source->Play();  // nothing to play
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioSourceTest, VolumeAndPitchAreClamped) {
    source->SetVolume(1.7f);
    EXPECT_FLOAT_EQ(source->GetVolume(), 1.0f);
    source->SetVolume(-0.2f);
    EXPECT_FLOAT_EQ(source->GetVolume(), 0.0f);
    // Negative pitch becomes 0, so a clip cannot be run backwards.
    source->SetPitch(-1.0f);
    EXPECT_FLOAT_EQ(source->GetPitch(), 0.0f);
}

TEST_F(AudioSourceTest, SwitchingOffStopsAndPlayOnAwakeStarts) {
    source->SetClip(half);
    source->SetLoop(true);
    source->Play();
    source->GetNode().SetActive(false);
    EXPECT_FALSE(source->IsPlaying());

    // Playing on an inactive node is refused with a report instead of being kept for later.
    Testing::ReportCapture reports;
    source->Play();
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_TRUE(reports.Has("disabled or inactive"));

    // Set while the node is inactive, so that activating it is what starts the clip.
    source->playOnAwake = true;
    source->GetNode().SetActive(true);
    EXPECT_TRUE(source->IsPlaying());
    source->SetEnabled(false);
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioSourceTest, ClipAtPointPlaysOnItsOwnNodeThatGoesWhenDone) {
    AudioSource::PlayClipAtPoint(quarter, {1.0f, 2.0f, 3.0f}, 0.5f);
    Engine::Node* node = tw.World().Find("One shot audio");
    ASSERT_NE(node, nullptr);
    auto* shot = node->GetComponent<AudioSource>();
    ASSERT_NE(shot, nullptr);
    EXPECT_TRUE(shot->IsPlaying());
    EXPECT_FLOAT_EQ(shot->GetVolume(), 0.5f);
    EXPECT_FLOAT_EQ(node->GetTransform().Position().y, 2.0f);
    // The reference turns false once the node is destroyed. The raw pointers node and shot must
    // not be used after that.
    Engine::Ref<Engine::Node> ref(node);
    tw.Step(15);
    EXPECT_TRUE(ref);
    // The clip ends at frame 16; the second step leaves room for the node to be removed.
    tw.Step(2);
    EXPECT_FALSE(ref);

    Testing::ReportCapture reports;
    AudioSource::PlayClipAtPoint(nullptr, {0, 0, 0});
    EXPECT_EQ(tw.World().Find("One shot audio"), nullptr);
    EXPECT_TRUE(reports.Has("without a clip"));
}

TEST_F(AudioSourceTest, ClipsGoneWithTheStoreStopTheirSources) {
    source->SetClip(half);
    source->Play();
    Engine::Assets::UnloadAll();
    // The source already reads null before a step has run; the next step then ends the play state.
    EXPECT_EQ(source->GetClip(), nullptr);
    tw.Step();
    EXPECT_FALSE(source->IsPlaying());
}

}  // namespace
