#include "app/CommandLine.h"

#include <cmath>
#include <limits>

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
    "                      positions in window pixels from the top-left; # starts a comment\n"
    "  --days N            go straight to the lab, play N in-game days, print a line at each day's\n"
    "                      end, save and quit (headless: fixed frames of 1/60 s); not with --frames\n"
    "  --speed X           run the game's time X times as fast (X above 0)\n"
    "  --data-dir DIR      keep saves, logs and settings in DIR instead of the per-user folder\n"
    "  --help              show this text\n"
    "A run that could not save the game or write its log says so and exits with 1.\n";

bool ParseSpeed(const std::string& text, double& out) {
    try {
        std::size_t used = 0;
        out = std::stod(text, &used);
        // The clock runs on floats: a speed that is 0 there would never end a day.
        const float asFloat = static_cast<float>(out);
        return used == text.size() && std::isfinite(asFloat) && asFloat > 0.0f;
    } catch (...) {
        return false;
    }
}

bool ParsePositive(const std::string& text, long& out) {
    try {
        std::size_t used = 0;
        out = std::stol(text, &used);
        return used == text.size() && out > 0;
    } catch (...) {
        return false;
    }
}

}  // namespace

const char* CommandLine::Usage() { return kUsage; }

bool CommandLine::Parse(const std::vector<std::string>& args, CommandLine& cl, std::string& error) {
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size()) {
                error = arg + " needs a value";
                return false;
            }
            out = args[++i];
            return true;
        };
        std::string v;
        if (arg == "--help" || arg == "-h") {
            cl.help = true;
        } else if (arg == "--headless") {
            cl.headless = true;
        } else if (arg == "--frames") {
            if (!value(v)) return false;
            if (!ParsePositive(v, cl.frames))
                return error = "--frames needs a whole number above 0, got '" + v + "'", false;
        } else if (arg == "--days") {
            if (!value(v)) return false;
            if (!ParsePositive(v, cl.days) || cl.days > std::numeric_limits<int>::max())
                return error = "--days needs a whole number above 0, got '" + v + "'", false;
        } else if (arg == "--speed") {
            if (!value(v)) return false;
            if (!ParseSpeed(v, cl.speed)) return error = "--speed needs a number above 0, got '" + v + "'", false;
        } else if (arg == "--screenshot") {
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
    if (cl.help) return true;
    if (cl.frames > 0 && cl.days > 0)
        return error = "--frames and --days cannot go together: a --days run ends when its days are played", false;
    if (cl.headless && cl.frames < 0 && cl.days < 0) return error = "--headless needs --frames N or --days N", false;
    return true;
}

}  // namespace Vornel
