// Sounds tied by data to gameplay events and buttons. A sound event without clips reaches the
// audio manager, which says so each time: the tests count plays by that.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/World.h"
#include "engine/data/Assets.h"
#include "engine/ui/Button.h"
#include "foundation/variables/EventVariable.h"
#include "lab/actions/GeneratedAction.h"
#include "presentation/audio/QevAudioManager.h"
#include "presentation/audio/SimpleAudioEvent.h"
#include "shell/audio/AudioEventData.h"
#include "shell/audio/AudioEventsManager.h"
#include "shell/audio/SimpleButtonAudioScript.h"
#include "shell/audio/SimplePlayAudioOnWake.h"
#include "shell/scenes/SceneNames.h"
#include "support/ConsoleCapture.h"
#include "support/TestWorld.h"

namespace {

using Vornel::Audio::AudioEventData;
using Vornel::Audio::AudioEventsManager;

// Has to match the logged text word for word, because Plays() counts its occurrences; if the
// wording changes at the source, no play is seen here.
constexpr const char* kPlayed = "No Auto Clips to play for this audio event";

// Every test gets its own world with one audio manager and three fresh assets: a sound without
// clips, an action and an event. A test ties them together with Data(), hands the result to
// Manager(), then fires the action or event and reads Plays().
class SoundEvents : public ::testing::Test {
protected:
    void SetUp() override {
        tw.World().CreateNode("Audio")->AddComponent<Qev::QevAudioManager>();
        silent = Engine::Assets::Create<Qev::SimpleAudioEvent>("SFX_Test");
        action = Engine::Assets::Create<Vornel::GeneratedAction>("GA_TEST");
        event = Engine::Assets::Create<Qev::EventVariable>("EV_TEST");
        tw.Step();
    }
    // A null action, event or sound is allowed and leaves that side unset, which is how the tests
    // build one-sided or mute entries. The counter is raised before use, so the names run
    // AE_Test1, AE_Test2 and so on within a test.
    AudioEventData* Data(Vornel::GeneratedAction* a, Qev::EventVariable* e, Qev::SimpleAudioEvent* sound) {
        auto* data = Engine::Assets::Create<AudioEventData>("AE_Test" + std::to_string(++made));
        data->ACTION_GeneratedAction = a;
        data->EVENT_EventVariable = e;
        data->associatedAudio = sound;
        return data;
    }
    // The list is filled in the setup callback and the step follows it, so the manager has its
    // listeners in place when this returns. Entries are added as given, duplicates included.
    AudioEventsManager* Manager(std::initializer_list<AudioEventData*> events) {
        auto* manager = tw.World().CreateNode("Sounds")->AddComponentWith<AudioEventsManager>([&](AudioEventsManager& m) {
            for (AudioEventData* e : events) m.allAudioEvents.emplace_back(e);
        });
        tw.Step();
        return manager;
    }
    // A running total since the test began, not the plays since the last check, so expected values
    // only grow within a test.
    std::size_t Plays() const { return console.Count(kPlayed); }

