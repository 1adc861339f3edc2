/*
 * Checks an action asset that passes each raise to its listeners, and the manager that finds
 * actions by trigger name and adds up their raises. Float listeners get the value of the raise;
 * plain ones get none and are reached through a holder entry in the float list. The value also
 * goes into the manager's total, where a false flag counts as 1 although listeners receive 0. The
 * tests read the results from three places: the recorded calls, the captured console and the
 * manager's totals.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Console.h"
#include "engine/core/Node.h"
#include "engine/data/Assets.h"
#include "lab/actions/GeneratedAction.h"
#include "lab/actions/GeneratedActionManager.h"
#include "presentation/audio/QevAudioManager.h"
#include "presentation/audio/SimpleAudioEvent.h"
#include "base/debug/DebugTools.h"
#include "support/TestWorld.h"

namespace {

using ::testing::ElementsAre;
using Vornel::GeneratedAction;
using Vornel::GeneratedActionManager;
using FloatListener = GeneratedAction::FloatListener;
using PlainListener = GeneratedAction::PlainListener;

// A scene component that listens, so a listener can belong to something that gets destroyed.
class Listener : public Engine::Component {};

// Gives each test a new action, a world, and two records: calls, in the order listeners ran, and
// console, with the kind of each line. The manager is left out on purpose of SetUp, since some
// tests raise the action without one.
class GeneratedActionTest : public ::testing::Test {
protected:
    // Tags are stripped before a line is kept, so the tests can search for plain text.
    void SetUp() override {
        Engine::Console::SetSink([this](Engine::ConsoleEntry kind, const std::string& text) {
            console.push_back({kind, Engine::Console::StripTags(text)});
        });
        action = Engine::Assets::Create<GeneratedAction>("GA_FEED_CELL");
    }
    // The sink writes into console through this fixture. It has to go before the members are
    // destroyed, and console goes before the world does, so a line logged while the world comes
    // down would otherwise land in a dead vector.
    void TearDown() override {
        Engine::Console::SetSink({});
        Qev::ConsoleLog::BuildVerboseLevel = buildLevel;
    }

    // The table key is the trigger name, FEED_CELL, while the asset is called GA_FEED_CELL. Tests
    // that look up by name depend on the two being different.
    GeneratedActionManager* MakeManager() {
        auto* manager = world.World().CreateNode("Actions")->AddComponent<GeneratedActionManager>();
        manager->actions.Add("FEED_CELL", Engine::Ref<GeneratedAction>(action));
        return manager;
    }

    // The name is also what the listener is known by, so a second Record("f1") can be used to
    // remove the first.
    FloatListener Record(const std::string& name) {
        return FloatListener(name, [this, name](float v) { calls.push_back(name + "=" + Num(v)); });
    }
    PlainListener RecordPlain(const std::string& name) {
        return PlainListener(name, [this, name] { calls.push_back(name); });
    }
    // Cuts off the fraction, so 2.5 would be recorded as 2. Tests that compare recorded calls
    // raise with whole numbers.
    static std::string Num(float v) { return std::to_string(static_cast<int>(v)); }

    // Counts lines of one kind that contain the text anywhere, so a warning with the same words as
    // an error is not counted with it.
    std::size_t Logged(const std::string& text, Engine::ConsoleEntry kind) const {
        std::size_t n = 0;
        for (auto& [k, line] : console)
            if (k == kind && line.find(text) != std::string::npos) ++n;
        return n;
    }
    // Counts everything but ordinary log lines; the line a raise logs does not show up here.
    std::size_t Problems() const {
        std::size_t n = 0;
        for (auto& [k, line] : console)
            if (k != Engine::ConsoleEntry::Log) ++n;
        return n;
    }

    // DebugTools sets the build's log level; later tests must not inherit it.
    const Qev::VerboseLevel buildLevel = Qev::ConsoleLog::BuildVerboseLevel;
    Testing::TestWorld world;
    GeneratedAction* action = nullptr;
    std::vector<std::string> calls;
    std::vector<std::pair<Engine::ConsoleEntry, std::string>> console;
};

// The holder is one entry in the float list that stands for all plain listeners. After f1, f2, p1,
// f3 the list is f1, f2, holder, f3; adding p2 takes the holder out and puts it back last. A raise
// therefore runs p1 after f3, though p1 was added first.
TEST_F(GeneratedActionTest, PlainListenersRunWhereTheHolderStandsInTheFloatList) {
    ASSERT_TRUE(action->Add(Record("f1")));
    ASSERT_TRUE(action->Add(Record("f2")));
    ASSERT_TRUE(action->Add(RecordPlain("p1")));
    ASSERT_TRUE(action->Add(Record("f3")));
    ASSERT_TRUE(action->Add(RecordPlain("p2")));
    // The second plain listener moves the holder to the end, after f3.
    EXPECT_THAT(action->GetInvocationList(), ElementsAre("f1", "f2", "f3", "NonFloatActionHolder", "p1", "p2"));

    action->Invoke(4.0f);
    EXPECT_THAT(calls, ElementsAre("f1=4", "f2=4", "f3=4", "p1", "p2"));
}

// A holder with nothing behind it must not stay in the float list, so removing the last plain
// listener removes it too.
TEST_F(GeneratedActionTest, RemovingTheLastPlainListenerTakesTheHolderAway) {
    action->Add(Record("f1"));
    action->Add(RecordPlain("p1"));
    EXPECT_TRUE(action->Remove(RecordPlain("p1")));
    EXPECT_THAT(action->GetInvocationList(), ElementsAre("f1"));
    // A raise without a value hands 1 to float listeners.
    action->Invoke();
    EXPECT_THAT(calls, ElementsAre("f1=1"));

    // Nothing left to remove of either kind once the lists are empty.
    EXPECT_FALSE(action->Remove(RecordPlain("p1")));
    EXPECT_TRUE(action->Remove(Record("f1")));
    EXPECT_FALSE(action->Remove(Record("f1")));
}

// Two listeners match when owner and method name match. The callable is not compared, since two
// function objects cannot be, so an empty lambda is enough to take a's listener off. Sharing the
// name Refresh is not enough: b's stays.
TEST_F(GeneratedActionTest, ListenersAreTheSameByOwnerAndMethod) {
    auto* a = world.World().CreateNode("A")->AddComponent<Listener>();
    auto* b = world.World().CreateNode("B")->AddComponent<Listener>();
    action->Add(PlainListener(a, "Refresh", [this] { calls.push_back("a"); }));
    action->Add(PlainListener(b, "Refresh", [this] { calls.push_back("b"); }));
    // A fresh listener naming a's method takes a's off, not b's.
    EXPECT_TRUE(action->Remove(PlainListener(a, "Refresh", [] {})));
    action->Invoke();
    EXPECT_THAT(calls, ElementsAre("b"));
}

// Both kinds are tried, as they sit in separate lists. The lambdas touch only the fixture, so a
// call after the owner has gone would not crash but would show up in calls.
TEST_F(GeneratedActionTest, ListenerOfADestroyedOwnerIsNeverCalled) {
    auto* gone = world.World().CreateNode("Gone")->AddComponent<Listener>();
    action->Add(PlainListener(gone, "Refresh", [this] { calls.push_back("gone"); }));
    action->Add(FloatListener(gone, "Count", [this](float) { calls.push_back("gone float"); }));
    world.World().Destroy(&gone->GetNode());
    // The step lets the destruction take effect before the raise.
    world.Step();
    action->Invoke();
    EXPECT_TRUE(calls.empty());
}

// Clearing an action that has no listeners counts as success too, unlike Remove, which returns
// false when it finds nothing.
TEST_F(GeneratedActionTest, RemoveAllEmptiesBothListsAndLogsNothing) {
    EXPECT_TRUE(action->RemoveAll());
    action->Add(Record("f1"));
    action->Add(RecordPlain("p1"));
    EXPECT_TRUE(action->RemoveAll());
    EXPECT_TRUE(action->GetInvocationList().empty());
    action->Invoke();
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(Problems(), 0u);
}

// A name without a callable is refused when it is added, not when the action is raised. Each kind
// gives its own warning, hence two.
TEST_F(GeneratedActionTest, NullListenerIsRefusedWithAWarning) {
    EXPECT_FALSE(action->Add(FloatListener("nothing", nullptr)));
    EXPECT_FALSE(action->Add(PlainListener("nothing", nullptr)));
    EXPECT_EQ(Logged("Trying to add a null delegate to GA_FEED_CELL", Engine::ConsoleEntry::Warning), 2u);
    EXPECT_TRUE(action->GetInvocationList().empty());
}

// The listener adds another while the raise is going through the list. The new one must neither
// disturb that pass nor run in it. Being plain, it also brings the holder into the float list in
// the middle of the raise.
TEST_F(GeneratedActionTest, ChangesDuringARaiseCountFromTheNextOne) {
    action->Add({"adder", [this](float) {
                     calls.push_back("adder");
                     action->Add({"late", [this] { calls.push_back("late"); }});
                 }});
    action->Invoke();
    EXPECT_THAT(calls, ElementsAre("adder"));
}

TEST_F(GeneratedActionTest, EveryRaiseIsLoggedAndCountedByTheManager) {
    GeneratedActionManager* manager = MakeManager();
    action->Invoke();
    action->Invoke(2.5f);
    action->Invoke(false);
    EXPECT_FLOAT_EQ(manager->GetActionCallCount(action), 4.5f);
    EXPECT_EQ(Logged("ACTION INVOKED: GA_FEED_CELL", Engine::ConsoleEntry::Log), 3u);
}

TEST_F(GeneratedActionTest, EveryRaisePlaysItsSound) {
    // The root has to be set before the clip is loaded by its path below.
    world.UseAssetRoot(VORNEL_TEST_ASSETS);
    action = Engine::Assets::Create<GeneratedAction>("GA_FEED_CELL");
    auto* sound = Engine::Assets::Create<Qev::SimpleAudioEvent>("Fed");
    sound->clips.emplace_back(Engine::Assets::Load<Engine::AudioClip>("audio/Beep"));
    // Stops here if the clip did not load; the count at the end would otherwise fail for a reason
    // that has nothing to do with raising.
    ASSERT_TRUE(sound->clips.front());
    action->SFX_ToPlayOnInvoke = sound;
    auto* audio = world.World().CreateNode("Audio")->AddComponent<Qev::QevAudioManager>();

    // Entries in the source list may be empty, so each is checked before it is asked.
    auto playing = [audio] {
        int n = 0;
        for (auto& source : audio->sFXSources)
            if (source && source->IsPlaying()) ++n;
        return n;
    };
    action->Invoke();
    // No step runs between the two raises, so the first sound is still playing and the second
    // needs a source of its own. A false flag plays the sound as well.
    action->Invoke(false);
    EXPECT_EQ(playing(), 2);
}

TEST_F(GeneratedActionTest, RaiseWithoutAManagerStillReachesListeners) {
    action->Add(Record("f1"));
    action->Invoke(true);
    EXPECT_THAT(calls, ElementsAre("f1=1"));
}

// The flag reaches float listeners as 0, but the total counts raises of a flag, not its value, so
// it grows by 1.
TEST_F(GeneratedActionTest, FlagFalseByNameCallsListenersWithZeroAndCountsOne) {
    GeneratedActionManager* manager = MakeManager();
    action->Add(Record("f1"));
    action->Add(RecordPlain("p1"));
    EXPECT_TRUE(manager->SendTrigger(std::string("FEED_CELL"), false));
    EXPECT_THAT(calls, ElementsAre("f1=0", "p1"));
    EXPECT_FLOAT_EQ(manager->GetActionCallCount(action), 1.0f);
}

// Raising by trigger name and by the asset itself feeds one total, 3 + 2 = 5, and either name
// reads it. A name the table does not hold and an action that was not raised both read as 0, not
// as an error.
TEST_F(GeneratedActionTest, AmountsAddUpAndReadTheSameByTriggerOrAssetName) {
    GeneratedActionManager* manager = MakeManager();
    EXPECT_TRUE(manager->SendTrigger(std::string("FEED_CELL"), 3.0f));
    EXPECT_TRUE(manager->SendTrigger(action, 2.0f));
    EXPECT_FLOAT_EQ(manager->GetActionCallCount("FEED_CELL"), 5.0f);
    EXPECT_FLOAT_EQ(manager->GetActionCallCount("GA_FEED_CELL"), 5.0f);
    EXPECT_FLOAT_EQ(manager->GetActionCallCount("SPLIT_CELLS"), 0.0f);
    EXPECT_FLOAT_EQ(manager->GetActionCallCount(Engine::Assets::Create<GeneratedAction>("GA_NEVER")), 0.0f);
}

// One letter too many in the trigger. The float and the flag call word their errors differently,
// and only one of the texts names the trigger, so each is counted once. The double space is part
// of the message.
TEST_F(GeneratedActionTest, UnknownTriggerIsAnErrorAndRaisesNothing) {
    GeneratedActionManager* manager = MakeManager();
    action->Add(Record("f1"));
    EXPECT_FALSE(manager->SendTrigger(std::string("FEED_CELLS"), 1.0f));
    EXPECT_FALSE(manager->SendTrigger(std::string("FEED_CELLS"), true));
    EXPECT_EQ(Logged("Unable to find FEED_CELLS  trigger in action manager", Engine::ConsoleEntry::Error), 1u);
    EXPECT_EQ(Logged("Unable to find trigger in action manager", Engine::ConsoleEntry::Error), 1u);
    EXPECT_TRUE(calls.empty());
    EXPECT_FLOAT_EQ(manager->GetActionCallCount(action), 0.0f);
}

// A missing action is turned down with false and a warning.
TEST_F(GeneratedActionTest, IncreaseCallCountRefusesNoAction) {
    GeneratedActionManager* manager = MakeManager();
    EXPECT_FALSE(manager->IncreaseCallCount(nullptr, 1.0f));
    EXPECT_EQ(Logged("Trying to add a null actions in IncreaseCallCount", Engine::ConsoleEntry::Warning), 1u);
}

TEST_F(GeneratedActionTest, ClearAllGeneratedActionsZeroesTotalsAndDropsListeners) {
    GeneratedActionManager* manager = MakeManager();
    action->Add(Record("f1"));
    action->Add(RecordPlain("p1"));
    action->Invoke(7.0f);
    // Forgets the raise of 7, so that anything in calls at the end can only come from the raise
    // after the clearing.
    calls.clear();

    manager->ClearAllGeneratedActions();
    EXPECT_FLOAT_EQ(manager->GetActionCallCount(action), 0.0f);
    EXPECT_TRUE(action->GetInvocationList().empty());
    // The action stays usable after the clearing: it reaches nobody, but the manager counts it
    // again from zero.
    action->Invoke();
    EXPECT_TRUE(calls.empty());
    EXPECT_FLOAT_EQ(manager->GetActionCallCount(action), 1.0f);
}

// The debug tools must exist before the manager, which looks for debug mode as it starts. The
// total of 9 is put in before that start, so reading 0 afterwards shows that starting cleared it.
TEST_F(GeneratedActionTest, DebugModeStartsWithEmptyTotals) {
    auto* tools = world.World().CreateNode("Debug")->AddComponentWith<Vornel::DebugTools>([](Vornel::DebugTools& d) {
        d.isDebugMode = true;
        d.showLogsInBuild = true;
    });
    ASSERT_TRUE(tools->HasBeenCreated());
    auto* manager = world.World().CreateNode("Actions")->AddComponentWith<GeneratedActionManager>(
        [this](GeneratedActionManager& m) { m.callTotal.Add(Engine::Ref<GeneratedAction>(action), 9.0f); });
    EXPECT_FLOAT_EQ(manager->GetActionCallCount(action), 0.0f);
    EXPECT_EQ(Logged("Generated Action Manager Starting in Debug Mode", Engine::ConsoleEntry::Log), 1u);
}

// LoadAll needs no manager. The key is the asset name without its GA_ prefix, so GA_FEED_CELL is
// found under FEED_CELL. The list names the triggers that must be there; further assets do not
// fail the test.
TEST_F(GeneratedActionTest, LoadAllKeysEveryActionAssetByTriggerName) {
    GeneratedActionManager::ActionDictionary all = GeneratedActionManager::LoadAll();
    for (const char* trigger : {"CLOSE_MENU", "FEED_CELL", "SPLIT_CELLS", "GROW_CELLS", "FREEZE_CELL", "FREEZE_DISH",
                                "DISCOVER_NEW_CELL", "PAPER_NEURON", "DIFFERENTIATE_NEURON", "DIFFERENTIATE_UNKNOWN"}) {
        SCOPED_TRACE(trigger);
        Engine::Ref<GeneratedAction> found;
        // Ends the test at the first missing trigger, as the next line goes through the reference;
        // the trace tells which one it was.
        ASSERT_TRUE(all.TryGetValue(trigger, found));
        EXPECT_EQ(found->GetName(), std::string("GA_") + trigger);
    }
}

}  // namespace
