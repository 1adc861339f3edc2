/*
 * Tests how the manager fades the music, both the mixer's volume and low-pass parameters and the
 * balance between a base and a layered track. Each test calls a fade, steps a world with a fixed
 * frame length and reads the mixer or the two sources. Fades run as routines, and a new fade of
 * the same kind replaces the running one, so the tests also count routines. The music level
 * reaches the active track at once while no cross-fade routine is running.
 */
#include "shell/audio/BackingTrackManager.h"

#include <gtest/gtest.h>

#include "engine/audio/AudioMixer.h"
#include "engine/data/Assets.h"
#include "support/TestWorld.h"

namespace {

using Engine::AudioMixer;
using Engine::AudioSource;
using Qev::Variables::FloatVariable;
using Vornel::BackingTrackManager;

// Frames of 1/64 s add up exactly, so fade lengths can be counted in whole frames.
constexpr double kFrame = 1.0 / 64.0;
// A cross-fade at speed 0.3: the first frame whose sum of 0.3/64 reaches 1.
constexpr int kCrossFadeFrames = 214;

class BackingTrackManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        mixer = AudioMixer::Default();
        level = Engine::Assets::Create<FloatVariable>("VAR_MUSIC_LEVEL");
        level->Value(0.8f);
        Engine::Node* node = tw.World().CreateNode("Music");
        base = node->AddComponent<AudioSource>();
        layered = node->AddComponent<AudioSource>();
        // Both sources start at 0.3, which is neither the level nor silence, so the creation test
        // can tell that the manager set each of them.
        base->SetVolume(0.3f);
        layered->SetVolume(0.3f);
        // The fields are filled in through the callback so they are in place when the manager is
        // created and first applies the level.
        manager = node->AddComponentWith<BackingTrackManager>([&](BackingTrackManager& m) {
            m.baseAudioTrack = base;
            m.layeredAudioTrack = layered;
            m.audioMixer = mixer->FindGroup("Music");
            m.musicLevel = level;
        });
    }

    float Parameter(const char* name) const {
        // No fade here passes through this value, so a parameter that was not found cannot be
        // taken for a real reading.
        float value = -1234.0f;
        EXPECT_TRUE(mixer->GetFloat(name, value));
        return value;
    }
    float Volume() const { return Parameter("Volume"); }
    float Lowpass() const { return Parameter("Lowpass"); }

    // Frames until the fade's routine has gone, at most `limit`.
    int FramesUntilDone(const Engine::RoutineHandle& fade, int limit = 1000) {
        int frames = 0;
        // The limit ends the loop for a fade that never finishes; the count returned then fails
        // the caller's comparison.
        while (fade.IsRunning() && frames < limit) {
            tw.Step();
            ++frames;
        }
        return frames;
    }

    Testing::TestWorld tw{kFrame};
    AudioMixer* mixer = nullptr;
    FloatVariable* level = nullptr;
    AudioSource* base = nullptr;
    AudioSource* layered = nullptr;
    BackingTrackManager* manager = nullptr;
};

TEST_F(BackingTrackManagerTest, CreationPutsTheMusicLevelOnTheBaseTrack) {
    EXPECT_EQ(BackingTrackManager::instance.Get(), manager);
    EXPECT_FLOAT_EQ(base->GetVolume(), 0.8f);
    EXPECT_FLOAT_EQ(layered->GetVolume(), 0.0f);
    EXPECT_EQ(manager->activeAudioSource.Get(), base);

    level->Value(0.5f);
    EXPECT_FLOAT_EQ(base->GetVolume(), 0.5f);
    EXPECT_FLOAT_EQ(layered->GetVolume(), 0.0f);
}

