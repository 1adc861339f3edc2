/*
 * Dates are counted in ticks from year one and packed with their kind into one 64-bit number,
 * which is what gets saved. The tests follow a date through packing, JSON and unpacking, and
 * compare it with the system clock. Tests that depend on particular offsets run in a fixture with
 * a fixed time zone, so the machine's own setting has no influence on them. The saved record adds
 * two special values: 0 reads as the minimum date, and -1 is replaced by the current time when
 * converted.
 */
#include "foundation/variables/SerializableDateTime.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

#include "engine/data/Fields.h"
#include "foundation/variables/DateTime.h"

namespace {

using Qev::Variables::Serialized::DateTime;
using Qev::Variables::Serialized::DateTimeKind;
using Qev::Variables::Serialized::SerializableDateTime;

// The top two bits carry the kind, 1 for Utc and 2 for Local in the checks below; the other 62
// bits carry the ticks.
constexpr std::uint64_t KindBits = std::uint64_t{3} << 62;

// Central European time: +1 in winter, +2 in summer, so local dates cross offsets.
class LocalZone : public ::testing::Test {
protected:
    void SetUp() override {
        const char* old = std::getenv("TZ");
        // Copied at once, because the text behind getenv may be overwritten by the setenv that
        // follows.
        if (old) savedZone = old;
        ::setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1);
        ::tzset();
    }
    void TearDown() override {
        // An absent TZ and an empty one are different settings, so the absent case is restored by
        // unsetting it.
        if (savedZone) {
            ::setenv("TZ", savedZone->c_str(), 1);
        } else {
            ::unsetenv("TZ");
        }
        ::tzset();
    }
    std::optional<std::string> savedZone;
};

TEST(DateTimeTest, TicksCountFromYearOneLikeThePlatformsBinaryForm) {
    // 5 March 2020 11:00 UTC: the platform's tick count for that moment.
    const DateTime utc = DateTime::FromParts(2020, 3, 5, 11, 0, 0, DateTimeKind::Utc);
    EXPECT_EQ(utc.Ticks(), 637190028000000000);
    // Utc is kind 1, placed in bit 62 above the ticks.
    EXPECT_EQ(utc.ToBinary(), 637190028000000000 | (std::int64_t{1} << 62));
    EXPECT_EQ(DateTime::FromParts(1970, 1, 1).Ticks(), DateTime::UnixEpochTicks);
    // A tick is 100 ns, so the start of the last second lies 9999999 ticks before the final one.
    EXPECT_EQ(DateTime::FromParts(9999, 12, 31, 23, 59, 59).Ticks(), DateTime::MaxTicks - 9999999);
    // 30 February does not exist; impossible parts give the minimum date instead of rolling over
    // into March.
    EXPECT_EQ(DateTime::FromParts(2019, 2, 30), DateTime::MinValue());
}

TEST(DateTimeTest, CalendarPartsOfADate) {
    const DateTime date = DateTime::FromParts(2019, 7, 3, 14, 5, 9);
    EXPECT_EQ(date.Day(), 3);
    EXPECT_EQ(date.Month(), 7);
    EXPECT_EQ(date.Year(), 2019);
    EXPECT_EQ(date.Hour(), 14);
    EXPECT_EQ(date.Minute(), 5);
    EXPECT_EQ(date.Second(), 9);
    EXPECT_EQ(date.ToString("%d/%m/%Y %H:%M:%S"), "03/07/2019 14:05:09");
    EXPECT_EQ(DateTime::MinValue().ToString(), "01/01/0001 00:00:00");
}

TEST_F(LocalZone, LocalDateIsStoredAsItsUtcInstantAndComesBackLocal) {
    struct Case {
        int month, hour;
        int utcHour;
    };
    // Winter is one hour ahead of UTC, summer two.
    for (const Case c : {Case{1, 12, 11}, Case{7, 12, 10}}) {
        SCOPED_TRACE(c.month);
        const DateTime local = DateTime::FromParts(2021, c.month, 15, c.hour, 30, 0, DateTimeKind::Local);
        const std::int64_t binary = local.ToBinary();
        EXPECT_EQ(static_cast<std::uint64_t>(binary) & KindBits, std::uint64_t{2} << 62);
        const DateTime utc = DateTime::FromParts(2021, c.month, 15, c.utcHour, 30, 0, DateTimeKind::Utc);
        // The low bits hold UTC ticks, not local ones: 12:30 in January is stored as 11:30, and
        // 12:30 in July as 10:30.
        EXPECT_EQ(static_cast<std::uint64_t>(binary) & ~KindBits, static_cast<std::uint64_t>(utc.Ticks()));

        const std::optional<DateTime> back = DateTime::FromBinary(binary);
        ASSERT_TRUE(back.has_value());
        EXPECT_EQ(*back, local);
        // The same moment built as Local and as Utc must give one system time, so the offset is
        // applied exactly once.
        EXPECT_EQ(local.ToSystemClock(), utc.ToSystemClock());
    }
}

