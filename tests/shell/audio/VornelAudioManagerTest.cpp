/*
 * Checks how the effects setting and the master volume combine into the level of a played effect.
 * The setting reaches the manager through its change notification, so a value set beforehand is
 * not picked up, and a source takes its level when it starts playing.
 */
#include "shell/audio/VornelAudioManager.h"

#include <gtest/gtest.h>

#include "engine/audio/AudioClip.h"
#include "engine/data/Assets.h"
#include "support/TestWorld.h"

namespace {

using Qev::Variables::FloatVariable;
using Vornel::VornelAudioManager;

TEST(VornelAudioManagerTest, EffectsFollowTheSfxSettingFromItsFirstChange) {
    Testing::TestWorld tw;
    Engine::AudioClip* clip = Engine::AudioClip::Load("Audio/Clips/Ding");
    ASSERT_NE(clip, nullptr);
    auto* setting = Engine::Assets::Create<FloatVariable>("VAR_SFX_VOLUME");
    // Set before the manager exists, so this change goes unheard and sfxVolume is still 1.0 below.
    setting->Value(0.5f);
    auto* manager = tw.World().CreateNode("Audio")->AddComponentWith<VornelAudioManager>(
        [&](VornelAudioManager& m) { m.sfxScriptableVolume = setting; });
    ASSERT_EQ(Qev::QevAudioManager::instance.Get(), manager);
    ASSERT_EQ(manager->sFXSources.size(), 5u);
    manager->MasterVolume(0.5f);

    // Not read at creation.
    EXPECT_FLOAT_EQ(manager->sfxVolume, 1.0f);
    Engine::AudioSource* first = manager->PlaySFX(clip);
    ASSERT_NE(first, nullptr);
    // Master 0.5 times effects 1.0 gives 0.5; after the change to 0.3 the second effect gets 0.5
    // times 0.3, which is 0.15.
    EXPECT_FLOAT_EQ(first->GetVolume(), 0.5f);

    // Applies to the next effect; the one playing keeps its level.
    setting->Value(0.3f);
    EXPECT_FLOAT_EQ(manager->sfxVolume, 0.3f);
    EXPECT_FLOAT_EQ(first->GetVolume(), 0.5f);
    Engine::AudioSource* second = manager->PlaySFX(clip);
    ASSERT_NE(second, nullptr);
    EXPECT_FLOAT_EQ(second->GetVolume(), 0.15f);
}

}  // namespace