TEST_F(BackingTrackManagerTest, VolumeFadesReachTheirTargetInTimeForTheDistance) {
    struct Case {
        const char* name;
        float from;
        void (*fade)(BackingTrackManager&);
        float to;
        int frames;
    };
    // Volume moves 80 units a second, or 1.25 a frame. The full 80 takes 64 frames, 60 takes 48
    // and 20 takes 16.
    const Case cases[] = {
        {"off from full", 0.0f, [](BackingTrackManager& m) { m.FadeVolumeOff(); }, -80.0f, 64},
        {"medium from off", -80.0f, [](BackingTrackManager& m) { m.FadeVolumeMedium(); }, -20.0f, 48},
        {"high from medium", -20.0f, [](BackingTrackManager& m) { m.FadeVolumeHigh(); }, 0.0f, 16},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        mixer->SetFloat("Volume", c.from);
        c.fade(*manager);
        // Nothing moves before the first frame.
        EXPECT_FLOAT_EQ(Volume(), c.from);
        tw.Step(c.frames / 2);
        EXPECT_NEAR(Volume(), (c.from + c.to) / 2.0f, 1e-3f);
        // Together with the first half this stops one frame short, where the fade must still be
        // running; the next step has to land exactly on the target.
        tw.Step(c.frames / 2 - 1);
        EXPECT_NE(Volume(), c.to);
        EXPECT_TRUE(manager->volumeFadeRoutine.IsRunning());
        tw.Step();
        EXPECT_FLOAT_EQ(Volume(), c.to);
        EXPECT_FALSE(manager->volumeFadeRoutine.IsRunning());
    }

    // Already there: done on the call.
    manager->FadeVolume(0.0f);
    EXPECT_FALSE(manager->volumeFadeRoutine.IsRunning());
    EXPECT_FLOAT_EQ(Volume(), 0.0f);
}

TEST_F(BackingTrackManagerTest, AVolumeFadeTakesOverFromWhereTheRunningOneGotTo) {
    mixer->SetFloat("Volume", -80.0f);
    manager->FadeVolumeHigh();
    // 32 frames at 1.25 each cover 40 units, from -80 to -40.
    tw.Step(32);
    ASSERT_NEAR(Volume(), -40.0f, 1e-3f);

    manager->FadeVolumeOff();
    // A count of one shows that the first fade was stopped; two routines would pull the volume in
    // opposite directions.
    EXPECT_EQ(tw.World().Routines().Count(), 1u);
    tw.Step();
    EXPECT_LT(Volume(), -40.0f);
    // Half the range back down: half the time.
    EXPECT_EQ(FramesUntilDone(manager->volumeFadeRoutine), 31);
    EXPECT_FLOAT_EQ(Volume(), -80.0f);
}

TEST_F(BackingTrackManagerTest, LowPassFadesTakeOneSecondWhateverTheDistance) {
    mixer->SetFloat("Lowpass", 5000.0f);
    manager->FadeLowPassFilerIn();
    tw.Step(32);
    const float halfway = Lowpass();
    // Halfway between 5000 and 300 is 2650.
    EXPECT_NEAR(halfway, 2650.0f, 0.5f);

    // Opening again from halfway stops the muffling and still takes the full second.
    manager->FadeLowPassFilerOut();
    EXPECT_EQ(tw.World().Routines().Count(), 1u);
    // Only 2350 is left to cover instead of 4700, yet it takes 63 frames and one more, the same 64
    // as a full fade. This differs from the volume fades, whose time depends on the distance.
    tw.Step(63);
    EXPECT_GT(Lowpass(), halfway);
    EXPECT_LT(Lowpass(), 5000.0f);
    tw.Step();
    EXPECT_FLOAT_EQ(Lowpass(), 5000.0f);
    EXPECT_FALSE(manager->lowPassRoutine.IsRunning());

    manager->FadeLowPassFilerIn();
    EXPECT_EQ(FramesUntilDone(manager->lowPassRoutine), 64);
    EXPECT_FLOAT_EQ(Lowpass(), 300.0f);
}

TEST_F(BackingTrackManagerTest, LayeredTrackCrossesOverAndBackAfterItsTime) {
    manager->FadeToLayeredTrack(60.0f);
    EXPECT_EQ(manager->activeAudioSource.Get(), layered);
    // 107 frames of 0.3/64 come to about 0.50, so the layered track is near half of 0.8. What one
    // track gains the other loses, so the sum stays at the level.
    tw.Step(kCrossFadeFrames / 2);
    EXPECT_NEAR(layered->GetVolume(), 0.4f, 0.01f);
    EXPECT_NEAR(base->GetVolume() + layered->GetVolume(), 0.8f, 1e-5f);
    tw.Step(kCrossFadeFrames - kCrossFadeFrames / 2);
    EXPECT_FLOAT_EQ(layered->GetVolume(), 0.8f);
    EXPECT_FLOAT_EQ(base->GetVolume(), 0.0f);

    // During the wait a new level changes nothing at once; the fade back uses it.
    tw.StepSeconds(59.0);
    level->Value(0.5f);
    EXPECT_FLOAT_EQ(layered->GetVolume(), 0.8f);
    EXPECT_FLOAT_EQ(base->GetVolume(), 0.0f);
    EXPECT_EQ(manager->activeAudioSource.Get(), layered);
    // The last second of the wait, the 214 frames of the fade back and a little slack.
    tw.StepSeconds(1.0 + kCrossFadeFrames * kFrame + 0.1);
    EXPECT_EQ(manager->activeAudioSource.Get(), base);
    EXPECT_FLOAT_EQ(base->GetVolume(), 0.5f);
    EXPECT_FLOAT_EQ(layered->GetVolume(), 0.0f);
    EXPECT_FALSE(manager->audiofadeRoutine.IsRunning());

    // At rest the active track follows the level again.
    level->Value(0.6f);
    EXPECT_FLOAT_EQ(base->GetVolume(), 0.6f);
    EXPECT_FLOAT_EQ(layered->GetVolume(), 0.0f);
}

