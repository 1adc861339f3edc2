/*
 * Plays short WAV clips through an audio manager and reads back what its sources then hold: clip,
 * volume, pitch and whether they play. The manager owns a pool of effect sources plus one source
 * each for music and voice-over, and the tests reach into these directly. Time passes only when a
 * test steps the world, so the clip lengths set in SetUp decide which sounds have ended at a given
 * point. Drops and missing clips are checked through the console lines that the fixture collects.
 */
#include "presentation/audio/QevAudioManager.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "TestClips.h"
#include "engine/core/Console.h"
#include "engine/data/Assets.h"
#include "presentation/audio/SimpleAudioEvent.h"
#include "support/TestWorld.h"

namespace {

using AudioManagerTests::LoadClip;
using AudioManagerTests::WriteClip;
using Engine::AudioClip;
using Engine::AudioSource;
using Qev::QevAudioManager;
using Qev::SimpleAudioEvent;

class QevAudioManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The lengths matter to the timing below: Short has ended after a step of 0.7 s, while
        // Long outlasts the steps of about a second used there.
        WriteClip(root, "Short", 0.6);
        WriteClip(root, "Long", 3.0);
        WriteClip(root, "A", 1.0);
        WriteClip(root, "B", 1.0);
        WriteClip(root, "C", 1.0);
        tw.UseAssetRoot(root);
        shortClip = LoadClip("Short");
        longClip = LoadClip("Long");
        // A fatal failure in SetUp makes the framework skip the test body, so the tests can use
        // both clips without checking them again.
        ASSERT_NE(shortClip, nullptr);
        ASSERT_NE(longClip, nullptr);
        Engine::Console::SetSink([this](Engine::ConsoleEntry, const std::string& text) { console.push_back(text); });
    }
    // The sink captures `this`, so it has to be replaced before the fixture is destroyed;
    // otherwise a later log line would write into a dead vector.
    void TearDown() override { Engine::Console::SetSink({}); }

    QevAudioManager* MakeManager(int poolSize = 5) {
        Engine::Node* node = tw.World().CreateNode("Audio");
        // The pool size is set inside the set-up callback, so the manager already has it when it
        // builds its sources.
        return node->AddComponentWith<QevAudioManager>([&](QevAudioManager& m) { m.maxNumberSFXSouces = poolSize; });
    }

    // An empty name list is allowed and gives an event with nothing to play.
    SimpleAudioEvent* MakeEvent(std::vector<std::string> clipNames, float minPitch, float maxPitch, float volume) {
        auto* event = Engine::Assets::Create<SimpleAudioEvent>("Event");
        for (const auto& name : clipNames) event->clips.emplace_back(LoadClip(name));
        event->pitch = {minPitch, maxPitch};
        event->volume = Qev::Variables::FloatReference(volume);
        return event;
    }

    // Counts lines that contain the text, not occurrences: a line holding it twice adds one.
    // Nothing clears the list, so the result covers the whole test so far.
    std::size_t Logged(const std::string& part) const {
        std::size_t n = 0;
        for (const auto& line : console)
            if (line.find(part) != std::string::npos) ++n;
        return n;
    }

    // Has to be declared before `root`, whose initializer calls it; members are initialized in
    // declaration order. A step of 1/64 is exact in binary, so adding up many steps brings in no
    // rounding error.
    Testing::TestWorld tw{1.0 / 64.0};
    std::string root = tw.DataDir() + "/assets";
    AudioClip* shortClip = nullptr;
    AudioClip* longClip = nullptr;
    std::vector<std::string> console;
};

