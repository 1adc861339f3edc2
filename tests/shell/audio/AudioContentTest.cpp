/*
 * Checks the shipped sound content itself: every effect must have short, valid clips with sensible
 * pitch and volume, and the two music tracks must match in length.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/data/Assets.h"
#include "presentation/audio/SimpleAudioEvent.h"
#include "support/ReportCapture.h"
#include "support/TestWorld.h"

namespace {

TEST(AudioContentTest, EverySoundEventHasPlayableShortClips) {
    Testing::TestWorld tw;
    Testing::ReportCapture reports;
    const auto events = Engine::Assets::LoadAll<Qev::SimpleAudioEvent>("Data\\Audio\\SFX\\");
    // The lower bound keeps the loop from passing on an empty or misplaced folder.
    ASSERT_GE(events.size(), 8u);
    for (const Qev::SimpleAudioEvent* event : events) {
        SCOPED_TRACE(event->GetName());
        ASSERT_FALSE(event->clips.empty());
        for (const auto& clip : event->clips) {
            ASSERT_TRUE(clip);
            EXPECT_TRUE(clip->IsValid());
            // A clip must last more than 0.01 s, so an empty one fails, and stay under 2 s to
            // count as a short effect.
            EXPECT_GT(clip->GetLength(), 0.01f);
            EXPECT_LT(clip->GetLength(), 2.0f);
        }
        // The pitch range must be above zero and in order; equal ends are allowed and give a fixed
        // pitch.
        EXPECT_GT(event->pitch.minValue, 0.0f);
        EXPECT_LE(event->pitch.minValue, event->pitch.maxValue);
        EXPECT_FLOAT_EQ(event->volume.Value(), 1.0f);
    }
    EXPECT_EQ(reports.Problems(), 0u);
}

TEST(AudioContentTest, MusicTracksAreLoopsOfOneLength) {
    Testing::TestWorld tw;
    Engine::AudioClip* base = Engine::AudioClip::Load("Audio/Music/BaseTrack");
    Engine::AudioClip* layered = Engine::AudioClip::Load("Audio/Music/LayeredTrack");
    ASSERT_NE(base, nullptr);
    ASSERT_NE(layered, nullptr);
    // Long enough not to be heard going round within a day of play.
    EXPECT_GE(base->GetLength(), 60.0f);
    EXPECT_LE(base->GetLength(), 90.0f);
    // Side by side, so the layer stays on the beat loop after loop.
    EXPECT_FLOAT_EQ(layered->GetLength(), base->GetLength());
}

}  // namespace
