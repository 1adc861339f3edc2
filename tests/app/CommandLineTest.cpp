#include "app/CommandLine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Vornel::CommandLine;

struct Refusal {
    const char* label;
    std::vector<std::string> args;
    std::string message;
};

class RefusedCommandLine : public ::testing::TestWithParam<Refusal> {};

TEST_P(RefusedCommandLine, SaysWhyInOneLine) {
    CommandLine cl;
    std::string error;
    EXPECT_FALSE(CommandLine::Parse(GetParam().args, cl, error));
    EXPECT_EQ(error, GetParam().message);
}

INSTANTIATE_TEST_SUITE_P(
    Table, RefusedCommandLine,
    ::testing::Values(
        Refusal{"FramesWithDays", {"--headless", "--frames", "10", "--days", "1"},
                "--frames and --days cannot go together: a --days run ends when its days are played"},
        Refusal{"DaysWithFrames", {"--days", "2", "--frames", "10"},
                "--frames and --days cannot go together: a --days run ends when its days are played"},
        Refusal{"NegativeFrames", {"--frames", "-5"}, "--frames needs a whole number above 0, got '-5'"},
        Refusal{"NoFrames", {"--frames", "0"}, "--frames needs a whole number above 0, got '0'"},
        Refusal{"FractionOfFrames", {"--frames", "2.5"}, "--frames needs a whole number above 0, got '2.5'"},
        Refusal{"WordForFrames", {"--frames", "ten"}, "--frames needs a whole number above 0, got 'ten'"},
        Refusal{"NegativeDays", {"--days", "-1"}, "--days needs a whole number above 0, got '-1'"},
        // Too large is not the same fault as not a number: the player must know which way to go.
        Refusal{"TooManyDays", {"--days", "99999999999"}, "--days 99999999999 is too large (at most 2147483647)"},
        Refusal{"DaysPastAnyNumber", {"--days", "99999999999999999999"},
                "--days 99999999999999999999 is too large (at most 2147483647)"},
        Refusal{"FarBelowZeroDays", {"--days", "-99999999999999999999"},
                "--days needs a whole number above 0, got '-99999999999999999999'"},
        Refusal{"TooManyFrames", {"--frames", "99999999999999999999"},
                "--frames 99999999999999999999 is too large (at most 9223372036854775807)"},
        Refusal{"SeedTooLarge", {"--seed", "4294967296"}, "--seed 4294967296 is too large (at most 4294967295)"},
        Refusal{"NegativeSeed", {"--seed", "-1"}, "--seed needs a whole number (0 or more), got '-1'"},
        Refusal{"WordForSeed", {"--seed", "lucky"}, "--seed needs a whole number (0 or more), got 'lucky'"},
        Refusal{"NoSeed", {"--seed"}, "--seed needs a value"},
        Refusal{"SpeedPastAnyDouble", {"--speed", "1e400"}, "--speed 1e400 is too large"},
        Refusal{"SpeedPastAnyFloat", {"--speed", "1e39"}, "--speed 1e39 is too large"},
        Refusal{"SpeedBelowAnyDouble", {"--speed", "1e-400"}, "--speed needs a number above 0, got '1e-400'"},
        Refusal{"EmptyDataDir", {"--data-dir", ""}, "--data-dir needs a folder name"},
        Refusal{"EmptyScreenshot", {"--screenshot", ""}, "--screenshot needs a file name"},
        Refusal{"EmptyScript", {"--script", ""}, "--script needs a file name"},
        Refusal{"MissingValue", {"--days"}, "--days needs a value"},
        // A speed a float cannot tell from 0 would never end a day.
        Refusal{"SpeedTooSmall", {"--speed", "1e-50"}, "--speed needs a number above 0, got '1e-50'"},
        Refusal{"ZeroSpeed", {"--speed", "0"}, "--speed needs a number above 0, got '0'"},
        Refusal{"EndlessSpeed", {"--speed", "inf"}, "--speed needs a number above 0, got 'inf'"},
        Refusal{"HeadlessWithoutAnEnd", {"--headless"}, "--headless needs --frames N or --days N"},
        Refusal{"Unknown", {"--fast"}, "unknown option '--fast'"}),
    [](const auto& info) { return std::string(info.param.label); });

TEST(CommandLineTest, ReadsAWholeScriptedRun) {
    CommandLine cl;
    std::string error;
    ASSERT_TRUE(CommandLine::Parse({"--headless", "--days", "3", "--speed", "2.5", "--data-dir", "/tmp/lab",
                                    "--screenshot", "end.png", "--script", "taps.txt"},
                                   cl, error))
        << error;
    EXPECT_TRUE(cl.headless);
    EXPECT_EQ(cl.days, 3);
    EXPECT_EQ(cl.frames, -1);
    EXPECT_DOUBLE_EQ(cl.speed, 2.5);
    EXPECT_EQ(cl.dataDir, "/tmp/lab");
    EXPECT_EQ(cl.screenshot, "end.png");
    EXPECT_EQ(cl.script, "taps.txt");
    EXPECT_FALSE(cl.seed.has_value()) << "unseeded unless asked";
    EXPECT_FALSE(cl.verbose);
    EXPECT_FALSE(cl.skipTutorial) << "the tutorial plays unless asked";

    // The ends of each range are taken.
    CommandLine edges;
    ASSERT_TRUE(CommandLine::Parse({"--headless", "--days", "2147483647", "--seed", "4294967295", "--verbose", "--skip-tutorial"}, edges,
                                   error))
        << error;
    EXPECT_EQ(edges.days, 2147483647);
    EXPECT_EQ(edges.seed, 4294967295u);
    EXPECT_TRUE(edges.verbose);
    EXPECT_TRUE(edges.skipTutorial);
    CommandLine lowEdges;
    ASSERT_TRUE(CommandLine::Parse({"--frames", "+9223372036854775807", "--seed", "0"}, lowEdges, error)) << error;
    EXPECT_EQ(lowEdges.frames, 9223372036854775807L);
    EXPECT_EQ(lowEdges.seed, 0u);

    CommandLine window;
    ASSERT_TRUE(CommandLine::Parse({}, window, error));
    EXPECT_FALSE(window.headless);
    EXPECT_TRUE(window.dataDir.empty());

    // Help wins over anything else it comes with.
    CommandLine help;
    ASSERT_TRUE(CommandLine::Parse({"--headless", "--help"}, help, error));
    EXPECT_TRUE(help.help);
}

}  // namespace