TEST_F(QevAudioManagerTest, PoolHandsOutFreeSourcesInOrderAndDropsWhenFull) {
    QevAudioManager* manager = MakeManager();
    ASSERT_EQ(QevAudioManager::instance.Get(), manager);
    ASSERT_EQ(manager->sFXSources.size(), 5u);
    ASSERT_TRUE(manager->backGroundMusicSouce);
    ASSERT_TRUE(manager->voiceOverSouce);
    EXPECT_EQ(Logged("---------------Audio Manager Loaded---------------"), 1u);

    // The pool is searched from the front, so five plays take sources 0 to 4 in turn. The world is
    // not stepped meanwhile, so none of the clips can end.
    for (int i = 0; i < 5; ++i) EXPECT_EQ(manager->PlaySFX(longClip), manager->sFXSources[i].Get()) << i;
    EXPECT_EQ(manager->GetFreeAudioSource(), nullptr);

    // The sixth is dropped; nothing playing is cut for it.
    EXPECT_EQ(manager->PlaySFX(shortClip), nullptr);
    EXPECT_EQ(Logged("Trying to play SFX but all audio sources are in use"), 1u);
    for (auto& source : manager->sFXSources) {
        EXPECT_TRUE(source->IsPlaying());
        EXPECT_EQ(source->GetClip(), longClip);
    }

    // A sound at a point is not limited by the pool and plays at master × effects.
    manager->MasterVolume(0.5f);
    manager->SXFVolume(0.5f);
    // The result is null although the sound plays, because no pool source was used for it. It
    // therefore has to be found by its node name, with a volume of 0.5 × 0.5 = 0.25.
    EXPECT_EQ(manager->PlaySFX(shortClip, 1.0f, glm::vec3(1.0f, 2.0f, 3.0f)), nullptr);
    Engine::Node* atPoint = tw.World().Find("One shot audio");
    ASSERT_NE(atPoint, nullptr);
    ASSERT_NE(atPoint->GetComponent<AudioSource>(), nullptr);
    EXPECT_TRUE(atPoint->GetComponent<AudioSource>()->IsPlaying());
    EXPECT_FLOAT_EQ(atPoint->GetComponent<AudioSource>()->GetVolume(), 0.25f);

    // A stopped source is the first free one again, and so is every source whose clip ended.
    manager->sFXSources[2]->Stop();
    EXPECT_EQ(manager->PlaySFX(shortClip), manager->sFXSources[2].Get());
    // 3.1 s is longer than the 3 s of the long clips and the 0.6 s of the short one, so the whole
    // pool is free and the search begins at source 0 again.
    tw.StepSeconds(3.1);
    for (auto& source : manager->sFXSources) EXPECT_FALSE(source->IsPlaying());
    EXPECT_EQ(manager->PlaySFX(shortClip), manager->sFXSources[0].Get());
    EXPECT_EQ(manager->PlaySFX(shortClip), manager->sFXSources[1].Get());
}

TEST_F(QevAudioManagerTest, EveryChannelPlaysAtMasterTimesItsOwnVolume) {
    // The first four values go to the setters, the last two are what must be stored after clamping
    // to 0..1. Music and voice stay in range in each row and so need no stored value.
    struct Case {
        float master, music, voice, effects;
        float storedMaster, storedEffects;
    };
    // In the second row 1.7 and 2.0 are both cut to 1, so effects play at 1 and music at 1 × 0.8.
    // In the third a master of -0.2 becomes 0 and silences every channel, while the effects volume
    // keeps its own 0.25.
    const Case cases[] = {
        {0.5f, 0.8f, 0.6f, 0.25f, 0.5f, 0.25f},
        {1.7f, 0.8f, 0.6f, 2.0f, 1.0f, 1.0f},
        {-0.2f, 0.8f, 0.6f, 0.25f, 0.0f, 0.25f},
    };
    QevAudioManager* manager = MakeManager();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.master);
        manager->MasterVolume(c.master);
        manager->BackgroundMusicVolume(c.music);
        manager->VoiceOverVolume(c.voice);
        manager->SXFVolume(c.effects);
        EXPECT_FLOAT_EQ(manager->masterVolume, c.storedMaster);
        EXPECT_FLOAT_EQ(manager->sfxVolume, c.storedEffects);
        EXPECT_FLOAT_EQ(manager->BackgroundMusicVolume(), c.music);
        // Nothing has been played yet: the volume setters must pass the product on to the sources
        // at once and not wait for the next play.
        EXPECT_FLOAT_EQ(manager->backGroundMusicSouce->GetVolume(), c.storedMaster * c.music);
        EXPECT_FLOAT_EQ(manager->voiceOverSouce->GetVolume(), c.storedMaster * c.voice);
        for (auto& source : manager->sFXSources)
            EXPECT_FLOAT_EQ(source->GetVolume(), c.storedMaster * c.storedEffects);
    }

    // Plays set the level again, whatever the source held before.
    manager->MasterVolume(0.5f);
    manager->SXFVolume(0.8f);
    manager->BackgroundMusicVolume(0.3f);
    // Puts the source out of step on purpose. The play must bring it back to 0.5 × 0.8 = 0.4, and
    // the music below to 0.5 × 0.3 = 0.15.
    manager->sFXSources[0]->SetVolume(1.0f);
    EXPECT_FLOAT_EQ(manager->PlaySFX(shortClip)->GetVolume(), 0.4f);
    manager->backGroundMusicSouce->SetVolume(1.0f);
    manager->PlayBackgroundMusic(longClip, true, 1.25f);
    EXPECT_FLOAT_EQ(manager->backGroundMusicSouce->GetVolume(), 0.15f);
    EXPECT_FLOAT_EQ(manager->backGroundMusicSouce->GetPitch(), 1.25f);
    EXPECT_TRUE(manager->backGroundMusicSouce->GetLoop());
}

