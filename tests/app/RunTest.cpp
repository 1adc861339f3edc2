// The built game run as a player's shell runs it: exit codes and what it says on the way out.
#include <gtest/gtest.h>

#include <algorithm>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "foundation/saveload/SaveToDisk.h"

namespace {

namespace fs = std::filesystem;

struct Ran {
    int exitCode = -1;
    std::string out{};
    std::vector<std::string> errLines{};

    // Lines of its standard error that hold the part.
    int Count(const std::string& part) const {
        int n = 0;
        for (const auto& line : errLines) n += line.find(part) != std::string::npos;
        return n;
    }
    std::string Err() const {
        std::string text;
        for (const auto& line : errLines) text += line + "\n";
        return text;
    }
};

std::string Quoted(const std::string& arg) {
    std::string q = "'";
    for (char c : arg) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return q + "'";
}

std::string ReadText(const fs::path& path) {
    std::ifstream in(path);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Every save file under the folder, deciphered, by its path in the folder; the times a save is
// stamped with are masked, as no two runs share them.
std::map<std::string, std::string> SavesOf(const fs::path& folder) {
    static const std::regex kTime("\"binaryDateTime\":-?[0-9]+");
    std::map<std::string, std::string> saves;
    for (const auto& entry : fs::recursive_directory_iterator(folder / "saveData")) {
        if (!entry.is_regular_file()) continue;
        std::string why;
        const auto json = Qev::SaveLoad::SaveToDisk::JsonTextOf(ReadText(entry.path()), true, why);
        const std::string name = fs::relative(entry.path(), folder).string();
        saves[name] = json ? std::regex_replace(*json, kTime, "\"binaryDateTime\":0") : "unreadable: " + why;
    }
    return saves;
}

class RunTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "vornel-run-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        root = pattern;
        data = root / "data";
    }
    void TearDown() override {
        std::error_code ignored;
        fs::remove_all(root, ignored);
    }

    // `environment` is put before the program as `env` takes it ("-u NAME", "NAME=value").
    Ran Run(const std::vector<std::string>& args, const std::string& environment = {}) const {
        std::string command = "env " + environment + " timeout 240 " + Quoted(VORNEL_APP);
        for (const auto& arg : args) command += " " + Quoted(arg);
        // What a day run does at its day ends is tested here, not how long a day is: ten times as
        // fast, which keeps these runs short under the sanitizers.
        const bool days = std::find(args.begin(), args.end(), "--days") != args.end();
        const bool paced = std::find(args.begin(), args.end(), "--speed") != args.end();
        if (days && !paced) command += " --speed 10";
        command += " >" + Quoted((root / "out").string()) + " 2>" + Quoted((root / "err").string()) + " </dev/null";
        const int status = std::system(command.c_str());
        Ran ran;
        ran.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        ran.out = ReadText(root / "out");
        std::istringstream err(ReadText(root / "err"));
        for (std::string line; std::getline(err, line);) ran.errLines.push_back(line);
        return ran;
    }

    static inline const std::string kNoDisplay = "-u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER";

    fs::path root{};
    fs::path data{};
};

TEST_F(RunTest, WithoutADisplayItSaysSoOnceAndStopsAtOnce) {
    const Ran ran = Run({"--data-dir", data.string()}, kNoDisplay);
    EXPECT_EQ(ran.exitCode, 1);
    ASSERT_EQ(ran.errLines.size(), 1u) << ran.Err();
    EXPECT_NE(ran.errLines[0].find("cannot open the window"), std::string::npos) << ran.errLines[0];
    EXPECT_NE(ran.errLines[0].find("--headless"), std::string::npos) << ran.errLines[0];
    EXPECT_FALSE(fs::exists(data)) << "it never ran";
}

TEST_F(RunTest, AVideoDriverThatDrawsNowhereIsNoWindow) {
    // What SDL falls back to when it finds no display.
    const Ran ran = Run({"--frames", "600", "--data-dir", data.string()}, kNoDisplay + " SDL_VIDEODRIVER=offscreen");
    EXPECT_EQ(ran.exitCode, 1);
    EXPECT_EQ(ran.Count("--headless"), 1) << ran.Err();
    EXPECT_EQ(ran.Count("cannot open the window: no display was found"), 1) << ran.Err();
}

TEST_F(RunTest, AHeadlessDayRunThatLostNothingEndsQuietly) {
    const Ran ran = Run({"--headless", "--days", "1", "--data-dir", data.string()});
    EXPECT_EQ(ran.exitCode, 0) << ran.Err();
    EXPECT_NE(ran.out.find("day 1 ended"), std::string::npos) << ran.out;
    EXPECT_EQ(ran.Count("vornel:"), 0) << ran.Err();
}

TEST_F(RunTest, ANewLabPlaysItsTutorialUnlessItIsSkipped) {
    const Ran played = Run({"--headless", "--days", "1", "--data-dir", (data / "played").string()});
    EXPECT_NE(played.out.find("  tutorial: step "), std::string::npos) << played.out;
    const Ran skipped = Run({"--headless", "--days", "1", "--skip-tutorial", "--data-dir", (data / "skipped").string()});
    EXPECT_EQ(skipped.exitCode, 0) << skipped.Err();
    EXPECT_NE(skipped.out.find("  tutorial: complete"), std::string::npos) << skipped.out;
}

