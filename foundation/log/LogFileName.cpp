/*
 * Breaks a system clock time into local calendar parts and milliseconds and formats them, once per
 * run for the file name and line stamp, and at each call for DateTime. Both ways go through
 * ToLocal; Taken keeps its two strings in run_ until Forget.
 */
#include "foundation/log/LogFileName.h"

#include <time.h>

#include <ctime>
#include <iterator>
#include <utility>
#include <fmt/format.h>

#include "engine/core/Application.h"

namespace Qev {

namespace {

using Clock = std::chrono::system_clock;

struct LocalTime {
    std::tm parts{};
    int millisecond = 0;
};

LocalTime ToLocal(Clock::time_point when) {
    using namespace std::chrono;
    LocalTime local;
    // Rounds down, not towards zero, so the rest is 0 to 999 ms before 1970 too: 0.25 s before it
    // gives second -1 and 750 ms.
    const auto whole = floor<seconds>(when);
    local.millisecond = static_cast<int>(duration_cast<milliseconds>(when - whole).count());
    const std::time_t seconds = Clock::to_time_t(whole);
    if (localtime_r(&seconds, &local.parts) == nullptr) local.parts = std::tm{};
    return local;
}

}  // namespace

const LogFileName::Run& LogFileName::Taken() {
    using namespace std::chrono;
    if (run_) return *run_;
    // With the clock at 12:00:10.500 and 10.25 s since startup the start is 12:00:00.250; a
    // negative time counts as 0.
    const double elapsed = Engine::Application::RealTimeSinceStartup();
    const auto since = duration_cast<Clock::duration>(duration<double>(elapsed > 0.0 ? elapsed : 0.0));
    const LocalTime t = ToLocal(floor<milliseconds>(Engine::Application::Now() - since));
    const int year = t.parts.tm_year + 1900;
    const int month = t.parts.tm_mon + 1;
    Run run;
    run.fileName = fmt::format("{}_{}__{}-{}-{}__{}-{}-{}.log", Engine::Application::ProductName(),
                               Engine::Application::CompanyName(), t.parts.tm_mday, month, year, t.parts.tm_hour,
                               t.parts.tm_min, t.parts.tm_sec);
    run.stamp = fmt::format("[{}.{}.{} :: {}.{}.{}:{}] ", year, month, t.parts.tm_mday, t.parts.tm_hour,
                            t.parts.tm_min, t.parts.tm_sec, t.millisecond);
    // Stored last, so if formatting throws, run_ stays empty and the next ask starts over.
    run_ = std::move(run);
    return *run_;
}

std::string LogFileName::DateTime(Clock::time_point when) {
    std::string text;
    AppendDateTime(text, when);
    return text;
}

void LogFileName::AppendDateTime(std::string& text, Clock::time_point when) {
    const LocalTime t = ToLocal(when);
    fmt::format_to(std::back_inserter(text), "{:03d}/{:02d}/{:02d} {:02d}:{:02d}:{:02d}.{:03d}",
                   t.parts.tm_year + 1900, t.parts.tm_mon + 1, t.parts.tm_mday, t.parts.tm_hour, t.parts.tm_min,
                   t.parts.tm_sec, t.millisecond);
}

}  // namespace Qev
