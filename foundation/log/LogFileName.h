#pragma once

#include <chrono>
#include <optional>
#include <string>

namespace Qev {

// How a run's log files are named and their lines stamped, both from the run's start (now less the
// real time since startup). The game's log and the analytics text log both follow it, and share one
// start: it is taken at the first ask of either and kept, so neither a wall clock that moves during
// the run nor a headless run's simulated seconds can set one log's start apart from the other's.
class LogFileName {
public:
    // "Product_Company__d-M-yyyy__H-m-s.log"
    const std::string& FileName() { return Taken().fileName; }
    // "[yyyy.M.d :: H.m.s:fff] ", at the head of each line.
    const std::string& Stamp() { return Taken().stamp; }
    // The next ask takes the run's start afresh, as a new run would; for every log of the run.
    void Forget() { run_.reset(); }

    // "yyy/MM/dd HH:mm:ss.fff" in local time; a 24-hour clock, so two times of one day never read alike.
    static std::string DateTime(std::chrono::system_clock::time_point when);
    // The same, added to the end of `text`: nothing allocated once `text` has room.
    static void AppendDateTime(std::string& text, std::chrono::system_clock::time_point when);

private:
    struct Run {
        std::string fileName{};
        std::string stamp{};
    };

    const Run& Taken();

    static inline std::optional<Run> run_{};
};

}  // namespace Qev