TEST_F(QevAudioManagerTest, SoundEventPlaysAnyOfItsClipsAtARandomPitchAndTheManagersVolume) {
    QevAudioManager* manager = MakeManager();
    manager->MasterVolume(0.5f);
    manager->SXFVolume(0.8f);
    SimpleAudioEvent* event = MakeEvent({"A", "B", "C"}, 0.9f, 1.1f, 0.2f);

    std::set<const AudioClip*> heard;
    // Both extremes start outside the pitch range on the far side, so the first draw replaces
    // them.
    float lowest = 2.0f;
    float highest = 0.0f;
    // With 300 draws it is practically certain that each of the three clips turns up and that the
    // pitch reaches both outer quarters of 0.9 to 1.1. With few draws the checks after the loop
    // would fail by chance.
    for (int i = 0; i < 300; ++i) {
        manager->PlaySFX(*event);
        AudioSource* source = manager->sFXSources[0].Get();
        ASSERT_TRUE(source->IsPlaying());
        heard.insert(source->GetClip());
        EXPECT_GE(source->GetPitch(), 0.9f);
        EXPECT_LE(source->GetPitch(), 1.1f);
        // The event's own volume is for its Play only.
        EXPECT_FLOAT_EQ(source->GetVolume(), 0.4f);
        lowest = std::min(lowest, source->GetPitch());
        highest = std::max(highest, source->GetPitch());
        // Frees source 0 for the next round. Without it the following plays would move on through
        // the pool, and the loop would keep reading the first sound.
        source->Stop();
    }
    // Clips are compared by pointer, which relies on LoadClip returning the same object for the
    // same name.
    EXPECT_EQ(heard, (std::set<const AudioClip*>{LoadClip("A"), LoadClip("B"), LoadClip("C")}));
    EXPECT_LT(lowest, 0.95f);
    EXPECT_GT(highest, 1.05f);

    SimpleAudioEvent* silent = MakeEvent({}, 1.0f, 1.0f, 1.0f);
    manager->PlaySFX(*silent);
    EXPECT_EQ(Logged("No Auto Clips to play for this audio event"), 1u);
    // The loop stopped each sound it started, so a playing source here could only come from the
    // empty event.
    for (auto& source : manager->sFXSources) EXPECT_FALSE(source->IsPlaying());
}