TEST_F(BackingTrackManagerTest, ASecondRewardRestartsTheEpisodeWithoutADip) {
    manager->FadeToLayeredTrack(60.0f);
    tw.Step(kCrossFadeFrames);
    tw.StepSeconds(30.0);
    ASSERT_FLOAT_EQ(layered->GetVolume(), 0.8f);

    // Already fully layered: the new episode holds the tracks where they are.
    manager->FadeToLayeredTrack(60.0f);
    EXPECT_EQ(tw.World().Routines().Count(), 1u);
    // Checked on every frame, because a restart that faded in from silence would end at the right
    // volumes and show its dip only on the way.
    for (int i = 0; i < kCrossFadeFrames; ++i) {
        tw.Step();
        ASSERT_FLOAT_EQ(layered->GetVolume(), 0.8f) << "frame " << i;
        ASSERT_FLOAT_EQ(base->GetVolume(), 0.0f) << "frame " << i;
    }
    // The first episode's fade back, due 60 s after its fade, was cancelled.
    tw.StepSeconds(40.0);
    EXPECT_FLOAT_EQ(layered->GetVolume(), 0.8f);
    // The second episode has waited 40 of its 60 s, so 20 s remain before its fade back.
    tw.StepSeconds(20.0 + kCrossFadeFrames * kFrame + 0.1);
    EXPECT_FLOAT_EQ(base->GetVolume(), 0.8f);
    EXPECT_FLOAT_EQ(layered->GetVolume(), 0.0f);
}

TEST_F(BackingTrackManagerTest, WithoutAFadeBackTimeTheLayeredTrackStaysUntilAskedBack) {
    // A negative time means no return: the routine ends with the cross-fade instead of waiting,
    // and so the level changed below reaches the layered track at once.
    manager->FadeToLayeredTrack(-1.0f);
    tw.Step(kCrossFadeFrames);
    EXPECT_FALSE(manager->audiofadeRoutine.IsRunning());
    tw.StepSeconds(70.0);
    EXPECT_FLOAT_EQ(layered->GetVolume(), 0.8f);
    level->Value(0.7f);
    EXPECT_FLOAT_EQ(layered->GetVolume(), 0.7f);
    EXPECT_FLOAT_EQ(base->GetVolume(), 0.0f);

    manager->FadeToBaseTrack();
    EXPECT_EQ(manager->activeAudioSource.Get(), base);
    EXPECT_EQ(FramesUntilDone(manager->audiofadeRoutine), kCrossFadeFrames);
    EXPECT_FLOAT_EQ(base->GetVolume(), 0.7f);
    EXPECT_FLOAT_EQ(layered->GetVolume(), 0.0f);
}

TEST_F(BackingTrackManagerTest, WithoutAMixerGroupTheFadesChangeNothing) {
    manager->audioMixer = nullptr;
    // Neither value is a fade's target, so a fade that ran anyway would show. The 2 s wait is
    // longer than either fade needs.
    mixer->SetFloat("Volume", -10.0f);
    mixer->SetFloat("Lowpass", 4000.0f);
    manager->FadeVolumeOff();
    manager->FadeLowPassFilerIn();
    tw.StepSeconds(2.0);
    EXPECT_FLOAT_EQ(Volume(), -10.0f);
    EXPECT_FLOAT_EQ(Lowpass(), 4000.0f);
    EXPECT_FALSE(manager->volumeFadeRoutine.IsRunning());
    EXPECT_FALSE(manager->lowPassRoutine.IsRunning());
}

}  // namespace
