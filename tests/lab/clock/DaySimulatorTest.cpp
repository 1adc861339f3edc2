/*
 * Runs the day clock in a small test world and compares what it announces, and in which order,
 * with exact lists. MakeClock subscribes a listener to each of the clock's events; the listeners
 * write to one log, and the tests step frames until an entry appears or a condition holds, then
 * check the log, the frame count and the clock's values. Restart begins a new run on the same data
 * folder, so a clock made after it loads what the last run saved. A few tests need no frames and
 * use a clock standing alone, outside any world.
 */
#include "lab/clock/DaySimulator.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Console.h"
#include "engine/data/Assets.h"
#include "engine/data/Fields.h"
#include "foundation/saveload/SaveLoadManager.h"
#include "foundation/saveload/SaveableDataAsset.h"
#include "lab/actions/GeneratedActionManager.h"
#include "support/RecordingAnalytics.h"
#include "support/TestWorld.h"

namespace {

using Qev::SaveLoad::SaveLoadManager;
using Vornel::DaySimulator;

// Frames of 1/64 s and a day of 1 s: every fraction below adds up exactly, so ticks can be
// counted in whole frames. A day is 64 frames, the night 32.
constexpr double kFrame = 1.0 / 64.0;
// The same frame as a float. It is a power of two, so sums such as 10 * kStep = 0.15625 have no
// rounding error and can be compared with EXPECT_EQ.
constexpr float kStep = 1.0f / 64.0f;

// Writes a line to the log each time the whole game is saved, with what the clock holds then.
class SaveProbe : public Qev::SaveLoad::SaveableDataAsset {
public:
    // Marks the asset as one to be saved, so that a save of the whole game calls OnBeforeWrite on
    // it.
    SaveProbe() { needSaving = true; }
    void OnBeforeWrite() override {
        // The callback stays empty until a test sets it, and calling an empty std::function would
        // throw.
        if (onSave) onSave();
    }
    std::function<void()> onSave{};
};

// The subscriptions and logs belong to the fixture, and the listeners capture it. Members are
// destroyed in reverse order, so the subscriptions end before the world they listen to.
class DaySimulatorTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Text is kept without its tags, so Logged can look for plain words.
        Engine::Console::SetSink([this](Engine::ConsoleEntry, const std::string& text) {
            console.push_back(Engine::Console::StripTags(text));
        });
        StartSaveManager();
    }
    void TearDown() override {
        // This hook is static and would outlive the test, while the lambdas put into it capture
        // the fixture. The console sink is reset for the same reason.
        DaySimulator::fadeScreenToClear = nullptr;
        Engine::Console::SetSink({});
    }

    // Run at set-up and again after each Restart, so manager belongs to the current run. It has to
    // come before MakeClock, which hands the pointer to the clock.
    void StartSaveManager() {
        manager = Engine::Assets::Load<SaveLoadManager>(Qev::SaveLoad::SaveableDataAsset::saveManagerPath);
        ASSERT_NE(manager, nullptr);
        manager->OnStart();
    }

    // A clock as the lab builds it, on a 1 s day; its events are logged from its creation on, as a
    // scene component subscribing at its own creation would.
    DaySimulator* MakeClock(const std::function<void(DaySimulator&)>& edit = {}) {
        clock = tw.World().CreateNode("DaySimulator")->AddComponentWith<DaySimulator>([&](DaySimulator& c) {
            c.needSaving = true;
            c.saveManager = manager;
            c.doNotDestoryOnLoad = false;
            // With a day of one second, the fraction of the day equals the seconds gone by. Half a
            // day of night is then 32 frames.
            c.dayLengthInSeconds = 1.0f;
            c.lengthOfNight = 0.5f;
            // 0.15 of a day is 9.6 frames. Nine frames (0.140625) are too few and ten (0.15625)
            // are enough, so a tick comes every tenth frame by day.
            c.timeBetweenObjectUpdates = 0.15f;
            // Comes last, so a test can override any of the values above.
            if (edit) edit(c);
        });
        subs += clock->onUpdateTime.Add([this] {
            // The delta has to be read inside the event, because the clock sets it back to zero
            // once the listeners have run.
            ticks.push_back(clock->DayDeltaTime());
            log.push_back(clock->IsNightTime() ? "night tick" : "tick");
        });
        subs += clock->onStartOfDaySimulations.Add([this] { log.push_back("start simulations"); });
        subs += clock->onStartOfDay.Add([this] { log.push_back("start of day"); });
        subs += clock->onEndOfDay.Add([this] { log.push_back(Describe("end of day")); });
        // std::to_string writes six decimals, so three quarters of a day is logged as "skip
        // 0.750000".
        subs += clock->onRestOfDaySkip.Add([this](float s) { log.push_back("skip " + std::to_string(s)); });
        subs += clock->onUnPause.Add([this] { log.push_back("unpause"); });
        subs += clock->onTimeModifierUpdated.Add([this] { log.push_back("speed"); });
        return clock;
    }

    // Adds the clock's state at the moment of the event, which shows on which side of a change the
    // event came. The night flag prints as 0 or 1.
    std::string Describe(const std::string& what) const {
        return what + " night=" + std::to_string(clock->IsNightTime()) + " t=" + std::to_string(clock->CurrentTime()) +
               " days=" + std::to_string(clock->DaysPassed());
    }

    // Steps until the predicate holds; the frames it took.
    int StepUntil(const std::function<bool()>& done, int limit = 1000) {
        // The predicate is tested before the first step, so a condition that already holds gives
        // 0. Reaching the limit raises no failure and returns the limit, which shows where the
        // caller compares the number of frames.
        int frames = 0;
        while (!done() && frames < limit) {
            tw.Step();
            ++frames;
        }
        return frames;
    }
    int StepUntilLogged(const std::string& entry, int limit = 1000) {
        // Entries from before the call are passed over, so waiting for "end of day" a second time
        // waits for the next day's. The log must not be cleared while this waits.
        const std::size_t from = log.size();
        return StepUntil(
            [&] {
                for (std::size_t i = from; i < log.size(); ++i)
                    if (log[i].rfind(entry, 0) == 0) return true;
                return false;
            },
            limit);
    }
    // Matches the start of a line: "end of day" also counts the entries that carry the clock's
    // state, while "tick" does not count "night tick". It counts from the last time the log was
    // cleared.
    int Count(const std::string& entry) const {
        int n = 0;
        for (const auto& line : log) n += line.rfind(entry, 0) == 0 ? 1 : 0;
        return n;
    }
    bool Logged(const std::string& part) const {
        for (const auto& line : console)
            if (line.find(part) != std::string::npos) return true;
        return false;
    }
    // A new run of the app on the same data folder.
    void Restart() {
        // The listeners go before their world does. The clock pointer still refers to the old run
        // afterwards, so a test has to call MakeClock before it uses the clock again.
        subs.Clear();
        log.clear();
        ticks.clear();
        tw.Restart();
        StartSaveManager();
    }

    // The frame length is fixed here for each Step without arguments, and the frame counts in the
    // tests rest on it.
    Testing::TestWorld tw{kFrame};
    SaveLoadManager* manager = nullptr;
    DaySimulator* clock = nullptr;
    Engine::Subscriptions subs{};
    std::vector<std::string> log{};
    std::vector<float> ticks{};
    std::vector<std::string> console{};
};