TEST_F(RunTest, ADayRunThatCouldNotSaveSaysSoOnceAndFails) {
    // A file where the save folder should be: no permission trick, so it holds when run as root.
    fs::create_directories(data);
    std::ofstream(data / "saveData") << "in the way";
    const Ran ran = Run({"--headless", "--days", "2", "--data-dir", data.string()});
    EXPECT_EQ(ran.exitCode, 1);
    EXPECT_NE(ran.out.find("day 2 ended"), std::string::npos) << "the game still played";
    EXPECT_EQ(ran.Count("vornel:"), 1) << ran.Err();
    EXPECT_EQ(ran.Count("vornel: the game could not be saved"), 1) << ran.Err();
}

TEST_F(RunTest, EachLossIsNamedOnceInDaysAndFramesRuns) {
    fs::create_directories(data);
    std::ofstream(data / "Logs") << "in the way";
    std::ofstream(data / "saveData") << "in the way";
    const Ran ran = Run({"--headless", "--days", "1", "--data-dir", data.string()});
    EXPECT_EQ(ran.exitCode, 1);
    EXPECT_EQ(ran.Count("vornel:"), 2) << ran.Err();
    EXPECT_EQ(ran.Count("vornel: the log file could not be written: " + (data / "Logs").string()), 1) << ran.Err();
    EXPECT_EQ(ran.Count("vornel: the game could not be saved"), 1) << ran.Err();

    fs::remove(data / "saveData");
    const Ran frames = Run({"--headless", "--frames", "120", "--data-dir", data.string()});
    EXPECT_EQ(frames.exitCode, 1);
    EXPECT_EQ(frames.Count("vornel:"), 1) << frames.Err();
    EXPECT_EQ(frames.Count("vornel: the log file could not be written"), 1) << frames.Err();
}

TEST_F(RunTest, AnUnwritableDataFolderGivesAHandfulOfConsoleLinesAndVerboseGivesTheWholeLog) {
    // Nothing of the folder can be written: every save and every log line fails.
    fs::create_directories(data);
    for (const char* blocked : {"Logs", "saveData", "settings.json", "Analytics"}) std::ofstream(data / blocked) << "x";
    const Ran ran = Run({"--headless", "--days", "1", "--data-dir", data.string()});
    EXPECT_EQ(ran.exitCode, 1);
    EXPECT_NE(ran.out.find("day 1 ended"), std::string::npos) << "the game still played";
    EXPECT_LE(ran.errLines.size(), 25u) << ran.Err();
    for (const std::string& line : ran.errLines) {
        // Stack frames and the log file's stamped lines stay out of the console.
        EXPECT_EQ(line.find(VORNEL_APP), std::string::npos) << line;
        EXPECT_NE(line.rfind("[", 0), 0u) << line;
        EXPECT_EQ(line.find("General log:"), std::string::npos) << line;
    }
    EXPECT_EQ(ran.Count("Unable to save VAR_CURRENT_SAVE_SLOT"), 2) << "once when it came, once counted at the end\n"
                                                                     << ran.Err();
    EXPECT_EQ(ran.Count("vornel: the game could not be saved"), 1) << ran.Err();

    const Ran verbose = Run({"--headless", "--days", "1", "--verbose", "--data-dir", data.string()});
    EXPECT_EQ(verbose.exitCode, 1);
    EXPECT_GT(verbose.Count("General log:"), 10) << "progress is shown too";
    EXPECT_GT(verbose.Count("Unable to save VAR_CURRENT_SAVE_SLOT"), 2) << "every time it happens";
}

TEST_F(RunTest, OneSeedPlaysTheSameRunTwiceAndAnotherSeedADifferentOne) {
    const auto play = [&](const char* seed, const fs::path& folder) {
        const Ran ran = Run({"--headless", "--days", "2", "--seed", seed, "--data-dir", folder.string()});
        EXPECT_EQ(ran.exitCode, 0) << ran.Err();
        return std::make_pair(ran.out, SavesOf(folder));
    };
    const auto first = play("7", root / "first");
    const auto second = play("7", root / "second");
    const auto other = play("8", root / "other");

    ASSERT_GT(first.second.size(), 20u) << "a whole lab was saved";
    EXPECT_EQ(first.first, second.first);
    EXPECT_EQ(first.second, second.second);
    EXPECT_TRUE(first.first != other.first || first.second != other.second) << "the seed changed nothing:\n"
                                                                             << other.first;
}

TEST_F(RunTest, OptionsThatCannotGoTogetherAreRefusedBeforeAnythingRuns) {
    for (const auto& args : std::vector<std::vector<std::string>>{{"--headless", "--frames", "5", "--days", "1"},
                                                                  {"--headless", "--frames", "-5"},
                                                                  {"--headless", "--days", "1", "--data-dir", ""}}) {
        const Ran ran = Run(args);
        EXPECT_EQ(ran.exitCode, 2);
        ASSERT_FALSE(ran.errLines.empty());
        EXPECT_EQ(ran.errLines[0].rfind("vornel: ", 0), 0u) << ran.errLines[0];
        EXPECT_NE(ran.Err().find("Usage: vornel"), std::string::npos);
    }
}

}  // namespace
