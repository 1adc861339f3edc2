#include <gtest/gtest.h>

#include <algorithm>

#include <string>
#include <vector>

#include "engine/audio/AudioMixer.h"
#include "engine/core/Console.h"
#include "engine/core/World.h"
#include "lab/actions/GeneratedActionManager.h"
#include "engine/data/Assets.h"
#include "progression/dilemmas/DilemmaDataAssetBase.h"
#include "progression/dilemmas/DilemmaManager.h"
#include "lab/clock/DaySimulator.h"
#include "lab/variables/SharedVariablesManager.h"
#include "presentation/audio/QevAudioManager.h"
#include "shell/audio/BackingTrackManager.h"
#include "base/debug/DebugTools.h"
#include "shell/scenes/HeadlessDayRun.h"
#include "shell/scenes/SceneNames.h"
#include "support/LabOpening.h"
#include "support/TestWorld.h"

namespace {

using Vornel::DaySimulator;

constexpr int kDayFrames = 18000;  // 300 s at 60 fps

class LabSceneTest : public ::testing::Test {
protected:
    void SetUp() override { Engine::Console::SetSink([](Engine::ConsoleEntry, const std::string&) {}); }
    void TearDown() override { Engine::Console::SetSink({}); }

    // Steps until the clock has raised its end of day; the frames it took.
    int StepToEndOfDay() {
        bool ended = false;
        Engine::Subscription s = DaySimulator::instance->onEndOfDay.Add([&] { ended = true; });
        int frames = 0;
        while (!ended && frames < kDayFrames + 100) {
            tw.Step();
            ++frames;
        }
        return frames;
    }

    float MusicVolume() const {
        float volume = 1234.0f;
        Engine::AudioMixer::Default()->GetFloat("Volume", volume);
        return volume;
    }

