/*
 * Converts between ticks, calendar parts, system-clock instants, the saved 64-bit form and text.
 * Ticks are wall-clock time, so the conversions to and from instants, and the binary form of local
 * dates, go through UtcToLocal and LocalToUtc, which ask the device's time zone. Calendar parts
 * are worked out from the ticks on each call, through CalendarDate and TimeOfDay.
 */
#include "foundation/variables/DateTime.h"

#include <algorithm>
#include <ctime>
#include <string>
#include <vector>

namespace Qev::Variables::Serialized {

namespace {

namespace chr = std::chrono;

// MaxTicks is below 2^62, so a date's ticks never reach the two kind bits.
constexpr std::uint64_t TicksMask = (std::uint64_t{1} << 62) - 1;
constexpr std::uint64_t LocalFlag = std::uint64_t{1} << 63;
constexpr std::int64_t TicksCeiling = std::int64_t{1} << 62;
constexpr std::int64_t DaysToUnixEpoch = DateTime::UnixEpochTicks / DateTime::TicksPerDay;

// Rounds down where C++ division rounds towards zero: -1 by 10 gives -1, not 0. Instants before
// 1970 need this to land in the right second or day.
std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {
    const std::int64_t q = a / b;
    return (a % b != 0 && ((a < 0) != (b < 0))) ? q - 1 : q;
}

std::int64_t ClampTicks(std::int64_t ticks) { return std::clamp<std::int64_t>(ticks, 0, DateTime::MaxTicks); }

// The device's offset from UTC, in ticks, at a UTC instant (daylight saving included).
std::int64_t LocalOffsetAt(std::int64_t utcTicks) {
    const std::time_t seconds =
        static_cast<std::time_t>(FloorDiv(utcTicks - DateTime::UnixEpochTicks, DateTime::TicksPerSecond));
    std::tm parts{};
    // If the zone lookup fails, local time is treated as UTC.
    if (::localtime_r(&seconds, &parts) == nullptr) return 0;
    return static_cast<std::int64_t>(parts.tm_gmtoff) * DateTime::TicksPerSecond;
}

std::int64_t UtcToLocal(std::int64_t utcTicks) { return utcTicks + LocalOffsetAt(utcTicks); }

// A second look with the offset found at the first guess settles days that change offset.
std::int64_t LocalToUtc(std::int64_t localTicks) {
    // The first lookup reads local ticks as if they were UTC, so it can fall on the wrong side of
    // a change. Say the offset goes from +1 to +2 hours at 01:00 UTC: local 01:30 first finds +2
    // and guesses 23:30 the day before, where the offset is +1, giving the right 00:30.
    const std::int64_t guess = localTicks - LocalOffsetAt(localTicks);
    return localTicks - LocalOffsetAt(guess);
}

chr::year_month_day CalendarDate(std::int64_t ticks) {
    // Moves the day count from year 1 to the 1970 epoch chrono uses: tick 0 is day -719162.
    const std::int64_t days = FloorDiv(ticks, DateTime::TicksPerDay) - DaysToUnixEpoch;
    return chr::year_month_day{chr::sys_days{chr::days{days}}};
}

std::int64_t TimeOfDay(std::int64_t ticks) {
    return ticks - FloorDiv(ticks, DateTime::TicksPerDay) * DateTime::TicksPerDay;
}

}  // namespace

// Clamping here keeps ticks within 0 to MaxTicks, which ToBinary relies on when it adds the kind
// bits.
DateTime::DateTime(std::int64_t ticks, DateTimeKind kind) : ticks(ClampTicks(ticks)), kind(kind) {}

DateTime DateTime::FromParts(int year, int month, int day, int hour, int minute, int second, DateTimeKind kind) {
    const chr::year_month_day date{chr::year{year}, chr::month{static_cast<unsigned>(month)},
                                   chr::day{static_cast<unsigned>(day)}};
    // date.ok() catches days the month lacks, such as 31 April or 29 February outside a leap year.
    if (year < 1 || year > 9999 || month < 1 || day < 1 || !date.ok() || hour < 0 || hour > 23 || minute < 0 ||
        minute > 59 || second < 0 || second > 59)
        return MinValue();
    const std::int64_t days = chr::sys_days{date}.time_since_epoch().count() + DaysToUnixEpoch;
    const std::int64_t secondsOfDay = hour * 3600 + minute * 60 + second;
    return DateTime(days * TicksPerDay + secondsOfDay * TicksPerSecond, kind);
}

DateTime DateTime::Now() { return FromSystemClock(chr::system_clock::now(), DateTimeKind::Local); }

DateTime DateTime::FromSystemClock(SysTicks instant, DateTimeKind kind) {
    // The spare day at both ends lets the zone offset act before the constructor clamps: 23:00 UTC
    // on the eve of year 1 is a valid 01:00 two hours east.
    const std::int64_t sinceEpoch = instant.time_since_epoch().count();
    // Out-of-calendar instants end at the nearest end rather than overflowing.
    const std::int64_t utc = std::clamp<std::int64_t>(sinceEpoch, -UnixEpochTicks - TicksPerDay,
                                                      MaxTicks - UnixEpochTicks + TicksPerDay) +
                             UnixEpochTicks;
    return DateTime(kind == DateTimeKind::Utc ? utc : UtcToLocal(utc), kind);
}

DateTime::SysTicks DateTime::ToSystemClock() const {
    const std::int64_t utc = kind == DateTimeKind::Utc ? ticks : LocalToUtc(ticks);
    return SysTicks{TickDuration{utc - UnixEpochTicks}};
}

int DateTime::Year() const { return static_cast<int>(CalendarDate(ticks).year()); }
int DateTime::Month() const { return static_cast<int>(static_cast<unsigned>(CalendarDate(ticks).month())); }
int DateTime::Day() const { return static_cast<int>(static_cast<unsigned>(CalendarDate(ticks).day())); }
int DateTime::Hour() const { return static_cast<int>(TimeOfDay(ticks) / (3600 * TicksPerSecond)); }
// 13:45:10 is 49510 seconds, or 825 whole minutes, and 825 % 60 is 45.
int DateTime::Minute() const { return static_cast<int>(TimeOfDay(ticks) / (60 * TicksPerSecond) % 60); }
int DateTime::Second() const { return static_cast<int>(TimeOfDay(ticks) / TicksPerSecond % 60); }

std::int64_t DateTime::ToBinary() const {
    if (kind == DateTimeKind::Local) {
        std::int64_t utc = LocalToUtc(ticks);
        // Local tick 0 one hour east of UTC is -36,000,000,000 in UTC, which is stored as 2^62
        // minus that amount.
        if (utc < 0) utc += TicksCeiling;
        return static_cast<std::int64_t>((static_cast<std::uint64_t>(utc) & TicksMask) | LocalFlag);
    }
    return static_cast<std::int64_t>(static_cast<std::uint64_t>(ticks) | (static_cast<std::uint64_t>(kind) << 62));
}

std::optional<DateTime> DateTime::FromBinary(std::int64_t binary) {
    const auto bits = static_cast<std::uint64_t>(binary);
    auto raw = static_cast<std::int64_t>(bits & TicksMask);
    if ((bits & LocalFlag) != 0) {
        // Values within a day of 2^62 lie far above MaxTicks, so they can be told apart as wrapped
        // negatives.
        if (raw > TicksCeiling - TicksPerDay) raw -= TicksCeiling;
        // West of Greenwich the last local hours of year 9999 fall after MaxTicks in UTC, hence
        // the extra day.
        if (raw > MaxTicks + TicksPerDay) return std::nullopt;
        return DateTime(UtcToLocal(raw), DateTimeKind::Local);
    }
    if (raw > MaxTicks) return std::nullopt;
    // The local flag is clear here, so the shift gives 0 or 1.
    return DateTime(raw, static_cast<DateTimeKind>(bits >> 62));
}

std::string DateTime::ToString(const std::string& format) const {
    if (format.empty()) return {};
    const chr::year_month_day date = CalendarDate(ticks);
    const chr::sys_days day{date};
    std::tm parts{};
    parts.tm_year = static_cast<int>(date.year()) - 1900;
    parts.tm_mon = static_cast<int>(static_cast<unsigned>(date.month())) - 1;
    parts.tm_mday = static_cast<int>(static_cast<unsigned>(date.day()));
    parts.tm_hour = Hour();
    parts.tm_min = Minute();
    parts.tm_sec = Second();
    // Weekday and day of year are filled in by hand because strftime reads them as given and does
    // not derive them from the date.
    parts.tm_wday = static_cast<int>(chr::weekday{day}.c_encoding());
    parts.tm_yday = static_cast<int>((day - chr::sys_days{date.year() / chr::January / 1}).count());
    // strftime writes year 1 as "1"; dates read better with four digits throughout.
    std::string expanded;
    // Moves over a % and its letter as a pair, so "%%Y" stays an escaped percent sign followed by
    // a plain Y.
    for (std::size_t i = 0; i < format.size(); ++i) {
        if (format[i] == '%' && i + 1 < format.size()) {
            if (format[i + 1] == 'Y') {
                const std::string year = std::to_string(static_cast<int>(date.year()));
                expanded += std::string(year.size() < 4 ? 4 - year.size() : 0, '0') + year;
            } else {
                expanded += format.substr(i, 2);
            }
            ++i;
        } else {
            expanded += format[i];
        }
    }
    // strftime returns 0 when the text does not fit, so the buffer grows fourfold, from 64 to
    // 65536 bytes. Text too long for the last size comes back empty.
    for (std::size_t size = 64; size <= 65536; size *= 4) {
        std::vector<char> buffer(size);
        const std::size_t written = std::strftime(buffer.data(), buffer.size(), expanded.c_str(), &parts);
        if (written > 0) return std::string(buffer.data(), written);
    }
    return {};
}

std::string DateTime::ToString() const { return ToString("%d/%m/%Y %H:%M:%S"); }

}  // namespace Qev::Variables::Serialized
