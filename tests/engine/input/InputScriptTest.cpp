/*
 * Checks the text format for scripted input and how a script plays back. The parse tests give text
 * to InputScript::Parse and compare the exact error strings, or the commands it stores. Most
 * playback tests go through Play, which parses a script, installs a ScriptPlayer in a fresh
 * TestWorld and records what Input reports after each step, so entry i of its result is script
 * frame i. The screenshot tests install the player themselves, because they need its Failed flag.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/input/InputScript.h"
#include "engine/input/ScriptPlayer.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "support/TestWorld.h"

using Engine::Input;
using Engine::InputScript;
using Engine::TouchPhase;

namespace {

// One row of the error table. The text is a single script line, and the error leaves out the
// "file:line: " prefix that the test adds. The name becomes the test's suffix, so it must be
// unique in the table and hold just letters, digits or underscores.
struct BadLine {
    const char* name;
    std::string text;
    std::string error;
};
// GoogleTest finds this by argument-dependent lookup, so it must stay in the same namespace as
// BadLine. Without it a failure would dump the row's raw bytes instead of its name.
void PrintTo(const BadLine& c, std::ostream* out) { *out << c.name; }

class ScriptErrors : public ::testing::TestWithParam<BadLine> {};

TEST_P(ScriptErrors, NameTheFileAndLine) {
    InputScript script;
    std::vector<std::string> errors;
    EXPECT_FALSE(InputScript::Parse("# header\n\n" + GetParam().text + "\n", "play.txt", script, errors));
    // Stops here on a wrong count, since reading errors[0] from an empty vector would be
    // undefined.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0], "play.txt:3: " + GetParam().error);
}

// The rows pair each malformed line with its message. Some guard the order of checks: in
// TextLeftOpen the '#' lies inside an open quote, so it starts no comment and the missing quote is
// what gets reported. TapNotFinite is there because standard float parsing accepts "inf".
INSTANTIATE_TEST_SUITE_P(
    Lines, ScriptErrors,
    ::testing::Values(
        BadLine{"NoFrame", "tap 1 2", "expected a frame number (0 or more), got 'tap'"},
        BadLine{"NegativeFrame", "-1 tap 1 2", "expected a frame number (0 or more), got '-1'"},
        BadLine{"FrameOnly", "12", "a command must follow the frame number"},
        BadLine{"UnknownCommand", "3 swipe 1 2", "unknown command 'swipe' (tap, drag, key, screenshot, text)"},
        BadLine{"TapTooFew", "0 tap 10", "tap needs <x> <y>"},
        BadLine{"TapNotANumber", "0 tap 10 ten", "'ten' is not a number"},
        BadLine{"TapNotFinite", "0 tap 10 inf", "'inf' is not a number"},
        BadLine{"DragTooFew", "0 drag 1 2 3 4", "drag needs <x1> <y1> <x2> <y2> <frames>"},
        BadLine{"DragNoFrames", "0 drag 1 2 3 4 0", "drag needs a whole number of frames (1 or more), got '0'"},
        BadLine{"DragHalfFrames", "0 drag 1 2 3 4 2.5", "drag needs a whole number of frames (1 or more), got '2.5'"},
        BadLine{"KeyMissing", "0 key", "key needs one key name"},
        BadLine{"KeyUnknown", "0 key hyperspace", "no key is named 'hyperspace'"},
        BadLine{"ShotNotPng", "0 screenshot out.jpg", "screenshot file 'out.jpg' must end in .png"},
        BadLine{"ShotTwoWords", "0 screenshot my shot.png", "screenshot needs one file name ending in .png (no spaces)"},
        BadLine{"TextUnquoted", "0 text Ada", "text needs its characters in one pair of double quotes: text \"<characters>\""},
        BadLine{"TextTwoQuotes", "0 text \"Ada\" \"Byron\"",
                "text needs its characters in one pair of double quotes: text \"<characters>\""},
        BadLine{"TextMissing", "0 text", "text needs its characters in one pair of double quotes: text \"<characters>\""},
        BadLine{"TextEmpty", "0 text \"\"", "text needs at least one character between its quotes"},
        BadLine{"TextLeftOpen", "0 text \"Ada # no end", "a quote is left open (a closing '\"' is missing)"},
        BadLine{"TextUnknownEscape", "0 text \"A\\nB\"", "unknown escape '\\n' in quotes (only \\\" and \\\\)"},
        BadLine{"TextEndsInEscape", "0 text \"Ada\\", "a '\\' ends the line inside quotes"},
        BadLine{"TextRunsOn", "0 text \"Ada\"x", "a closing quote must be followed by a space"},
        BadLine{"TextNotUtf8", "0 text \"\xff\xfe\"", "text is not valid UTF-8"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(InputScriptTest, ReportsEveryBadLineAndKeepsNothing) {
    InputScript script;
    std::vector<std::string> errors;
    ASSERT_TRUE(InputScript::Parse("0 tap 1 2\n", "a", script, errors));
    EXPECT_FALSE(InputScript::Parse("0 tap 1 2\nx\n2 key a # fine\n3 jump\n", "b.txt", script, errors));
    EXPECT_EQ(errors, (std::vector<std::string>{"b.txt:2: expected a frame number (0 or more), got 'x'",
                                                "b.txt:4: unknown command 'jump' (tap, drag, key, screenshot, text)"}));
    // One command is left from the first parse. Keeping the good lines of the failed text would
    // give 2, and clearing the script would give 0.
    ASSERT_EQ(script.Commands().size(), 1u) << "a failed parse leaves the earlier script alone";
}

TEST(InputScriptTest, ReadsCommentsBlankLinesAndCommandsInFrameOrder) {
    InputScript script;
    std::vector<std::string> errors;
    // The key on frame 5 is written before the drag on frame 1, so the stored order shows sorting
    // by frame, while the line field still holds the source line. Leading spaces and a tab between
    // words are accepted too.
    ASSERT_TRUE(InputScript::Parse("  # a comment\n\n5 key Escape   # trailing\n1\tdrag 0 0 10 20 3\n", "s", script, errors));
    ASSERT_EQ(script.Commands().size(), 2u);
    EXPECT_EQ(script.Commands()[0].kind, InputScript::Command::Kind::Drag);
    EXPECT_EQ(script.Commands()[0].line, 4);
    EXPECT_EQ(script.Commands()[0].to, glm::vec2(10, 20));
    EXPECT_EQ(script.Commands()[1].key, Engine::KeyCode::Escape);
    // The release counts as well: the key goes down on 5 and up on 6. The drag is over sooner,
    // with moves on 2, 3 and 4 and the lift on 5.
    EXPECT_EQ(script.LastFrame(), 6);
}

TEST(InputScriptTest, TouchesThatOverlapGetDifferentFingers) {
    InputScript script;
    std::vector<std::string> errors;
    // A touch keeps its finger through the frame it lifts on. The drag holds finger 0 over frames
    // 0 to 5 and the first tap holds finger 1 over 2 and 3, so the tap at 3 needs finger 2. By
    // frame 10 all are free and the lowest id is used again.
    ASSERT_TRUE(InputScript::Parse("0 drag 0 0 9 9 4\n2 tap 5 5\n3 tap 6 6\n10 tap 1 1\n", "s", script, errors));
    const auto& c = script.Commands();
    EXPECT_EQ(c[0].fingerId, 0);
    EXPECT_EQ(c[1].fingerId, 1);
    EXPECT_EQ(c[2].fingerId, 2) << "the tap at 2 still holds its finger at 3";
    EXPECT_EQ(c[3].fingerId, 0);
}

TEST(InputScriptTest, LoadNamesAFileItCannotRead) {
    InputScript script;
    std::vector<std::string> errors;
    EXPECT_FALSE(InputScript::Load("/nonexistent/input.txt", script, errors));
    ASSERT_EQ(errors.size(), 1u);
    // The message has no line number because no line was read.
    EXPECT_EQ(errors[0], "/nonexistent/input.txt: cannot read the script");
}

// What the game sees at each frame of a played script.
struct Seen {
    int touches = 0;
    TouchPhase phase = TouchPhase::Began;
    glm::vec2 position{0.0f};
    bool keyDown = false;
    bool keyUp = false;
    std::string typed{};
};

// Runs a script for the given number of frames and takes one snapshot per step. To see a release,
// frames must reach past the last command, as a tap on frame 1 lifts on frame 2.
std::vector<Seen> Play(const std::string& text, int frames) {
    Testing::TestWorld world;
    InputScript script;
    std::vector<std::string> errors;
    // This is EXPECT and not ASSERT because ASSERT macros return without a value, which does not
    // compile in a function that returns a vector.
    EXPECT_TRUE(InputScript::Parse(text, "s", script, errors));
    Engine::ScriptPlayer::Install(world.World(), script);
    std::vector<Seen> seen;
    for (int i = 0; i < frames; ++i) {
        world.Step();
        Seen s;
        s.touches = Input::TouchCount();
        // With no touch the snapshot keeps its defaults, and the default phase is Began. A phase
        // therefore means something only when touches is above 0.
        if (s.touches > 0) {
            s.phase = Input::GetTouch(0).phase;
            s.position = Input::GetTouch(0).position;
        }
        s.keyDown = Input::GetKeyDown(Engine::KeyCode::Space);
        s.keyUp = Input::GetKeyUp(Engine::KeyCode::Space);
        s.typed = Input::InputString();
        seen.push_back(s);
    }
    return seen;
}

TEST(ScriptPlayerTest, ATapAndAKeyLandOnTheirFrames) {
    // Six steps cover frames 0 to 5: the tap takes frames 1 and 2, the key goes down on 3 and up
    // on 4, and frame 5 shows that the key's flags have cleared.
    const auto seen = Play("1 tap 10 20\n3 key space\n", 6);
    EXPECT_EQ(seen[0].touches, 0);
    ASSERT_EQ(seen[1].touches, 1);
    EXPECT_EQ(seen[1].phase, TouchPhase::Began);
    EXPECT_EQ(seen[1].position, glm::vec2(10, 20));
    EXPECT_EQ(seen[2].phase, TouchPhase::Ended);
    EXPECT_EQ(seen[3].touches, 0);
    EXPECT_TRUE(seen[3].keyDown);
    EXPECT_TRUE(seen[4].keyUp);
    EXPECT_FALSE(seen[5].keyDown || seen[5].keyUp);
}

TEST(ScriptPlayerTest, TextIsTypedOnItsFrameWithItsEscapesUndone) {
    // Quotes, backslashes, a '#' and letters past ASCII, as typed; the comment after it is not.
    const auto seen = Play("2 text \"Dr \\\"Jo\\\" \\\\ #1 Zoë\"   # her name\n", 4);
    EXPECT_EQ(seen[1].typed, "");
    // Two layers of escaping are undone. The C++ literal gives the script \"Jo\" and \\, and the
    // parser turns those into "Jo" in plain quotes and a single backslash.
    EXPECT_EQ(seen[2].typed, "Dr \"Jo\" \\ #1 Zoë");
    EXPECT_EQ(seen[3].typed, "") << "typed once";
}

TEST(ScriptPlayerTest, ADragMovesEvenlyThenLifts) {
    // The touch starts at (0, 0) on frame 0 and moves a third of the way, (10, 20), on each of the
    // 3 following frames. It arrives on frame 3 still as Moved and lifts on frame 4, so a drag of
    // n frames is down for n + 2.
    const auto seen = Play("0 drag 0 0 30 60 3\n", 6);
    EXPECT_EQ(seen[0].phase, TouchPhase::Began);
    EXPECT_EQ(seen[1].position, glm::vec2(10, 20));
    EXPECT_EQ(seen[2].position, glm::vec2(20, 40));
    EXPECT_EQ(seen[3].position, glm::vec2(30, 60));
    EXPECT_EQ(seen[3].phase, TouchPhase::Moved);
    EXPECT_EQ(seen[4].phase, TouchPhase::Ended);
    EXPECT_EQ(seen[5].touches, 0);
}

TEST(ScriptPlayerTest, AScreenshotIsWrittenAfterItsFrame) {
    Testing::TestWorld world;
    Engine::Screen::SetSize(54, 96);
    // Without a renderer there is no picture to save, so the test is skipped rather than failed.
    if (!Engine::RenderSystem::Of(world.World()).UseSoftwareRenderer(54, 96)) GTEST_SKIP() << "no software renderer";
    const std::string file = world.DataDir() + "/shot.png";
    InputScript script;
    std::vector<std::string> errors;
    ASSERT_TRUE(InputScript::Parse("2 screenshot " + file + "\n", "s", script, errors));
    auto& player = Engine::ScriptPlayer::Install(world.World(), script);
    // These two steps play frames 0 and 1. The command belongs to frame 2, which is the next step.
    world.Step(2);
    EXPECT_FALSE(std::filesystem::exists(file));
    world.Step();
    EXPECT_TRUE(std::filesystem::exists(file));
    EXPECT_FALSE(player.Failed());
}

TEST(ScriptPlayerTest, AScreenshotThatCannotBeWrittenMarksTheRunFailed) {
    Testing::TestWorld world;
    InputScript script;
    std::vector<std::string> errors;
    // Parse accepts this path because it ends in .png, so the trouble can show only during
    // playback, through Failed().
    ASSERT_TRUE(InputScript::Parse("0 screenshot /nonexistent/dir/x.png\n", "s", script, errors));
    auto& player = Engine::ScriptPlayer::Install(world.World(), script);
    world.Step();
    EXPECT_TRUE(player.Failed());
}

}  // namespace
