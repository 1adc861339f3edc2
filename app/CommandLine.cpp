/*
 * Turns the argument list into a CommandLine in one pass from left to right, then checks the
 * options against each other. ParseSpeed and ParseWhole convert the numbers and answer with a
 * Number verdict, from which Parse makes its message. Fields are filled as their options are met,
 * so after a false return the caller's object may already hold earlier settings. When an option is
 * repeated with another valid value, the later one stands.
 */
#include "app/CommandLine.h"

#include <cerrno>
#include <charconv>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <string_view>

namespace Vornel {

namespace {

const char* kUsage =
    "Usage: vornel [options]\n"
    "  (no options)        open the game in a window\n"
    "  --headless          run without a window (needs --frames or --days)\n"
    "  --frames N          run N frames, then quit (headless: fixed frames of 1/60 s)\n"
    "  --screenshot FILE   write the last frame drawn as a PNG picture; headless it needs --frames\n"
    "                      or --days, in the window it is taken after --frames N or when the\n"
    "                      window closes\n"
    "  --script FILE       play the inputs in FILE, one per line, frames counted from 0:\n"
    "                        <frame> tap <x> <y>\n"
    "                        <frame> drag <x1> <y1> <x2> <y2> <frames>\n"
    "                        <frame> key <name>          (a, 7, keypad4, space, escape, up, f5, ...)\n"
    "                        <frame> screenshot <file.png>\n"
    "                        <frame> text \"<characters>\"  (typed into the focused field; \\\" and \\\\ inside)\n"
    "                      positions in window pixels from the top-left; # outside quotes starts a\n"
    "                      comment\n"
    "  --days N            go straight to the lab, play N in-game days, print a line at each day's\n"
    "                      end, save and quit (headless: fixed frames of 1/60 s); not with --frames\n"
    "  --speed X           run the game's time X times as fast (X above 0)\n"
    "  --seed N            draw every random choice from N (0 to 4294967295), so a run repeats\n"
    "                      exactly; without it every run differs\n"
    "  --skip-tutorial     start a new lab past its tutorial, its lessons and first-time\n"
    "                      explanations (what they would open is open)\n"
    "  --verbose           show the whole log on standard error, not only its warnings and errors\n"
    "  --data-dir DIR      keep saves, logs and settings in DIR instead of the per-user folder\n"
    "  --help              show this text\n"
    "A run that could not save the game or write its log says so and exits with 1.\n";

// A number the option cannot take, and why: the player needs to know whether to go smaller or
// write it differently.
enum class Number { Ok, Bad, TooLarge };

// Writes `out` on Ok alone, so a refused text leaves the caller's speed as it was. The value has
// to hold both as a double and, once narrowed, as a float.
Number ParseSpeed(const std::string& text, double& out) {
    // strtod skips leading blanks by itself, so " 2" would pass without this test. The cast
    // matters because isspace is undefined for a negative char.
    if (text.empty() || std::isspace(static_cast<unsigned char>(text.front()))) return Number::Bad;
    // strtod sets errno on overflow but does not clear it on success; a stale ERANGE would make a
    // typed "inf" come out as TooLarge.
    errno = 0;
    char* end = nullptr;
    const double value = std::strtod(text.c_str(), &end);
    // The whole text must be used up: "2x" stops at the x, and a text with no number leaves `end`
    // at its start.
    if (end != text.c_str() + text.size() || std::isnan(value) || value <= 0.0) return Number::Bad;
    // "inf" is no speed at all; 1e400 is one, only too much of it.
    if (std::isinf(value)) return errno == ERANGE ? Number::TooLarge : Number::Bad;
    const float asFloat = static_cast<float>(value);
    // 1e39 is finite as a double but above the float range of about 3.4e38, so it turns infinite
    // here.
    if (std::isinf(asFloat)) return Number::TooLarge;
    // The clock runs on floats: a speed that is 0 there would never end a day.
    if (asFloat <= 0.0f) return Number::Bad;
    // The double is kept; main narrows it with the same cast, so it gets the float that was
    // checked here.
    out = value;
    return Number::Ok;
}

// A whole number from `least` to `most`, digits only (a leading '+' is allowed).
Number ParseWhole(const std::string& text, long long least, long long most, long long& out) {
    // from_chars accepts a minus sign but no plus, so one plus is taken off by hand. A lone "+" is
    // then empty and refused.
    std::string_view digits = text;
    if (digits.starts_with('+')) digits.remove_prefix(1);
    if (digits.empty() || digits.starts_with('+')) return Number::Bad;
    long long value = 0;
    // from_chars skips no blanks and ignores the locale. On overflow it leaves `value` alone but
    // still moves `end` past all the digits.
    const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // Tested before the overflow, so twenty nines followed by an x are Bad, not TooLarge.
    if (end != digits.data() + digits.size()) return Number::Bad;
    // A huge negative number overflows too, but telling the player it is too large would mislead,
    // so it counts as Bad.
    if (ec == std::errc::result_out_of_range) return digits.starts_with('-') ? Number::Bad : Number::TooLarge;
    // With `least` at 1, "0" lands here and the message repeats what the option needs.
    if (ec != std::errc() || value < least) return Number::Bad;
    // With the seed's limit of 4294967295, the text 4294967296 fits a long long and is caught here
    // instead of wrapping to 0 in the later cast.
    if (value > most) return Number::TooLarge;
    out = value;
    return Number::Ok;
}

}  // namespace

// Points at a string literal, so it stays valid for the whole run and is not the caller's to free.
const char* CommandLine::Usage() { return kUsage; }

// `error` is set on each path that returns false and is left alone otherwise.
bool CommandLine::Parse(const std::vector<std::string>& args, CommandLine& cl, std::string& error) {
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // Takes the next argument as it stands, even one that begins with dashes.
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size()) {
                error = arg + " needs a value";
                return false;
            }
            // Moves the loop's own index on, so the value is not read again as an option.
            out = args[++i];
            return true;
        };
        // A whole-number option: "needs ..." for what is not one, "is too large" for what is.
        auto whole = [&](const char* needs, long long least, long long most, long long& out) {
            std::string text;
            if (!value(text)) return false;
            switch (ParseWhole(text, least, most, out)) {
                case Number::Ok: return true;
                case Number::TooLarge: error = arg + " " + text + " is too large (at most " + std::to_string(most) + ")"; break;
                case Number::Bad: error = arg + " needs " + needs + ", got '" + text + "'"; break;
            }
            // Reached by both refusals, with `error` already written.
            return false;
        };
        std::string v;
        long long n = 0;
        // Parsing goes on after --help, so an unknown option behind it is still an error.
        if (arg == "--help" || arg == "-h") {
            cl.help = true;
        } else if (arg == "--headless") {
            cl.headless = true;
        } else if (arg == "--verbose") {
            cl.verbose = true;
        } else if (arg == "--skip-tutorial") {
            cl.skipTutorial = true;
        } else if (arg == "--frames") {
            if (!whole("a whole number above 0", 1, std::numeric_limits<long>::max(), n)) return false;
            // The limit passed to whole() is that of long itself, so the cast loses nothing, even
            // where long has 32 bits.
            cl.frames = static_cast<long>(n);
        } else if (arg == "--days") {
            // Held to the range of int although the field is a long, because main hands the count
            // on as an int.
            if (!whole("a whole number above 0", 1, std::numeric_limits<int>::max(), n)) return false;
            cl.days = static_cast<long>(n);
        } else if (arg == "--seed") {
            if (!whole("a whole number (0 or more)", 0, std::numeric_limits<std::uint32_t>::max(), n)) return false;
            cl.seed = static_cast<std::uint32_t>(n);
        } else if (arg == "--speed") {
            if (!value(v)) return false;
            switch (ParseSpeed(v, cl.speed)) {
                case Number::Ok: break;
                // The comma operator sets `error` first and then gives false as the value
                // returned.
                case Number::TooLarge: return error = "--speed " + v + " is too large", false;
                case Number::Bad: return error = "--speed needs a number above 0, got '" + v + "'", false;
            }
        } else if (arg == "--screenshot") {
            // An empty argument counts as a value, so the name is checked for being empty after it
            // is read.
            if (!value(cl.screenshot)) return false;
            if (cl.screenshot.empty()) return error = "--screenshot needs a file name", false;
        } else if (arg == "--script") {
            if (!value(cl.script)) return false;
            if (cl.script.empty()) return error = "--script needs a file name", false;
        } else if (arg == "--data-dir") {
            if (!value(cl.dataDir)) return false;
            if (cl.dataDir.empty()) return error = "--data-dir needs a folder name", false;
        } else {
            error = "unknown option '" + arg + "'";
            return false;
        }
    }
    // Before the checks below, so "--help --headless" shows the text instead of asking for
    // --frames.
    if (cl.help) return true;
    // A count that was given is at least 1 and one that was not is -1, so the sign alone tells
    // them apart.
    if (cl.frames > 0 && cl.days > 0)
        return error = "--frames and --days cannot go together: a --days run ends when its days are played", false;
    if (cl.headless && cl.frames < 0 && cl.days < 0) return error = "--headless needs --frames N or --days N", false;
    return true;
}

}  // namespace Vornel
