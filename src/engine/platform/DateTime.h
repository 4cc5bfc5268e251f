#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace eng {

// A calendar date and time of day, from the system clock's ticks (100-nanosecond units since
// 0001-01-01 00:00:00, proleptic Gregorian). Now() follows the clock's test override, so anything that
// reads the date or the current millisecond is reproducible in tests.
class DateTime {
public:
    DateTime() = default;
    // Ticks outside 0001-01-01 to 9999-12-31 throw ArgumentOutOfRangeException naming the value.
    explicit DateTime(std::int64_t ticks);
    // Month 1-12, day 1-31 (checked against the month), hour 0-23, minute and second 0-59, millisecond
    // 0-999; anything else throws ArgumentOutOfRangeException.
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0, int millisecond = 0);

    // The current local date-time, and the current UTC date-time.
    static DateTime Now();
    static DateTime UtcNow();

    std::int64_t ticks() const { return ticks_; }
    int year() const;
    int month() const;
    int day() const;
    int hour() const;
    int minute() const;
    int second() const;
    int millisecond() const;
    // 0 Sunday to 6 Saturday.
    int dayOfWeek() const;

    // "2024-03-05 14:07:09".
    std::string ToString() const;
    // Reads the form ToString writes, exactly ("YYYY-MM-DD hh:mm:ss", nothing before or after); nothing when
    // the text has another form or names no valid date-time.
    static std::optional<DateTime> TryParse(const std::string& text);
    // The date part alone (time of day 00:00:00).
    DateTime date() const;

    friend bool operator==(const DateTime&, const DateTime&) = default;
    friend auto operator<=>(const DateTime&, const DateTime&) = default;

private:
    struct Date {
        int year;
        int month;
        int day;
    };
    Date CivilDate() const;

    std::int64_t ticks_ = 0;
};

}  // namespace eng