// ---------------------------------------------------------------- ticks

TEST_F(DaySimulatorTest, EveryTickHandsOutTheFractionSinceTheLastOneSoADayAddsUpToOne) {
    MakeClock();
    // Two whole days and the start of a third.
    for (int day = 0; day < 2; ++day) StepUntilLogged("end of day");
    // The entry is logged early in its frame, but StepUntil finishes the frame, so the third day's
    // first tick is already in the list.
    StepUntilLogged("start simulations");

    // Per day: the start-of-day tick with the first frame, six ticks of 10 frames (more than
    // 0.15 of a day each), then the night tick with the 3 frames left; none counted twice.
    const std::vector<float> day = {kStep, 10 * kStep, 10 * kStep, 10 * kStep, 10 * kStep, 10 * kStep, 10 * kStep,
                                    3 * kStep};
    // One day adds up to 1 + 6 * 10 + 3 = 64 frames. The night adds no tick of its own after the
    // one that opens it.
    std::vector<float> expected = day;
    expected.insert(expected.end(), day.begin(), day.end());
    expected.push_back(kStep);
    EXPECT_EQ(ticks, expected);
    EXPECT_EQ(clock->DayDeltaTime(), 0.0f) << "cleared once the listeners ran";
}

TEST_F(DaySimulatorTest, TicksOnEveryAdvancingFrameWithNoSpacingAndNoneWhileStopped) {
    // With no spacing, each frame that moves the day makes a tick of one frame.
    MakeClock([](DaySimulator& c) { c.timeBetweenObjectUpdates = 0.0f; });
    tw.Step(2);  // start, then the day's first step
    ticks.clear();
    tw.Step(10);
    EXPECT_EQ(ticks, std::vector<float>(10, kStep));

    clock->Pause();
    ticks.clear();
    tw.Step(10);
    EXPECT_TRUE(ticks.empty());
    // One frame from the start and ten from the loop above. The ten frames under the pause added
    // nothing.
    EXPECT_FLOAT_EQ(clock->CurrentTime(), 11 * kStep);
}

