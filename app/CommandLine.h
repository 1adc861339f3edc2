#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Vornel {

// What the player or a script asked of this run. Parse refuses anything it cannot honour
// (bad numbers, empty names, options that cannot go together) with one line saying why, so a
// run never starts on a half-understood command line.
struct CommandLine {
    bool headless = false;
    // Below 0: not given.
    long frames = -1;
    long days = -1;
    double speed = 1.0;
    // Empty: the per-user folder.
    std::string dataDir{};
    std::string screenshot{};
    std::string script{};
    // Not given: every run draws differently.
    std::optional<std::uint32_t> seed{};
    // The whole log on the console, not just its warnings and errors.
    bool verbose = false;
    // A new lab starts past its tutorial and lessons, with the lasting effects of their steps.
    bool skipTutorial = false;
    bool help = false;

    // The arguments after the program's name. False, with the reason, on a bad command line.
    static bool Parse(const std::vector<std::string>& args, CommandLine& out, std::string& error);
    static const char* Usage();
};

}  // namespace Vornel