    Testing::TestWorld tw{};
};

TEST_F(LabSceneTest, HoldsTheManagersAndRunsADayOfTicksAFewTimesASecond) {
    ASSERT_TRUE(tw.World().LoadScene(Vornel::SceneNames::kLab));
    ASSERT_TRUE(DaySimulator::Exist());
    EXPECT_TRUE(Vornel::SharedVariablesManager::Exist()) << "its core variables and effects are all set";
    EXPECT_TRUE(Vornel::GeneratedActionManager::Exist());
    EXPECT_TRUE(Vornel::GeneratedActionManager::instance->actions.ContainsKey("CLOSE_MENU"));
    EXPECT_TRUE(Vornel::BackingTrackManager::Exist());
    EXPECT_TRUE(Qev::QevAudioManager::Exist());
    EXPECT_TRUE(Vornel::DebugTools::Exist());

    DaySimulator& clock = *DaySimulator::instance;
    const float spacing = clock.timeBetweenObjectUpdates;
    const float frameFraction = 1.0f / static_cast<float>(kDayFrames);
    std::vector<float> deltas;
    Engine::Subscription ticks = clock.onUpdateTime.Add([&] {
        if (!clock.IsNightTime()) deltas.push_back(clock.DayDeltaTime());
    });

    tw.Step();  // the clock's start
    Testing::PassTheOpening();
    const int frames = StepToEndOfDay();
    // 300 s of play; float sums of the day fraction may stretch it by a few frames.
    EXPECT_NEAR(frames, kDayFrames, kDayFrames / 1000);

    // Between the start-of-day tick and the night tick, every tick gathered just over the spacing.
    ASSERT_GT(deltas.size(), 2u);
    double sum = 0.0;
    for (std::size_t i = 1; i < deltas.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_GT(deltas[i], spacing);
        EXPECT_LE(deltas[i], spacing + frameFraction * 1.01f);
        sum += deltas[i];
    }
    const double ticksPerSecond = static_cast<double>(deltas.size()) / 300.0;
    EXPECT_GE(ticksPerSecond, 3.0);
    EXPECT_LE(ticksPerSecond, 10.0);
    EXPECT_NEAR(sum + deltas.front(), 1.0, 2.0 * spacing) << "all but what the night tick reports";

    // The music goes down for the night and up for the next day.
    EXPECT_TRUE(clock.IsNightTime());
    tw.Step(90);
    EXPECT_EQ(MusicVolume(), -80.0f);
    tw.StepSeconds(clock.lengthOfNight);
    EXPECT_FALSE(clock.IsNightTime());
    EXPECT_EQ(clock.DaysPassed(), 1);
    tw.Step(90);
    EXPECT_EQ(MusicVolume(), 0.0f);
}

TEST_F(LabSceneTest, ADayRunReportsEachDaysEndAndTheNextRunGoesOnFromTheSave) {
    std::vector<std::string> lines;
    auto play = [&](int days) {
        Vornel::HeadlessDayRun run(days, [&](const std::string& line) { lines.push_back(line); });
        ASSERT_TRUE(run.Begin(tw.World()));
        // No random dilemma: its stories (and the main story its grant can start) would count too.
        Vornel::Dilemmas::DilemmaManager::instance->potentialDilemmas.clear();
        for (int frame = 0; !run.IsDone() && frame < days * (kDayFrames + 400); ++frame) tw.Step();
        EXPECT_TRUE(run.IsDone());
        tw.World().SendAppQuit();
    };

    play(1);
    tw.Restart();
    play(1);
    // Each day's line, then the lab's parts' own lines under it: one per unlocked dish (a new game has
    // its main dish alone), the staff, the career and the stories played that day.
    std::vector<std::vector<std::string>> days;
    for (const std::string& line : lines) {
        if (line.rfind("day ", 0) == 0) days.emplace_back();
        ASSERT_FALSE(days.empty()) << line;
        days.back().push_back(line);
    }
    ASSERT_EQ(days.size(), 2u);
    auto find = [](const std::vector<std::string>& day, const std::string& start) {
        for (const std::string& line : day)
            if (line.rfind(start, 0) == 0) return line;
        return std::string();
    };
    EXPECT_EQ(days[0][0].rfind("day 1 ended: grant ", 0), 0u) << days[0][0];
    // The tutorial's first evening ends the first day; a run that stops there goes on with that
    // evening, whose step keeps its own day count.
    EXPECT_EQ(find(days[0], "  tutorial: "), "  tutorial: step 7 TUT_EndOfFirstDay");
    EXPECT_NE(find(days[1], "  tutorial: "), "");
    for (const auto& day : days) {
        const std::string& line = day[0];
        EXPECT_NE(line.find(", reputation "), std::string::npos) << line;
        EXPECT_NE(line.find(", feed "), std::string::npos) << line;
        EXPECT_EQ(line.find("none"), std::string::npos) << "every value is found: " << line;
    }
    const std::string dish1 = find(days[0], "  dish MainCultureDish: ");
    const std::string dish2 = find(days[1], "  dish MainCultureDish: ");
    EXPECT_FALSE(dish1.empty());
    EXPECT_FALSE(dish2.empty());
    EXPECT_NE(find(days[0], "  career Undergraduate, main story "), "");
    // The new game's tutorial stories went on by themselves; each day tells how many played.
    auto played = [&](const std::vector<std::string>& day) {
        const std::string line = find(day, "  stories played ");
        return line.empty() ? -1 : std::stoi(line.substr(std::string("  stories played ").size()));
    };
    EXPECT_GE(played(days[0]), 1);
    EXPECT_GE(played(days[1]), 0);
    EXPECT_NE(find(days[0], "  achievements completed: "), "") << "a new lab says hello";
}

TEST_F(LabSceneTest, ADayRunAnswersADilemmaByItselfAndReportsTheAnswer) {
    std::vector<std::string> lines;
    Vornel::HeadlessDayRun run(1, [&](const std::string& line) { lines.push_back(line); });
    ASSERT_TRUE(run.Begin(tw.World()));
    auto& dilemmas = *Vornel::Dilemmas::DilemmaManager::instance;
    // A new lab's random dilemmas wait for the end of the tutorial, which takes two days: this lab
    // is past it.
    tw.Step(3);
    Testing::PassTheOpening();
    dilemmas.UnlockDilemmaSystem();
    auto* weekend = Engine::Assets::Load<Vornel::Dilemmas::DilemmaDataAssetBase>("StoryAndDilemmas/Dilemmas/D_UG_WeekendFeeding");
    dilemmas.potentialDilemmas = {weekend};
    dilemmas.savedPlayingDilemma = -1;
    dilemmas.timeOfNextDilema = Vornel::DaySimulator::instance->CurrentDayTime() + 0.05f;
    for (int frame = 0; !run.IsDone() && frame < kDayFrames + 2000; ++frame) tw.Step();
    ASSERT_TRUE(run.IsDone());
    const auto answer = std::find_if(lines.begin(), lines.end(),
                                     [](const std::string& l) { return l.rfind("  dilemma D_UG_WeekendFeeding: answer ", 0) == 0; });
    ASSERT_NE(answer, lines.end());
    const auto stories = std::find_if(lines.begin(), lines.end(), [](const std::string& l) { return l.rfind("  stories played ", 0) == 0; });
    ASSERT_NE(stories, lines.end());
    EXPECT_GE(std::stoi(stories->substr(std::string("  stories played ").size())), 2) << "the dilemma's opening and its follow-up";
}

// The report once read "reputation 0.080000006" where the game shows 0.08.
TEST_F(LabSceneTest, TheDayReportReadsItsNumbersAsTheGameShowsThem) {
    ASSERT_TRUE(tw.World().LoadScene(Vornel::SceneNames::kLab));
    tw.Step();
    Vornel::SharedVariablesManager& shared = *Vornel::SharedVariablesManager::instance;
    shared.Get("GRANT")->Value(1250.0f);
    shared.Get("LAB_REPUTATION")->Value(0.080000006f);
    shared.Get("FEED_COUNT")->Value(-0.0001f);
    const std::string line = Vornel::HeadlessDayRun::DayEndLine();
    EXPECT_NE(line.find("grant 1250, reputation 0.08, feed 0"), std::string::npos) << line;
    EXPECT_EQ(line.find("-0"), std::string::npos) << line;
}

}  // namespace