// ---------------------------------------------------------------- end of day

TEST_F(DaySimulatorTest, DayEndsTheFrameAfterItsEndWithTheSceneFirstThenTheNightThenTheSave) {
    MakeClock();
    // Stands in the set of saved assets so that the moment of the save appears in the same log as
    // the events.
    auto* probe = Engine::Assets::Create<SaveProbe>("SaveProbe");
    probe->onSave = [this] { log.push_back(Describe("save")); };
    DaySimulator::fadeScreenToClear = [this] { log.push_back("fade to clear"); };
    auto* actions = tw.World().CreateNode("GeneratedActionManager")->AddComponentWith<Vornel::GeneratedActionManager>(
        [](Vornel::GeneratedActionManager& m) { m.LoadAllActions(); });
    Engine::Ref<Vornel::GeneratedAction> closeMenu;
    // The left side fills closeMenu and the right side checks that it holds an action, since the
    // lines below use it without another test.
    ASSERT_TRUE(actions->actions.TryGetValue("CLOSE_MENU", closeMenu) && closeMenu);
    closeMenu->Add(Vornel::GeneratedAction::PlainListener("close", [this] { log.push_back("CLOSE_MENU"); }));
    tw.Step(3);
    // Subscribed once the clock has started: after its own steps.
    subs += clock->onEndOfDay.Add([this] { log.push_back("late subscriber"); });

    // Stops on the frame that brings the time to 1.0. The day's end has not run yet, so clearing
    // the log here leaves the next single step to hold all of it.
    StepUntil([this] { return clock->CurrentTime() >= 1.0f; });
    log.clear();
    tw.Step();
    // The order is the point. Scene listeners hear the end while it is still day, then the night
    // begins with its tick, and the save stores night=1. The day count is still 0, because it goes
    // up when the next day starts.
    EXPECT_EQ(log, (std::vector<std::string>{"end of day night=0 t=1.000000 days=0", "night tick",
                                             "save night=1 t=1.000000 days=0", "late subscriber", "fade to clear",
                                             "CLOSE_MENU"}));
    EXPECT_TRUE(Logged("0 Day's Completed"));

    // The night, then the next day.
    log.clear();
    // The night is 0.5 of a 64-frame day, and the frame that ended the day is not part of it.
    EXPECT_EQ(StepUntilLogged("start simulations"), 32);
    EXPECT_EQ(log, (std::vector<std::string>{"start simulations", "start of day", "tick"}));
    EXPECT_EQ(clock->DaysPassed(), 1);
    EXPECT_FALSE(clock->IsNightTime());
    // Whole days plus the fraction of the current one. The new day's first frame is already
    // counted.
    EXPECT_FLOAT_EQ(clock->CurrentDayTime(), 1.0f + kStep);
}

