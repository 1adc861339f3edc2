/*
 * Checks how console text with colour tags is turned into plain text or terminal colour codes, and
 * where written entries and reports end up. The markup half is a table run through both
 * conversions. The other half replaces the console's output with a sink that records entries, then
 * follows reports to it with and without a handler. Sink and handler are global, so the fixture
 * takes them out again after each test.
 */
#include "engine/core/Console.h"

#include <gtest/gtest.h>

#include <ostream>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace {

using Engine::Console;
using Engine::ConsoleEntry;

struct MarkupCase {
    const char* name;
    std::string richText;
    std::string plain;
    std::string ansi;
};

void PrintTo(const MarkupCase& c, std::ostream* out) { *out << c.name; }

class ConsoleMarkup : public ::testing::TestWithParam<MarkupCase> {};

TEST_P(ConsoleMarkup, StripsOrConvertsColourTags) {
    EXPECT_EQ(Console::StripTags(GetParam().richText), GetParam().plain);
    EXPECT_EQ(Console::ToAnsi(GetParam().richText), GetParam().ansi);
}

// The expected codes show the rules: an opening tag emits its colour, a closing tag emits a reset
// and then the enclosing colour if there is one. In Nested, closing blue gives a reset followed by
// red again. Hex digits become decimal parts, so FF8000 is 255;128;0.
INSTANTIATE_TEST_SUITE_P(
    Tags, ConsoleMarkup,
    ::testing::Values(
        MarkupCase{"Named", "<color=red>Serious log: </color>boom", "Serious log: boom", "\x1b[91mSerious log: \x1b[0mboom"},
        // Black would vanish on a dark terminal; it is drawn grey.
        MarkupCase{"BlackAsGrey", "<color=black>General log: </color>x", "General log: x", "\x1b[90mGeneral log: \x1b[0mx"},
        MarkupCase{"Orange", "<color=orange>o</color>", "o", "\x1b[38;5;208mo\x1b[0m"},
        MarkupCase{"Hex", "<color=#FF8000>hex</color>", "hex", "\x1b[38;2;255;128;0mhex\x1b[0m"},
        MarkupCase{"UnknownResets", "<color=nope>x</color>", "x", "\x1b[0mx\x1b[0m"},
        // Closing an inner colour brings the outer one back.
        MarkupCase{"Nested", "<color=red>a<color=blue>b</color>c</color>", "abc",
                   "\x1b[91ma\x1b[94mb\x1b[0m\x1b[91mc\x1b[0m"},
        // An unclosed colour does not leak into the next line.
        MarkupCase{"Unclosed", "<color=green>open", "open", "\x1b[92mopen\x1b[0m"},
        // Text that only looks like mark-up stays as written.
        MarkupCase{"NotMarkup", "a < b <b>x</b> <color=red", "a < b <b>x</b> <color=red", "a < b <b>x</b> <color=red"}),
    [](const auto& info) { return std::string(info.param.name); });

class ConsoleSinkTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The sink holds a pointer to this fixture, so it must not stay installed after the test.
        Console::SetSink([this](ConsoleEntry kind, const std::string& text) { entries.emplace_back(kind, text); });
    }
    void TearDown() override {
        // A test's handler may refer to local variables that are gone by now, so a later report
        // must not reach it.
        Engine::Report::SetHandler(nullptr);
        Console::SetSink(nullptr);
    }
    std::vector<std::pair<ConsoleEntry, std::string>> entries{};
};

TEST_F(ConsoleSinkTest, SinkReceivesTheRichTextAndKind) {
    Console::Write(ConsoleEntry::Warning, "<color=yellow>w</color>");
    // Stops the test here if nothing arrived, because entries[0] would then be out of range.
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].first, ConsoleEntry::Warning);
    EXPECT_EQ(entries[0].second, "<color=yellow>w</color>");
}

TEST_F(ConsoleSinkTest, ReportsWithoutHandlerGoToTheConsoleByKind) {
    Engine::Report::Send(Engine::Severity::Debug, "d");
    Engine::Report::Send(Engine::Severity::Info, "i");
    Engine::Report::Send(Engine::Severity::Warning, "w");
    Engine::Report::Send(Engine::Severity::Error, "e");
    // Debug and Info both arrive as Log, and the order of sending is kept.
    const std::vector<std::pair<ConsoleEntry, std::string>> expected = {
        {ConsoleEntry::Log, "d"}, {ConsoleEntry::Log, "i"}, {ConsoleEntry::Warning, "w"}, {ConsoleEntry::Error, "e"}};
    EXPECT_EQ(entries, expected);
}

TEST_F(ConsoleSinkTest, HandlerThatReportsAgainOrThrowsDoesNotLoopOrEscape) {
    int calls = 0;
    Engine::Report::SetHandler([&](Engine::Severity, const std::string& text) {
        ++calls;
        // Sent while the handler is already running, this report bypasses it and goes straight to
        // the console; calling the handler again would recurse without end.
        Engine::Report::Send(Engine::Severity::Error, "inner " + text);
        throw std::runtime_error("handler broke");
    });
    EXPECT_NO_THROW(Engine::Report::Send(Engine::Severity::Warning, "outer"));
    EXPECT_EQ(calls, 1);
    // The inner report is written first, during the handler. The outer one follows once the
    // handler has thrown, so its text is not lost, and it keeps its own kind, Warning.
    const std::vector<std::pair<ConsoleEntry, std::string>> expected = {{ConsoleEntry::Error, "inner outer"},
                                                                         {ConsoleEntry::Warning, "outer"}};
    EXPECT_EQ(entries, expected);
}

}  // namespace