    // Declared before the world, so it is built first and destroyed last and also captures what
    // the world logs while starting and closing.
    Testing::ConsoleCapture console;
    Testing::TestWorld tw;
    Qev::SimpleAudioEvent* silent = nullptr;
    Vornel::GeneratedAction* action = nullptr;
    Qev::EventVariable* event = nullptr;
    int made = 0;
};

TEST_F(SoundEvents, EachActionAndEachEventPlaysOnceWhateverItCarries) {
    AudioEventData* both = Data(action, event, silent);
    Manager({both});
    action->Invoke(10.0f);
    EXPECT_EQ(Plays(), 1u) << "one play, however much the action carries";
    event->Invoke();
    EXPECT_EQ(Plays(), 2u);
    // With a listener of the flag-returning kind the plain ones are not called.
    Engine::Subscription flag = event->onEventBool.Add([] {});
    // The subscription is held in a local and so is still in place for this call. The total stays
    // at 2 instead of reaching 3.
    event->Invoke();
    EXPECT_EQ(Plays(), 2u);
}

TEST_F(SoundEvents, AnEventListedTwicePlaysTwiceAndOneWithoutASoundIsSkipped) {
    AudioEventData* twice = Data(action, nullptr, silent);
    AudioEventData* mute = Data(action, event, nullptr);
    // Three entries, but only the two with a sound subscribe: the action ends up with two
    // listeners, not three, and the event, which only the mute entry names, with none.
    Manager({twice, twice, mute});
    EXPECT_EQ(action->nonFloatHostkitAction.size(), 2u);
    EXPECT_EQ(event->onEventVoid.Count(), 0u);
    action->Invoke();
    EXPECT_EQ(Plays(), 2u);
}

TEST_F(SoundEvents, ItsListenersGoWithItSoAnotherVisitDoesNotPlayTwice) {
    AudioEventData* both = Data(action, event, silent);
    // The action and event are assets that outlive each manager. If a manager left its listener
    // behind, the counts on the second visit would be 2 instead of 1.
    for (int visit = 0; visit < 3; ++visit) {
        AudioEventsManager* manager = Manager({both});
        EXPECT_EQ(event->onEventVoid.Count(), 1u);
        EXPECT_EQ(action->nonFloatHostkitAction.size(), 1u);
        // The step after Destroy lets the removal finish before the listeners are counted.
        tw.World().Destroy(&manager->GetNode());
        tw.Step();
        EXPECT_EQ(event->onEventVoid.Count(), 0u);
        EXPECT_TRUE(action->nonFloatHostkitAction.empty());
    }
    // An action already emptied, as the way back to the main menu does, is left alone.
    AudioEventsManager* manager = Manager({both});
    // The manager's listener is already gone when the manager itself is destroyed, so its own
    // clean-up finds nothing to remove and must log no problem over it.
    action->RemoveAll();
    tw.World().Destroy(&manager->GetNode());
    tw.Step();
    EXPECT_EQ(console.Problems(), 0u);
}

TEST_F(SoundEvents, AButtonPlaysOnEveryClickAndWithoutAnAudioManagerSaysSo) {
    Engine::Node* node = tw.World().CreateNode("Button");
    auto* button = node->AddComponent<Engine::Button>();
    node->AddComponentWith<Vornel::Audio::SimpleButtonAudioScript>([&](Vornel::Audio::SimpleButtonAudioScript& s) { s.sfx = silent; });
    // Without a button: nothing to hear, nothing to fail.
    tw.World().CreateNode("Plain")->AddComponentWith<Vornel::Audio::SimpleButtonAudioScript>(
        [&](Vornel::Audio::SimpleButtonAudioScript& s) { s.sfx = silent; });
    // Plays by itself once its node starts, with no press, which accounts for the first play in
    // the total below.
    tw.World().CreateNode("Wake")->AddComponentWith<SimplePlayAudioOnWake>([&](SimplePlayAudioOnWake& s) { s.sfx = silent; });
    tw.Step();
    EXPECT_EQ(Plays(), 1u) << "the one on wake";
    button->Press();
    button->Press();
    // One play on wake plus two presses makes 3.
    EXPECT_EQ(Plays(), 3u);
    // With the manager gone the button still reacts to a press, but the outcome is a single plain
    // log entry rather than a play.
    Qev::QevAudioManager::Destroy();
    tw.Step();
    button->Press();
    EXPECT_EQ(console.Count("No audio manager exists", Engine::ConsoleEntry::Log), 1u);
}

// Works on the real assets and the real lab scene instead of the fixture's made-up ones, so it
// fails when content is added without its sound or its trigger.
TEST(SoundEventContent, TheLabsActionsEventsAndButtonsHaveTheirSounds) {
    Testing::ConsoleCapture console;
    Testing::TestWorld tw;
    const std::vector<AudioEventData*> events = AudioEventData::LoadAll();
    // Keeps the loop below from passing on an empty or nearly empty list.
    ASSERT_GE(events.size(), 10u);
    for (const AudioEventData* data : events) {
        SCOPED_TRACE(data->GetName());
        EXPECT_TRUE(data->associatedAudio);
        EXPECT_TRUE(data->ACTION_GeneratedAction || data->EVENT_EventVariable);
        // The expectation above does not stop the test, so the pointer is checked again before its
        // clips are read.
        if (data->associatedAudio) EXPECT_FALSE(data->associatedAudio->clips.empty());
    }
    ASSERT_TRUE(tw.World().LoadScene(Vornel::SceneNames::kLab));
    tw.Step(2);
    auto* manager = tw.World().FindObjectOfType<AudioEventsManager>();
    ASSERT_NE(manager, nullptr);
    // Ties the scene to the assets: an event asset that is added but not listed on the lab's
    // manager makes the two sizes differ.
    EXPECT_EQ(manager->allAudioEvents.size(), events.size());
    EXPECT_FALSE(tw.World().FindObjectsOfType<Vornel::Audio::SimpleButtonAudioScript>(true).empty());
    EXPECT_EQ(console.Problems(), 0u);
}

}  // namespace
