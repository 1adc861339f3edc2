/*
 * Checks what one log call leaves in two places, the run's log file and the console. The fixture
 * points the data path at a fresh temporary folder, freezes the wall clock and collects console
 * output through a sink, so names, stamps and lines can be compared exactly. The logger keeps its
 * run start, thresholds, console mode and problem counts in static state. Each test therefore
 * depends on the run being reset after the path and clock are set, and on everything being put
 * back afterwards.
 */
#include "foundation/log/ConsoleLog.h"

#include <gtest/gtest.h>

#include <chrono>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Console.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/render/CountedAllocations.h"
#include "support/LocalTimePoint.h"

namespace {

namespace fs = std::filesystem;
using Testing::LocalTimePoint;
using Engine::Application;
using Engine::ConsoleEntry;
using Qev::ConsoleLog;
using Qev::LogMessageType;
using Qev::VerboseLevel;

// 9 May 2026, 14:03:07.045 local time.
const auto kRunStart = LocalTimePoint(2026, 5, 9, 14, 3, 7, 45);
// Numbers are not padded with zeros: month 5 and 45 ms appear as they are, unlike in the time
// written after a message.
constexpr const char* kStamp = "[2026.5.9 :: 14.3.7:45] ";
// Built from the run start, day first, and also unpadded.
constexpr const char* kLogName = "Vornel_Qev Studio__9-5-2026__14-3-7.log";

class ConsoleLogTest : public ::testing::Test {
protected:
    // The folder and the clock are set before the run start is reset, so that the new run takes
    // its file name and stamp from them.
    void SetUp() override {
        savedDataPath = Application::PersistentDataPath();
        char pattern[] = "/tmp/consolelog-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dataFolder = pattern;
        Application::SetPersistentDataPath(dataFolder);
        SetClock(kRunStart);
        ConsoleLog::ResetRunStartForTesting();
        // The sink captures this fixture, so it must be removed before the fixture is destroyed.
        Engine::Console::SetSink([this](ConsoleEntry kind, const std::string& text) {
            console.emplace_back(kind, text);
        });
    }

    // Undoes each static setting the tests change, since the next test in the same process would
    // inherit it. The run start is reset again after the clock and data path are restored, so no
    // later log call keeps this test's run.
    void TearDown() override {
        Engine::Console::SetSink(nullptr);
        Engine::Report::SetHandler(nullptr);
        Application::SetWallClock(nullptr);
        Application::SetPersistentDataPath(savedDataPath);
        Engine::Time::Reset();
        ConsoleLog::ResetRunStartForTesting();
        ConsoleLog::BuildVerboseLevel = VerboseLevel::DEBUG;
        ConsoleLog::EditorVerboseLevel = VerboseLevel::DEBUG;
        ConsoleLog::ConsoleMode = ConsoleLog::ConsoleShows::Everything;
        std::error_code ignored;
        // The error_code overload keeps a failed clean-up from throwing out of TearDown.
        fs::remove_all(dataFolder, ignored);
    }

    // Copies the time into the clock, which then stands still until the next call. Elapsed engine
    // time is separate and does not move with it.
    void SetClock(std::chrono::system_clock::time_point now) {
        Application::SetWallClock([now] { return now; });
    }

    // A missing Logs folder gives an empty list, because the error_code makes the iterator start
    // at its end instead of throwing.
    std::vector<std::string> LogFiles() const {
        std::vector<std::string> names;
        std::error_code ignored;
        for (const auto& entry : fs::directory_iterator(dataFolder + "/Logs", ignored)) {
            names.push_back(entry.path().filename().string());
        }
        return names;
    }

    // Reads only the file named after kRunStart. If it does not exist the stream fails on the
    // first read and the result is empty, so "no file" and "empty file" look the same to a test.
    std::vector<std::string> FileLines() const {
        std::ifstream file(dataFolder + "/Logs/" + kLogName);
        std::vector<std::string> lines;
        for (std::string line; std::getline(file, line);) lines.push_back(line);
        return lines;
    }

