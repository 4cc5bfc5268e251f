/*
 * These tests cover the calendar value type: building it from fields or ticks, refusing impossible
 * dates, reading the clock, and writing and parsing its text form. The first checks go from fields
 * to ticks and back, so an error in either direction shows. The clock test fixes the time first,
 * because Now and UtcNow would otherwise follow the real clock.
 */
#include "engine/platform/DateTime.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <tuple>
#include <vector>

#include "engine/core/Errors.h"
#include "engine/platform/SystemClock.h"
#include "support/EngineTest.h"

namespace {

using eng::DateTime;
using eng::SystemClock;

TEST(DateTimeTest, CalendarFieldsRoundTripAcrossTheRange) {
    // The cases include the first and last days of the range and leap days, with the weekday as an
    // independent check on the day count.
    const std::vector<std::tuple<int, int, int, int, int, int, int, int>> cases{
        // year, month, day, hour, minute, second, millisecond, day of week (0 Sunday)
        {1, 1, 1, 0, 0, 0, 0, 1},        {1970, 1, 1, 0, 0, 0, 0, 4},  {2000, 2, 29, 23, 59, 59, 999, 2},
        {2024, 2, 29, 13, 5, 9, 250, 4}, {2100, 3, 1, 12, 0, 0, 1, 1}, {9999, 12, 31, 23, 59, 59, 999, 5},
    };
    for (const auto& [y, mo, d, h, mi, s, ms, dow] : cases) {
        const DateTime date(y, mo, d, h, mi, s, ms);
        const DateTime back(date.ticks());
        EXPECT_EQ(std::make_tuple(back.year(), back.month(), back.day(), back.hour(), back.minute(),
                                  back.second(), back.millisecond(), back.dayOfWeek()),
                  std::make_tuple(y, mo, d, h, mi, s, ms, dow))
            << y << "-" << mo << "-" << d;
    }
    EXPECT_EQ(DateTime(2024, 3, 5, 14, 7, 9).ToString(), "2024-03-05 14:07:09");
}

TEST(DateTimeTest, ValuesOutsideTheCalendarAreRefused) {
    EXPECT_THROW(DateTime(2023, 2, 29), eng::ArgumentOutOfRangeException);
    EXPECT_THROW(DateTime(2024, 13, 1), eng::ArgumentOutOfRangeException);
    EXPECT_THROW(DateTime(2024, 1, 1, 24), eng::ArgumentOutOfRangeException);
    EXPECT_THROW(DateTime(2024, 1, 1, 0, 0, 0, 1000), eng::ArgumentOutOfRangeException);
    // The explicit 64-bit type picks the constructor that takes ticks; a plain int could be taken
    // as something else.
    EXPECT_THROW(DateTime(std::int64_t{-1}), eng::ArgumentOutOfRangeException);
}

using DateTimeEngineTest = EngineTest;

TEST_F(DateTimeEngineTest, NowIsTheLocalTimeOfTheClockTestsCanSet) {
    const std::int64_t oneHour = 3600 * SystemClock::TicksPerSecond;
    // The first argument is local time and the second its lead over UTC, so 23:30 less one hour
    // gives 22:30 below.
    SystemClock::SetFixedNow(DateTime(2024, 2, 29, 23, 30, 0, 125).ticks(), oneHour);
    const DateTime now = DateTime::Now();
    // The text form stops at whole seconds, so the milliseconds need their own check.
    EXPECT_EQ(now.ToString(), "2024-02-29 23:30:00");
    EXPECT_EQ(now.millisecond(), 125);
    EXPECT_EQ(DateTime::UtcNow().ToString(), "2024-02-29 22:30:00");
}

TEST(DateTimeTest, ParsesExactlyTheFormItWrites) {
    const DateTime written(2024, 2, 29, 23, 5, 9);
    EXPECT_EQ(DateTime::TryParse(written.ToString()), written);
    EXPECT_EQ(DateTime::TryParse("0001-01-01 00:00:00"), DateTime());
    // Each text departs from the written form or names an impossible moment. The last has a sign
    // where a digit belongs, which a lenient number parser would accept as 1.
    for (const char* text :
         {"", "2024-02-29", "2024-02-29 23:05:09 ", " 2024-02-29 23:05:09", "2024/02/29 23:05:09",
          "2024-02-29T23:05:09", "2024-2-29 23:05:09", "2023-02-29 23:05:09", "2024-13-01 00:00:00",
          "2024-01-01 24:00:00", "0000-01-01 00:00:00", "2024-01-01 00:00:+1"})
        EXPECT_FALSE(DateTime::TryParse(text).has_value()) << "'" << text << "'";
    EXPECT_EQ(DateTime::TryParse("2024-02-29 23:05:09")->date(), DateTime(2024, 2, 29));
}

}  // namespace
