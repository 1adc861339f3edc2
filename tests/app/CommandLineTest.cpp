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
        Refusal{"TooManyDays", {"--days", "99999999999"}, "--days needs a whole number above 0, got '99999999999'"},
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