TEST_F(LocalZone, SystemClockRoundTrip) {
    const auto instant = std::chrono::sys_days{std::chrono::year{2024} / 6 / 1} + std::chrono::hours{8};
    const DateTime local = DateTime::FromSystemClock(instant, DateTimeKind::Local);
    // June is in summer time, so 08:00 UTC shows as 10:00 local.
    EXPECT_EQ(local.Hour(), 10);
    EXPECT_EQ(local.ToSystemClock(), instant);
    const DateTime utc = DateTime::FromSystemClock(instant, DateTimeKind::Utc);
    EXPECT_EQ(utc.Hour(), 8);
    EXPECT_EQ(utc.ToSystemClock(), instant);
}

TEST_F(LocalZone, LocalMidnightOfYearOneWrapsAndReadsBack) {
    // Its UTC instant lies before year 1.
    const DateTime first = DateTime::FromParts(1, 1, 1, 0, 0, 0, DateTimeKind::Local);
    const std::optional<DateTime> back = DateTime::FromBinary(first.ToBinary());
    // The ticks below zero wrap within the low bits, so they look far too large; reading must undo
    // the wrap for local dates instead of rejecting them.
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(*back, first);
}

TEST(DateTimeTest, BitsBeyondTheCalendarAreNoDate) {
    EXPECT_FALSE(DateTime::FromBinary(DateTime::MaxTicks + 1).has_value());
    // The same excess ticks with the Utc kind set, showing that the range check looks at the ticks
    // without the kind bits.
    EXPECT_FALSE(DateTime::FromBinary(static_cast<std::int64_t>(std::uint64_t{1} << 62) | (DateTime::MaxTicks + 1))
                     .has_value());
}

TEST(SerializableDateTimeTest, NeverSetReadsAsMinimumAndToStringLeavesItAlone) {
    SerializableDateTime record;
    // Called before Get, so the check on the stored bits shows that formatting an unset record
    // writes nothing to it.
    const std::string text = record.ToString();
    EXPECT_EQ(record.binaryDateTime, 0);
    EXPECT_EQ(text, DateTime::MinValue().ToString());
    EXPECT_EQ(record.Get(), DateTime::MinValue());
    EXPECT_EQ(Engine::Fields::ToJson(record), R"({"binaryDateTime":0})");
}

TEST(SerializableDateTimeTest, ToStringOfASetDateKeepsItsBits) {
    SerializableDateTime record;
    record.Set(DateTime::FromParts(2020, 3, 5, 9, 0, 0, DateTimeKind::Utc));
    const std::int64_t bits = record.binaryDateTime;
    EXPECT_EQ(record.ToString("%d/%m/%Y"), "05/03/2020");
    EXPECT_EQ(record.binaryDateTime, bits);
}

TEST_F(LocalZone, SavedDateRoundTrip) {
    SerializableDateTime saved;
    const DateTime date = DateTime::FromParts(2020, 3, 5, 18, 45, 0, DateTimeKind::Local);
    saved.Set(date);

    SerializableDateTime read;
    EXPECT_TRUE(Engine::Fields::Overwrite(read, Engine::Fields::ToJson(saved)).empty());
    // Comparing the raw bits as well as the date shows that saving keeps the kind, not just the
    // clock time.
    EXPECT_EQ(read.binaryDateTime, saved.binaryDateTime);
    EXPECT_EQ(read.Get(), date);
}

TEST(SerializableDateTimeTest, ReadingNewBitsDropsTheDateDecodedBefore) {
    SerializableDateTime record;
    // Gives the record a date first, so that Get would return 2019 below if it kept a decoded copy
    // after new bits were read.
    record.Set(DateTime::FromParts(2019, 1, 1, 0, 0, 0, DateTimeKind::Utc));
    const DateTime later = DateTime::FromParts(2022, 8, 9, 0, 0, 0, DateTimeKind::Utc);
    Engine::Fields::Overwrite(record, R"({"binaryDateTime":)" + std::to_string(later.ToBinary()) + "}");
    EXPECT_EQ(record.Get(), later);
}

TEST(SerializableDateTimeTest, MinusOneIsStampedWithNowOnConversion) {
    SerializableDateTime record;
    record.binaryDateTime = -1;
    // The system clock can be finer than a tick. Rounding the lower bound down and the upper one
    // up keeps a stamp cut to whole ticks between them.
    const auto before = std::chrono::floor<DateTime::TickDuration>(std::chrono::system_clock::now());
    const DateTime stamped = static_cast<DateTime>(record);
    const auto after = std::chrono::ceil<DateTime::TickDuration>(std::chrono::system_clock::now());
    EXPECT_EQ(stamped.Kind(), DateTimeKind::Local);
    EXPECT_GE(stamped.ToSystemClock(), before);
    EXPECT_LE(stamped.ToSystemClock(), after);
    // The stamp is written back over -1, so later reads give this same moment instead of a newer
    // one.
    EXPECT_EQ(record.binaryDateTime, stamped.ToBinary());
}

}  // namespace