    std::string savedDataPath{};
    std::string dataFolder{};
    std::vector<std::pair<ConsoleEntry, std::string>> console{};
};

TEST_F(ConsoleLogTest, FileIsNamedAndStampedFromTheRunStart) {
    // The run started 2.5 s before the clock now reads.
    SetClock(kRunStart + std::chrono::milliseconds(2500));
    // The run start is the clock minus the elapsed time: 14:03:09.545 less 2.5 s gives
    // 14:03:07.045, which is kStamp. The message's own time at the end of the line stays 09.545.
    Engine::Time::BeginFrame(2.5);

    ConsoleLog::Print("hello");

    EXPECT_EQ(ConsoleLog::LogFolerName, dataFolder + "/Logs/");
    EXPECT_EQ(ConsoleLog::LogName, kLogName);
    const std::vector<std::string> expected = {std::string(kStamp) + "General log: hello   --   2026/05/09 14:03:09.545"};
    EXPECT_EQ(FileLines(), expected);
    ASSERT_EQ(console.size(), 1u);
    EXPECT_EQ(console[0], std::make_pair(ConsoleEntry::Log, std::string("<color=black>General log: </color>hello")));
}

TEST_F(ConsoleLogTest, TimestampFlagMovesTheTimeFromFileToConsole) {
    // The last two arguments are the stack trace flag and the time stamp flag. With the second one
    // set, the time follows the text on the console and is left out of the file line.
    ConsoleLog::PrintWarning("stamped", &LogMessageType::GENERAL, false, true);
    ConsoleLog::PrintWarning("plain", &LogMessageType::GENERAL, false, false);

    const std::vector<std::string> expected = {std::string(kStamp) + "General log: stamped",
                                               std::string(kStamp) + "General log: plain   --   2026/05/09 14:03:07.045"};
    EXPECT_EQ(FileLines(), expected);
    ASSERT_EQ(console.size(), 2u);
    EXPECT_EQ(console[0].first, ConsoleEntry::Warning);
    EXPECT_EQ(console[0].second, "<color=black>General log: </color>stamped - 2026/05/09 14:03:07.045");
    EXPECT_EQ(console[1].second, "<color=black>General log: </color>plain");
}

struct ThresholdCase {
    const char* name;
    VerboseLevel build;
    VerboseLevel editor;
    VerboseLevel message;
    bool toFile;
    bool toConsole;
};

// GoogleTest finds this by argument-dependent lookup and prints the case name in place of the raw
// bytes of the struct.
void PrintTo(const ThresholdCase& c, std::ostream* out) { *out << c.name; }

class ConsoleLogThresholds : public ConsoleLogTest, public ::testing::WithParamInterface<ThresholdCase> {};

// The build level decides about the file and the editor level about the console. At a build level
// of OFF the console stays silent too, even with the editor at ALL.
TEST_P(ConsoleLogThresholds, AdmitOnlyLevelsAtOrBelowThem) {
    const ThresholdCase& c = GetParam();
    ConsoleLog::BuildVerboseLevel = c.build;
    ConsoleLog::EditorVerboseLevel = c.editor;

    ConsoleLog::Print("m", c.message);

    EXPECT_EQ(FileLines().size(), c.toFile ? 1u : 0u);
    EXPECT_EQ(console.size(), c.toConsole ? 1u : 0u);
}

// InfoToConsoleOnly shows the two thresholds at work: INFO is more detailed than WARN, so the file
// refuses it, but it lies within DEBUG, so the console takes it.
INSTANTIATE_TEST_SUITE_P(
    Levels, ConsoleLogThresholds,
    ::testing::Values(
        ThresholdCase{"OffMessage", VerboseLevel::ALL, VerboseLevel::ALL, VerboseLevel::OFF, false, false},
        ThresholdCase{"BuildOffBlocksFatal", VerboseLevel::OFF, VerboseLevel::ALL, VerboseLevel::FATAL, false, false},
        ThresholdCase{"TraceToFileOnly", VerboseLevel::ALL, VerboseLevel::DEBUG, VerboseLevel::TRACE, true, false},
        ThresholdCase{"DebugToBoth", VerboseLevel::ALL, VerboseLevel::DEBUG, VerboseLevel::DEBUG, true, true},
        ThresholdCase{"TraceToNeither", VerboseLevel::DEBUG, VerboseLevel::DEBUG, VerboseLevel::TRACE, false, false},
        ThresholdCase{"InfoToConsoleOnly", VerboseLevel::WARN, VerboseLevel::DEBUG, VerboseLevel::INFO, false, true}),
    [](const auto& info) { return std::string(info.param.name); });

struct StackCase {
    const char* name;
    const LogMessageType* type;
    // Passed as the stack trace flag. SERIOUS and WARNING get a trace without it.
    bool asked;
    bool expectTrace;
};

void PrintTo(const StackCase& c, std::ostream* out) { *out << c.name; }

class ConsoleLogStackTrace : public ConsoleLogTest, public ::testing::WithParamInterface<StackCase> {};

TEST_P(ConsoleLogStackTrace, GoesToTheFileForSeriousAndWarningOrWhenAsked) {
    const StackCase& c = GetParam();
    // The time stamp flag is set so that the first file line ends with the message and can be
    // compared whole.
    ConsoleLog::PrintError("boom", c.type, c.asked, true);

    const std::vector<std::string> lines = FileLines();
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines[0], kStamp + c.type->ErrorPrefix(false) + "boom");
    // A trace is written as further lines below the message, so more than one line means that
    // there is a trace.
    EXPECT_EQ(lines.size() > 1, c.expectTrace);
    ASSERT_EQ(console.size(), 1u);
    EXPECT_EQ(console[0].first, ConsoleEntry::Error);
    // The console text stays on one line even when the file gets a trace.
    EXPECT_EQ(console[0].second.find('\n'), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Types, ConsoleLogStackTrace,
                         ::testing::Values(StackCase{"Serious", &LogMessageType::SERIOUS, false, true},
                                           StackCase{"Warning", &LogMessageType::WARNING, false, true},
                                           StackCase{"General", &LogMessageType::GENERAL, false, false},
                                           StackCase{"AskedFor", &LogMessageType::IO, true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ConsoleLogTest, PrefixesKeepTheirOwnCapitals) {
    // The colour tag is left open here. The console text closes it after the prefix.
    EXPECT_EQ(LogMessageType::WARNING.ErrorPrefix(), "<color=yellow>Warning Log: ");
    EXPECT_EQ(LogMessageType::SERIOUS.ErrorPrefix(false), "Serious log: ");
    EXPECT_EQ(LogMessageType::IO.GetPrefix(), "IO Log");
}

TEST_F(ConsoleLogTest, MessagesOfAnyPrintableKind) {
    ConsoleLog::Print(42);
    ConsoleLog::Print(std::string("text"));
    ConsoleLog::Print(nullptr);
    // A null C string must print as empty text, like nullptr, and not be read.
    ConsoleLog::Print(static_cast<const char*>(nullptr), VerboseLevel::INFO);

    ASSERT_EQ(console.size(), 4u);
    EXPECT_EQ(console[0].second, "<color=black>General log: </color>42");
    EXPECT_EQ(console[1].second, "<color=black>General log: </color>text");
    EXPECT_EQ(console[2].second, "<color=black>General log: </color>");
    EXPECT_EQ(console[3].second, "<color=black>General log: </color>");
}

TEST_F(ConsoleLogTest, ClockChangeMidRunKeepsOneFileAndANewRunGetsItsOwn) {
    ConsoleLog::Print("before");
    // Thirty hours on is 20:03 the next day, which would give another file name if the name were
    // worked out for each line.
    SetClock(kRunStart + std::chrono::hours(30));
    ConsoleLog::Print("after");

    ASSERT_EQ(LogFiles(), std::vector<std::string>{kLogName});
    const std::vector<std::string> lines = FileLines();
    ASSERT_EQ(lines.size(), 2u);
    // Compares only the start of the line, since its end carries the moved clock's time. The stamp
    // in front is still that of the run start.
    EXPECT_EQ(lines[1].rfind(std::string(kStamp) + "General log: after", 0), 0u);

    ConsoleLog::ResetRunStartForTesting();
    // The reset makes the logger take a new run start from the moved clock, so this line opens a
    // second file and the first keeps its two lines.
    ConsoleLog::Print("next run");
    EXPECT_EQ(LogFiles().size(), 2u);
    EXPECT_EQ(FileLines().size(), 2u);
}

// The lab logs all day; once the first line has sized the buffers, a line allocates nothing on its
// way to the file or to standard error, which is the game's console.
TEST_F(ConsoleLogTest, AWarmLineAllocatesNothing) {
    // With no sink the lines go to standard error. The fixture's sink would allocate by storing
    // each line.
    Engine::Console::SetSink(nullptr);
    const Engine::Object dish("MainCultureDish");
    const std::string progress = "Stem cells counted towards their first thousand";
    auto printAll = [&] {
        ConsoleLog::Print(progress);
        // The object passed last adds its name in brackets on the console, but not in the file.
        ConsoleLog::Print(std::string_view("ACTION INVOKED: GA_FEED_CELL"), &LogMessageType::NETWORKING,
                          Qev::OutputType::Log, false, false, &dish);
        ConsoleLog::PrintWarning(progress, &LogMessageType::GENERAL, false, true);
    };
    testing::internal::CaptureStderr();
    // The first round may allocate while the buffers grow. It is left out of the count but still
    // written, so it shows up in the file and in the captured text.
    printAll();
    std::size_t made = 0;
    {
        RenderTesting::CountedAllocations count;
        for (int i = 0; i < 3; ++i) printAll();
        // Read inside the scope, so that the count covers the three warm rounds and not the checks
        // that follow.
        made = count.Made();
    }
    const std::string shown = testing::internal::GetCapturedStderr();
    EXPECT_EQ(made, 0u);

    const std::vector<std::string> file = FileLines();
    // Four rounds of three lines. Entries 9 to 11 are the last round, written while allocations
    // were counted.
    ASSERT_EQ(file.size(), 12u);
    EXPECT_EQ(file[9], std::string(kStamp) + "General log: " + progress + "   --   2026/05/09 14:03:07.045");
    EXPECT_EQ(file[10],
              std::string(kStamp) + "Networking log: ACTION INVOKED: GA_FEED_CELL   --   2026/05/09 14:03:07.045");
    EXPECT_EQ(file[11], std::string(kStamp) + "General log: " + progress);
    // Standard error gets no colour tags, and warnings carry a plain "warning: " in front.
    std::string round = "General log: " + progress + "\n" +
                        "Networking log: ACTION INVOKED: GA_FEED_CELL (MainCultureDish)\n" +
                        "warning: General log: " + progress + " - 2026/05/09 14:03:07.045\n";
    EXPECT_EQ(shown, round + round + round + round);
}

TEST_F(ConsoleLogTest, UnwritableFolderFallsBackToTheConsole) {
    // A file where the folder should be: no permission trick, so it holds when run as root too.
    const std::string blocker = dataFolder + "/blocker";
    std::ofstream(blocker) << "x";
    Application::SetPersistentDataPath(blocker);
    // Turns off normal console output, so what arrives can only be the fallback for lines the file
    // could not take.
    ConsoleLog::EditorVerboseLevel = VerboseLevel::OFF;

    EXPECT_NO_THROW(ConsoleLog::PrintError("first"));
    EXPECT_NO_THROW(ConsoleLog::PrintError("second"));

    // One note, then each lost line.
    ASSERT_EQ(console.size(), 3u);
    EXPECT_EQ(console[0].first, ConsoleEntry::Warning);
    EXPECT_NE(console[0].second.find("Log file unavailable"), std::string::npos);
    EXPECT_EQ(console[1].second.rfind(std::string(kStamp) + "General log: first", 0), 0u);
    EXPECT_EQ(console[2].second.rfind(std::string(kStamp) + "General log: second", 0), 0u);
}

TEST_F(ConsoleLogTest, AQuietConsoleShowsEachProblemOnceAndCountsTheRest) {
    ConsoleLog::ConsoleMode = ConsoleLog::ConsoleShows::ProblemsOnce;
    ConsoleLog::Print("progress");
    for (int i = 0; i < 3; ++i) {
        // The three warnings carry different times, yet they must count as one problem, so the
        // time is not part of what is compared.
        SetClock(kRunStart + std::chrono::seconds(i));
        ConsoleLog::PrintWarning("odd dish", &LogMessageType::WARNING, false, true);
    }
    ConsoleLog::PrintError("odd dish", &LogMessageType::WARNING);
    ConsoleLog::PrintError("bad file", &LogMessageType::IO);

    // The file keeps every line; the console only the first of each, time stamp and all.
    EXPECT_GE(FileLines().size(), 6u);
    ASSERT_EQ(console.size(), 3u);
    EXPECT_EQ(console[0], std::make_pair(ConsoleEntry::Warning,
                                         std::string("<color=yellow>Warning Log: </color>odd dish - 2026/05/09 14:03:07.045")));
    EXPECT_EQ(console[1].first, ConsoleEntry::Error) << "an error is not the warning it reads like";
    EXPECT_EQ(console[2].second, "<color=orange>IO Log: </color>bad file");

    // Past the most it shows, one note, then only counts.
    for (int i = 0; i < ConsoleLog::kMostProblemsShown + 4; ++i) ConsoleLog::PrintError("error " + std::to_string(i));
    const std::size_t shown = console.size();
    EXPECT_EQ(shown, static_cast<std::size_t>(ConsoleLog::kMostProblemsShown) + 1);
    EXPECT_NE(console.back().second.find("more warnings and errors follow"), std::string::npos);

    console.clear();
    // The summary names problems that occurred more than once, then the number never shown.
    // Problems seen once are not repeated.
    ConsoleLog::SummariseConsole();
    ASSERT_EQ(console.size(), 2u);
    EXPECT_EQ(console[0], std::make_pair(ConsoleEntry::Warning,
                                         std::string("<color=yellow>Warning Log: </color>odd dish (3 times in all)")));
    EXPECT_EQ(console[1].second, "7 more warnings and errors were not shown here; the log file has them: " + dataFolder +
                                     "/Logs/" + kLogName);

    // A new run starts with a clean slate.
    ConsoleLog::ResetRunStartForTesting();
    console.clear();
    ConsoleLog::PrintError("bad file", &LogMessageType::IO);
    ConsoleLog::SummariseConsole();
    // Only the error itself: the reset forgot that it was shown before, and a single occurrence
    // adds nothing to the summary.
    EXPECT_EQ(console.size(), 1u);
}

TEST_F(ConsoleLogTest, AQuietConsoleKeepsAnUnwritableLogFileToItself) {
    const std::string blocker = dataFolder + "/blocker";
    std::ofstream(blocker) << "x";
    Application::SetPersistentDataPath(blocker);
    ConsoleLog::ConsoleMode = ConsoleLog::ConsoleShows::ProblemsOnce;

    // Each round loses two lines to the blocked file. In this mode they are not sent to the
    // console as a fallback, or the error would be buried under them.
    for (int i = 0; i < 50; ++i) {
        ConsoleLog::Print("progress");
        ConsoleLog::PrintError("could not save", &LogMessageType::SERIOUS);
    }

    // The note and the error, without the lost lines or their stack traces.
    ASSERT_EQ(console.size(), 2u);
    EXPECT_NE(console[0].second.find("Log file unavailable"), std::string::npos);
    EXPECT_NE(console[0].second.find("only its warnings and errors reach the console"), std::string::npos);
    EXPECT_EQ(console[1].second, "<color=red>Serious log: </color>could not save");
    console.clear();
    ConsoleLog::SummariseConsole();
    ASSERT_EQ(console.size(), 1u);
    EXPECT_EQ(console[0].second, "<color=red>Serious log: </color>could not save (50 times in all)");
}

TEST_F(ConsoleLogTest, EngineReportsReachTheLog) {
    ConsoleLog::InstallAsEngineReporter();
    // Opens the file to the most detailed messages, so that the threshold does not decide which
    // reports arrive.
    ConsoleLog::BuildVerboseLevel = VerboseLevel::ALL;

    Engine::Report::Send(Engine::Severity::Info, "loaded");
    Engine::Report::Send(Engine::Severity::Warning, "odd asset");
    Engine::Report::Send(Engine::Severity::Error, "bad asset");

    ASSERT_EQ(console.size(), 3u);
    // Info maps to the general type, a warning to the warning type and an error to the serious
    // type, each with the matching console kind.
    EXPECT_EQ(console[0], std::make_pair(ConsoleEntry::Log, std::string("<color=black>General log: </color>loaded")));
    EXPECT_EQ(console[1],
              std::make_pair(ConsoleEntry::Warning, std::string("<color=yellow>Warning Log: </color>odd asset")));
    EXPECT_EQ(console[2], std::make_pair(ConsoleEntry::Error, std::string("<color=red>Serious log: </color>bad asset")));
    const std::vector<std::string> lines = FileLines();
    ASSERT_FALSE(lines.empty());
    // Only the first line has a fixed place, because the warning and the error bring stack traces
    // with them.
    EXPECT_EQ(lines[0].rfind(std::string(kStamp) + "General log: loaded", 0), 0u);
}

}  // namespace