TEST_F(DaySimulatorTest, TheNightLastsItsGameSecondsWhateverTheSpeed) {
    struct Case {
        const char* name;
        std::function<void(DaySimulator&)> atNight;
    };
    // Each case changes the clock's speed in a different way, and the night must take the same
    // number of frames in all of them.
    const Case cases[] = {
        {"speed 1", [](DaySimulator&) {}},
        {"speed 4", [](DaySimulator& c) { c.TimeModifier(4.0f); }},
        {"stopped", [](DaySimulator& c) { c.Pause(); }},
        {"tutorial pause", [](DaySimulator& c) { c.TutorialPause(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        // The case before has left an end-of-day save. Loaded, it would start this clock a day
        // further on, and DaysPassed below would be 2 and not 1.
        manager->ClearCurrentSave();
        MakeClock();
        StepUntilLogged("end of day");
        // Applied once the night has begun, so the day before it runs at the normal speed in each
        // case.
        c.atNight(*clock);
        EXPECT_EQ(StepUntilLogged("start simulations"), 32);
        EXPECT_EQ(clock->DaysPassed(), 1);
    }
}

// ---------------------------------------------------------------- skipping

TEST_F(DaySimulatorTest, SkippingEndsTheDayOnTheNextFrameAndReportsWhatWasSkipped) {
    MakeClock();
    // The first frame starts the clock and does not move the day, so 17 steps give 16 / 64 = 0.25.
    tw.Step(17);  // 16 frames of the day: a quarter
    ASSERT_FLOAT_EQ(clock->CurrentTime(), 0.25f);

    // While skipping is barred, the call changes no time and raises no event.
    clock->CanSkipDay(false);
    clock->SkipToEndOfDay();
    EXPECT_EQ(Count("skip"), 0);
    EXPECT_FLOAT_EQ(clock->CurrentTime(), 0.25f);

    clock->CanSkipDay(true);
    clock->SkipToEndOfDay();
    // The event carries the part left out, 1 - 0.25. The time jumps to the day's end at once,
    // while the end itself waits for the next frame.
    EXPECT_EQ(log.back(), "skip 0.750000");
    EXPECT_FLOAT_EQ(clock->CurrentTime(), 1.0f);
    tw.Step();
    EXPECT_EQ(Count("end of day"), 1);

    // At night nothing is left to skip.
    log.clear();
    clock->SkipToEndOfDay();
    EXPECT_EQ(log, std::vector<std::string>{"skip 0.000000"});
    EXPECT_TRUE(clock->IsNightTime());
}

TEST_F(DaySimulatorTest, ASkippedDayIsSimulatedInStepsThatAlwaysAdvance) {
    struct Case {
        float spacing;
        float step;
    };
    // A spacing of zero or less falls back to the smallest step. A loop that adds the step to its
    // time, like the one below, would otherwise never reach its end.
    for (const Case c : {Case{0.125f, 0.125f}, Case{0.0f, DaySimulator::MIN_SKIP_STEP},
                         Case{-1.0f, DaySimulator::MIN_SKIP_STEP}}) {
        SCOPED_TRACE(c.spacing);
        DaySimulator standalone;
        standalone.timeBetweenObjectUpdates = c.spacing;
        EXPECT_EQ(standalone.SkipStepSize(), c.step);
    }
    // As a dish simulates half a day skipped: t from 0.5 while below 1 + step.
    DaySimulator standalone;
    standalone.timeBetweenObjectUpdates = 0.125f;
    int steps = 0;
    const float step = standalone.SkipStepSize();
    // t takes 0.5, 0.625, 0.75, 0.875 and 1.0, five steps in all. The next value, 1.125, equals
    // the limit and is left out. The cap on steps makes a step of zero fail the test instead of
    // hanging it.
    for (float t = 0.5f; t < 1.0f + step && steps < 100000; t += step) ++steps;
    EXPECT_EQ(steps, 5);
}

// ---------------------------------------------------------------- pausing and speed

TEST_F(DaySimulatorTest, PauseStopsTheDayAndUnPauseBringsBackTheChosenSpeed) {
    MakeClock();
    tw.Step(3);
    clock->TimeModifier(2.0f);
    EXPECT_EQ(log.back(), "speed");

    clock->Pause();
    EXPECT_TRUE(clock->IsPaused());
    const float stoppedAt = clock->CurrentTime();
    tw.Step(20);
    EXPECT_EQ(clock->CurrentTime(), stoppedAt);

    // A speed picked while stopped waits for the unpause, with no event.
    log.clear();
    clock->TimeModifier(3.0f);
    EXPECT_TRUE(log.empty());
    // While stopped the clock reports speed 0; the chosen 3 is held back and comes into force with
    // UnPause.
    EXPECT_EQ(clock->TimeModifier(), 0.0f);
    clock->UnPause();
    EXPECT_EQ(clock->TimeModifier(), 3.0f);
    EXPECT_EQ(log, std::vector<std::string>{"unpause"});
}

TEST_F(DaySimulatorTest, UnPauseOfARunningClockKeepsTheSpeedThroughTheDaysEnd) {
    MakeClock();
    // The screen fade clears at each day's end and unpauses the clock.
    DaySimulator::fadeScreenToClear = [this] { clock->UnPause(); };
    tw.Step(3);
    // A speed other than 1, so an unpause that fell back to the normal speed would be noticed.
    clock->TimeModifier(3.0f);
    log.clear();
    // Listeners (the HUD's pause button, the touch layer) hear every unpause, running or not.
    clock->UnPause();
    EXPECT_EQ(clock->TimeModifier(), 3.0f);
    EXPECT_EQ(Count("unpause"), 1);

    StepUntilLogged("start simulations");
    EXPECT_EQ(clock->TimeModifier(), 3.0f);
    // One from the direct call above and one from the fade hook, which the clock calls as the day
    // ends.
    EXPECT_EQ(Count("unpause"), 2) << "the day's end clears the fade, which unpauses";
}

TEST_F(DaySimulatorTest, TheTutorialPauseLocksOutMenusUntilItsOwnUnpause) {
    MakeClock();
    tw.Step(3);
    clock->TimeModifier(2.0f);
    clock->TutorialPause();
    EXPECT_EQ(clock->TimeModifier(), 0.0f);

    log.clear();
    // Under the tutorial's pause an ordinary unpause has no effect and is not announced.
    clock->UnPause();
    EXPECT_EQ(clock->TimeModifier(), 0.0f);
    clock->Pause();
    // The speed is remembered though the clock stays at 0, and TutorialUnPause then brings it in.
    clock->TimeModifier(4.0f);
    EXPECT_EQ(clock->TimeModifier(), 0.0f);
    EXPECT_TRUE(log.empty());

    clock->TutorialUnPause();
    EXPECT_EQ(clock->TimeModifier(), 4.0f);
    EXPECT_TRUE(log.empty()) << "no event";

    // Over a menu's pause it keeps the speed the menu kept: the one the player chose.
    clock->Pause();
    clock->TutorialPause();
    clock->TutorialUnPause();
    EXPECT_EQ(clock->TimeModifier(), 4.0f);
}

// ---------------------------------------------------------------- remaining time

TEST(DaySimulatorRemainingTime, RoundsToWholeDaysWithHalvesToEven) {
    // The two answers differ below one day. From now until less than a day ahead, rough says 1 and
    // exact says 0. From one day on both round alike, with halves to the even number: 2.5 gives 2
    // and 3.5 gives 4. A deadline already past gives 0 in both.
    struct Case {
        float ahead;
        int rough;
        int exact;
    };
    const Case cases[] = {
        {-0.1f, 0, 0}, {0.0f, 1, 0}, {0.3f, 1, 0}, {0.9f, 1, 0}, {1.0f, 1, 1},  {1.4f, 1, 1},
        {1.5f, 2, 2},  {2.5f, 2, 2}, {3.5f, 4, 4}, {4.5f, 4, 4}, {4.75f, 5, 5},
    };
    DaySimulator clock;
    // Puts now at 2.5, so each deadline below is 2.5 plus the days ahead.
    clock.daysPassed = 2;
    clock.currentTime = 0.5f;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ahead);
        EXPECT_EQ(clock.GetRoughRemainingTime(2.5f + c.ahead), c.rough);
        EXPECT_EQ(clock.GetRemainingTime(2.5f + c.ahead), c.exact);
    }
    // Broken deadlines give an answer, not undefined behaviour.
    EXPECT_EQ(clock.GetRemainingTime(std::numeric_limits<float>::quiet_NaN()), 0);
    EXPECT_EQ(clock.GetRoughRemainingTime(std::numeric_limits<float>::quiet_NaN()), 0);
    // A value too large for an int is held at the largest one. Converting it directly would be
    // undefined in C++.
    EXPECT_EQ(clock.GetRemainingTime(1.0e30f), std::numeric_limits<int>::max());
}

// ---------------------------------------------------------------- saving and loading

TEST_F(DaySimulatorTest, AGameSavedAtTheDaysEndStartsTheNextDayWhenLoaded) {
    MakeClock();
    StepUntilLogged("end of day");
    // No save is asked for here, so the new run has just the one made at the day's end.
    Restart();

    MakeClock();
    EXPECT_FLOAT_EQ(clock->CurrentTime(), 1.0f) << "the end-of-day save holds the day's end";
    EXPECT_EQ(clock->DaysPassed(), 0);
    tw.Step(2);
    // The loaded clock goes straight to the new day. Neither the end of day nor its night tick is
    // heard again.
    EXPECT_EQ(log, (std::vector<std::string>{"start simulations", "start of day", "tick"}));
    EXPECT_EQ(clock->DaysPassed(), 1);
    EXPECT_FLOAT_EQ(clock->CurrentTime(), kStep);

    StepUntilLogged("end of day");
    EXPECT_EQ(Count("end of day night=0 t=1.000000 days=1"), 1);
    EXPECT_EQ(Count("end of day"), 1) << "the loaded day's end is not run again";
}

TEST_F(DaySimulatorTest, ASaveWhileAMenuHoldsTheClockStoresTheSpeedToReturnTo) {
    MakeClock();
    tw.Step(3);
    clock->TimeModifier(2.0f);
    clock->Pause();
    ASSERT_TRUE(manager->SaveGame());
    // The record gets speed 2, but the live field must stay 0, or saving from a menu would set the
    // game going again.
    EXPECT_EQ(clock->TimeModifier(), 0.0f) << "saving changes nothing in the running game";
    Restart();

    MakeClock();
    EXPECT_EQ(clock->TimeModifier(), 2.0f);
    tw.Step(3);
    EXPECT_FALSE(clock->IsPaused());
}

TEST_F(DaySimulatorTest, ADayOfNoLengthInABrokenFileIsRefused) {
    // JSON has no number for NaN, so it is given here as a quoted word.
    for (const char* length : {"0", "-5", "\"NaN\""}) {
        SCOPED_TRACE(length);
        console.clear();
        DaySimulator standalone;
        // A value that differs from each of the refused ones, so it shows that the old length was
        // kept.
        standalone.dayLengthInSeconds = 120.0f;
        const auto errors = Engine::Fields::Overwrite(
            standalone, std::string(R"({"dayLengthInSeconds": )") + length + R"(, "daysPassed": 4})");
        // The refusal is reported on the console and not in the returned list, so loading counts
        // as a success.
        EXPECT_TRUE(errors.empty());
        EXPECT_EQ(standalone.dayLengthInSeconds, 120.0f);
        EXPECT_EQ(standalone.daysPassed, 4) << "the rest of the record still loads";
        EXPECT_TRUE(Logged("dayLengthInSeconds")) << "refused with an error";
    }
}

TEST_F(DaySimulatorTest, TheRecordKeepsItsFieldsInOrderAfterTheBase) {
    DaySimulator standalone;
    std::vector<std::string> keys;
    const Engine::Json record = Engine::Fields::ToJsonValue(standalone);
    for (const auto& [key, value] : record.items()) keys.push_back(key);
    // The keys are compared as written in the record, spelling included. Renaming or moving a
    // field changes this list, and a renamed one no longer matches the key in existing saves.
    EXPECT_EQ(keys, (std::vector<std::string>{"needSaving", "constSave", "saveManager", "doNotDestoryOnLoad",
                                              "currentTime", "timeModifer", "dayLengthInSeconds", "lengthOfNight",
                                              "dayStartHour", "dayEndHour", "timeBetweenObjectUpdates", "daysPassed",
                                              "timePastSinceUpdate", "canSkipDay"}));
}

// Saves asked for as the clock goes, by a neighbour on its node.
class SaveOnDestroy : public Engine::Component {
public:
    // Asks for a save while the node is being taken down, when the clock beside it may already
    // have reset its fields. Such a save must not replace the good one.
    void OnDestroyed() override {
        if (manager) manager->SaveGame();
    }
    SaveLoadManager* manager = nullptr;
};

TEST_F(DaySimulatorTest, TheGameIsSavedAtQuitAndPauseAndNeverWithTheFieldsResetOnDestroy) {
    MakeClock();
    clock->GetNode().AddComponentWith<SaveOnDestroy>([this](SaveOnDestroy& s) { s.manager = manager; });
    StepUntilLogged("start simulations", 1000);
    StepUntilLogged("end of day");
    StepUntilLogged("start simulations");
    // The new day already has its first frame, so 16 more make the 17 expected after the reload.
    tw.Step(16);
    tw.World().SendAppPause(true);
    Restart();
    MakeClock();
    EXPECT_EQ(clock->DaysPassed(), 1) << "saved on app pause";
    EXPECT_FLOAT_EQ(clock->CurrentTime(), 17 * kStep);

    clock->GetNode().AddComponentWith<SaveOnDestroy>([this](SaveOnDestroy& s) { s.manager = manager; });
    tw.Step(10);
    // Read before the quit, since the shutdown resets the clock's fields.
    const float quitAt = clock->CurrentTime();
    tw.World().SendAppQuit();
    tw.World().Shutdown();  // the clock resets itself, and its neighbour saves once more
    Restart();
    MakeClock();
    EXPECT_EQ(clock->DaysPassed(), 1);
    EXPECT_FLOAT_EQ(clock->CurrentTime(), quitAt);
}

// ---------------------------------------------------------------- analytics

TEST_F(DaySimulatorTest, SendsTheDaysEndAndSkipsAsDesignEvents) {
    // Set up before the clock, so it is there when the first event is sent.
    Testing::RecordingAnalytics events;
    ASSERT_TRUE(events.Ready());

    MakeClock();
    StepUntilLogged("end of day");
    StepUntilLogged("start simulations");
    tw.Step(15);  // with the start's own step, a quarter of the day
    clock->SkipToEndOfDay();
    // The skip is sent with the time at which it happened, 0.25, whereas listeners of
    // onRestOfDaySkip are given the 0.75 left out. The completed day is sent with the count from
    // before it goes up, so the first is 0.
    EXPECT_EQ(events.Designs(), (std::vector<std::string>{"DAY_SIMULATION:DAY_COMPLETE=0",
                                                          "DAY_SIMULATION:SKIP_DAY=0.25"}));
}

}  // namespace
