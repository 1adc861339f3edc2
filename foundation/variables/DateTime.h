#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <ratio>
#include <string>

namespace Qev::Variables::Serialized {

// Which wall clock a date's ticks are read on.
enum class DateTimeKind : int { Unspecified = 0, Utc = 1, Local = 2 };

// A date and time of day as 100 ns ticks since 00:00 of 1 January of year 1 (proleptic Gregorian
// calendar) on the wall clock of its kind: a local date holds the device's local time.
//
// Binary form (ToBinary/FromBinary), the 64 bits the save files keep:
//   bits 0-61  ticks
//   bits 62-63 kind: 0 unspecified, 1 UTC, 2 local (3 also reads as local)
// A local date is stored as its UTC instant, so it reads back right after a move to another time
// zone or a daylight-saving change; an instant before year 1 (local midnight of 1 January of year 1
// east of Greenwich) is kept by adding 2^62, and FromBinary takes it back off.
class DateTime {
public:
    using TickDuration = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;
    // A system-clock instant in ticks: spans the whole calendar, unlike the nanosecond clock.
    using SysTicks = std::chrono::sys_time<TickDuration>;

    static constexpr std::int64_t TicksPerSecond = 10'000'000;
    static constexpr std::int64_t TicksPerDay = 86'400 * TicksPerSecond;
    static constexpr std::int64_t MaxTicks = 3'155'378'975'999'999'999;  // 9999-12-31 23:59:59.9999999
    static constexpr std::int64_t UnixEpochTicks = 621'355'968'000'000'000;

    DateTime() = default;
    // Ticks outside year 1 to 9999 are clamped to the nearest end.
    explicit DateTime(std::int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified);
    // A calendar date; an impossible one (30 February) gives MinValue().
    static DateTime FromParts(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
                              DateTimeKind kind = DateTimeKind::Unspecified);

    static DateTime MinValue() { return DateTime(); }
    // The device's local time now.
    static DateTime Now();

    // The date of an instant on the local or the UTC wall clock.
    static DateTime FromSystemClock(SysTicks instant, DateTimeKind kind = DateTimeKind::Local);
    // Any system-clock precision (system_clock::now() included); finer than a tick rounds down.
    template <class Duration>
    static DateTime FromSystemClock(std::chrono::sys_time<Duration> instant, DateTimeKind kind = DateTimeKind::Local) {
        return FromSystemClock(std::chrono::floor<TickDuration>(instant), kind);
    }
    // The instant this date names; an unspecified date is taken as local time.
    SysTicks ToSystemClock() const;

    std::int64_t Ticks() const { return ticks; }
    DateTimeKind Kind() const { return kind; }
    int Year() const;
    int Month() const;  // 1 to 12
    int Day() const;    // 1 to 31
    int Hour() const;
    int Minute() const;
    int Second() const;

    std::int64_t ToBinary() const;
    // None when the bits name no date of years 1 to 9999.
    static std::optional<DateTime> FromBinary(std::int64_t binary);

    // strftime-style format ("%d/%m/%Y"); the default is "%d/%m/%Y %H:%M:%S".
    std::string ToString(const std::string& format) const;
    std::string ToString() const;

    bool operator==(const DateTime&) const = default;

private:
    std::int64_t ticks = 0;
    DateTimeKind kind = DateTimeKind::Unspecified;
};

}  // namespace Qev::Variables::Serialized
