#pragma once

#include <chrono>
#include <ctime>

namespace Testing {

// A moment given in local time, for tests that fix the clock and expect names and stamps from it.
inline std::chrono::system_clock::time_point LocalTimePoint(int year, int month, int day, int hour, int minute,
                                                            int second, int millisecond) {
    std::tm parts{};
    parts.tm_year = year - 1900;
    parts.tm_mon = month - 1;
    parts.tm_mday = day;
    parts.tm_hour = hour;
    parts.tm_min = minute;
    parts.tm_sec = second;
    parts.tm_isdst = -1;
    return std::chrono::system_clock::from_time_t(std::mktime(&parts)) + std::chrono::milliseconds(millisecond);
}

}  // namespace Testing