TEST_F(QevAudioManagerTest, SoundEventPlaysAsAOneShotOnAGivenSource) {
    auto* source = tw.World().CreateNode("Speaker")->AddComponent<AudioSource>();
    SimpleAudioEvent* event = MakeEvent({"A"}, 0.9f, 1.1f, 0.3f);
    source->SetClip(longClip);
    source->SetVolume(1.0f);
    source->Play();

    // With false the event gives way to a sound already playing: neither the clip nor the volume
    // may be touched.
    event->Play(source, false);
    EXPECT_EQ(source->GetClip(), longClip);
    EXPECT_FLOAT_EQ(source->GetVolume(), 1.0f);

    // By default the event takes over the busy source. No manager is involved, so its own volume
    // of 0.3 applies as it is.
    event->Play(source);
    EXPECT_EQ(source->GetClip(), LoadClip("A"));
    EXPECT_FLOAT_EQ(source->GetVolume(), 0.3f);
    EXPECT_GE(source->GetPitch(), 0.9f);
    EXPECT_LE(source->GetPitch(), 1.1f);
    EXPECT_TRUE(source->IsPlaying());
    // Once: a one-shot does not loop.
    source->SetLoop(true);
    // At the slowest pitch, 0.9, the 1 s clip lasts about 1.11 s, so 1.25 s is enough for any
    // draw. Had the loop flag taken effect, the source would still be playing.
    tw.StepSeconds(1.25);
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(QevAudioManagerTest, PlayAndStopAfterStopsItsOwnSoundAfterTheDelay) {
    QevAudioManager* manager = MakeManager();
    // At pitch 1.1 the 3 s clip would run for about 2.7 s, so the silence after 0.9 + 0.2 = 1.1 s
    // must come from the delay of 1 s and not from the clip's end.
    AudioSource* source = manager->PlaySFXAndStopAfter(longClip, 1.0f, 1.1f);
    ASSERT_EQ(source, manager->sFXSources[0].Get());
    EXPECT_FLOAT_EQ(source->GetPitch(), 1.1f);
    tw.StepSeconds(0.9);
    EXPECT_TRUE(source->IsPlaying());
    tw.StepSeconds(0.2);
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_EQ(manager->GetFreeAudioSource(), source);
}

TEST_F(QevAudioManagerTest, PlayAndStopAfterLeavesALaterSoundOnTheSameSourceAlone) {
    // A pool of one forces the second sound onto the source that the pending stop refers to.
    QevAudioManager* manager = MakeManager(1);
    // The first sound ends before the delay and its source is handed out again meanwhile, to the
    // same clip or another one.
    for (AudioClip* replay : {shortClip, longClip}) {
        // Replaying the same clip is the harder row: comparing clips cannot tell the two plays
        // apart, so the pending stop has to know which play it belongs to.
        SCOPED_TRACE(replay->GetName());
        AudioSource* source = manager->PlaySFXAndStopAfter(shortClip, 1.0f);
        ASSERT_NE(source, nullptr);
        tw.StepSeconds(0.7);
        ASSERT_FALSE(source->IsPlaying());
        ASSERT_EQ(manager->PlaySFX(replay), source);
        // 0.7 + 0.4 = 1.1 s, so the first sound's delay has run out. The replay is only 0.4 s old,
        // less than even the short clip's 0.6 s, so it can be silent here only if it was cut.
        tw.StepSeconds(0.4);
        EXPECT_TRUE(source->IsPlaying());
        EXPECT_EQ(source->GetClip(), replay);
        // The long replay would otherwise still hold the single source when the next round asks
        // for it.
        source->Stop();
    }
}

TEST_F(QevAudioManagerTest, PauseResumeAndStopReachEveryChannel) {
    QevAudioManager* manager = MakeManager();
    manager->PlayBackgroundMusic(longClip, true);
    manager->PlayVoiceOver(longClip);
    manager->PlaySFX(longClip);
    manager->PlaySFX(shortClip);
    std::vector<AudioSource*> busy{manager->backGroundMusicSouce.Get(), manager->voiceOverSouce.Get(),
                                   manager->sFXSources[0].Get(), manager->sFXSources[1].Get()};

    manager->PauseAllAudio();
    EXPECT_EQ(Logged("Pausing all Audio Effects "), 1u);
    for (AudioSource* s : busy) EXPECT_FALSE(s->IsPlaying());
    // Paused sounds keep their place: the short effect would have ended by now.
    tw.StepSeconds(1.0);
    manager->UnPauseAllAudio();
    for (AudioSource* s : busy) EXPECT_TRUE(s->IsPlaying());

    manager->StopAllAudio();
    for (AudioSource* s : busy) {
        EXPECT_FALSE(s->IsPlaying());
        EXPECT_EQ(s->GetClip(), nullptr);
    }
    // Stopping, unlike pausing, also drops the clip, so a resume that follows has nothing to bring
    // back.
    manager->UnPauseAllAudio();
    for (AudioSource* s : busy) EXPECT_FALSE(s->IsPlaying());
}

TEST_F(QevAudioManagerTest, MissingClipsAreReportedAndPlayNothing) {
    QevAudioManager* manager = MakeManager();
    manager->PlayBackgroundMusic(nullptr);
    manager->PlayVoiceOver(nullptr);
    EXPECT_EQ(Logged("NULL audio clip when trying to play background music"), 1u);
    EXPECT_EQ(Logged("NULL audio clip when trying to play voice over audio"), 1u);
    EXPECT_FALSE(manager->backGroundMusicSouce->IsPlaying());
    EXPECT_FALSE(manager->voiceOverSouce->IsPlaying());
    // The cast picks the overload for a single clip; PlaySFX also accepts a list of clips and a
    // sound event.
    EXPECT_EQ(manager->PlaySFX(static_cast<AudioClip*>(nullptr)), nullptr);
    EXPECT_EQ(manager->PlaySFX(std::vector<Engine::Ref<AudioClip>>{}), nullptr);
    EXPECT_EQ(manager->PlaySFXAndStopAfter(nullptr, 1.0f), nullptr);
    // The failed calls must not have claimed a source: the first one is still free.
    EXPECT_EQ(manager->GetFreeAudioSource(), manager->sFXSources[0].Get());
}

}  // namespace
