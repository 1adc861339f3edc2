/*
 * Checks how volume and low-pass values set through an audio mixer's exposed parameters reach its
 * groups, both for the built-in mixer and for one read from a JSON asset. A test picks an asset
 * root, fetches the shared mixer, sets a parameter by name, then reads back the stored value and
 * the gain it gives down the parent chain. The root is chosen before the mixer is fetched, because
 * what lies under it decides which mixer comes back.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "TestSounds.h"
#include "engine/audio/AudioMixer.h"
#include "engine/data/Assets.h"
#include "support/ReportCapture.h"
#include "support/TestWorld.h"

namespace {

using Engine::AudioMixer;
using Engine::AudioMixerGroup;

class AudioMixerTest : public ::testing::Test {
protected:
    AudioMixerTest() { std::filesystem::create_directories(root); }

    Testing::TestWorld tw;
    // Declared after tw because its initializer calls tw.DataDir(), and members are initialized in
    // declaration order.
    std::string root = tw.DataDir() + "/assets";
};

TEST_F(AudioMixerTest, BuiltInMixerExposesTheMusicVolumeAndLowpass) {
    tw.UseAssetRoot(root);
    AudioMixer* mixer = AudioMixer::Default();
    ASSERT_NE(mixer, nullptr);
    EXPECT_EQ(AudioMixer::Default(), mixer);
    AudioMixerGroup* music = mixer->FindGroup("Music");
    ASSERT_NE(music, nullptr);
    EXPECT_EQ(music->Parent(), mixer->FindGroup("Master"));
    EXPECT_EQ(music->GetAudioMixer(), mixer);
    ASSERT_NE(mixer->FindGroup("SFX"), nullptr);
    ASSERT_NE(mixer->FindGroup("Voice"), nullptr);

    // Starts at a value the mixer would not return, so a GetFloat() that reports success without
    // writing is caught.
    float value = 123.0f;
    ASSERT_TRUE(mixer->GetFloat("Volume", value));
    EXPECT_FLOAT_EQ(value, 0.0f);
    EXPECT_TRUE(mixer->SetFloat("Volume", -20.0f));
    EXPECT_TRUE(mixer->GetFloat("Volume", value));
    EXPECT_FLOAT_EQ(value, -20.0f);
    // Gain is 10^(dB/20), so -20 dB gives 0.1; Master stays at 0 dB and adds a factor of 1.
    EXPECT_NEAR(music->ChainGain(), 0.1f, 1e-6f);

    EXPECT_TRUE(mixer->SetFloat("Lowpass", 300.0f));
    EXPECT_TRUE(mixer->GetFloat("Lowpass", value));
    EXPECT_FLOAT_EQ(value, 300.0f);
    EXPECT_EQ(music->ChainLowpass(), std::vector<float>{300.0f});

    // A name the mixer does not expose changes nothing and leaves the caller's value alone.
    value = 7.0f;
    EXPECT_FALSE(mixer->SetFloat("MusicVolume", -80.0f));
    EXPECT_FALSE(mixer->GetFloat("MusicVolume", value));
    EXPECT_FLOAT_EQ(value, 7.0f);
}

struct DecibelCase {
    float set;
    float stored;
    float gain;
};

TEST_F(AudioMixerTest, VolumesAreClampedDecibels) {
    tw.UseAssetRoot(root);
    AudioMixer* mixer = AudioMixer::Default();
    AudioMixerGroup* music = mixer->FindGroup("Music");
    // Values below -80 dB are stored as -80 and values above 20 dB as 20. A set value of 30 is
    // therefore read back as 20 and gives a gain of 10^(20/20) = 10.
    for (const DecibelCase& c : {DecibelCase{0.0f, 0.0f, 1.0f}, DecibelCase{-6.0206f, -6.0206f, 0.5f},
                                 DecibelCase{-80.0f, -80.0f, 0.0f}, DecibelCase{-200.0f, -80.0f, 0.0f},
                                 DecibelCase{30.0f, 20.0f, 10.0f}}) {
        mixer->SetFloat("Volume", c.set);
        float value = 0.0f;
        mixer->GetFloat("Volume", value);
        EXPECT_FLOAT_EQ(value, c.stored) << c.set;
        EXPECT_NEAR(music->ChainGain(), c.gain, 1e-4f) << c.set;
    }
    // A parent's volume applies to its children.
    mixer->SetFloat("Volume", 0.0f);
    // Music was put back to 0 dB first, as the last case left it at 20 dB. With Master at -6.0206
    // dB the chain is then 1.0 * 0.5 = 0.5.
    mixer->FindGroup("Master")->SetVolume(-6.0206f);
    EXPECT_NEAR(music->ChainGain(), 0.5f, 1e-4f);
    EXPECT_NEAR(mixer->FindGroup("Master")->ChainGain(), 0.5f, 1e-4f);
}

TEST_F(AudioMixerTest, MixerAssetFromDataWithItsOwnNames) {
    // Four entries are wrong on purpose: a group that is its own parent, a second group called
    // Music, a property that cannot be exposed and a group that does not exist. The good entries
    // must still load.
    AudioTests::WriteFile(root + "/Audio/AudioMixer.json", R"({
        "type": "AudioMixer",
        "groups": [{"name": "Master", "volume": -3},
                   {"name": "Music", "parent": "Master", "lowpass": 5000},
                   {"name": "Loop", "parent": "Loop"},
                   {"name": "Music"}],
        "exposedParameters": [{"name": "Volume", "group": "Music", "property": "Volume"},
                              {"name": "Lowpass", "group": "Music", "property": "Lowpass"},
                              {"name": "MasterVolume", "group": "Master"},
                              {"name": "Pitch", "group": "Music", "property": "Pitch"},
                              {"name": "Lost", "group": "Nowhere"}]})");
    tw.UseAssetRoot(root);
    // Created before Default() is called, so that it catches the reports made while the mixer
    // loads.
    Testing::ReportCapture reports;
    AudioMixer* mixer = AudioMixer::Default();
    ASSERT_NE(mixer, nullptr);
    EXPECT_EQ(mixer->ResourcePath(), "audio/audiomixer");
    float value = 0.0f;
    EXPECT_TRUE(mixer->GetFloat("Lowpass", value));
    EXPECT_FLOAT_EQ(value, 5000.0f);
    // This entry names no property, and the -3 read back shows that volume is then assumed.
    EXPECT_TRUE(mixer->GetFloat("MasterVolume", value));
    EXPECT_FLOAT_EQ(value, -3.0f);
    EXPECT_FALSE(mixer->GetFloat("Pitch", value));
    EXPECT_FALSE(mixer->GetFloat("Lost", value));
    EXPECT_EQ(mixer->FindGroup("Loop")->Parent(), nullptr);
    EXPECT_TRUE(reports.Has("circular parent 'Loop'"));
    EXPECT_TRUE(reports.Has("a name used before"));
    // One report is for Pitch and one for Lost.
    EXPECT_EQ(reports.Count("exposed parameter"), 2u);
}

}  // namespace
