#include "engine/platform/DateTime.h"

#include <cctype>

#include <fmt/format.h>

#include "engine/core/Errors.h"
#include "engine/platform/SystemClock.h"

namespace eng {

namespace {
constexpr std::int64_t kTicksPerMillisecond = SystemClock::TicksPerSecond / 1000;
// 9999-12-31 23:59:59.9999999, the last tick the calendar holds.
constexpr std::int64_t kMaxTicks = 3'155'378'975'999'999'999LL;

bool IsLeap(int year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int DaysInMonth(int year, int month) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && IsLeap(year) ? 29 : kDays[month - 1];
}

void Require(bool ok, const char* what, long long value) {
    if (!ok)
        throw ArgumentOutOfRangeException(fmt::format("DateTime: {} {} is out of range", what, value));
}
}  // namespace

DateTime::DateTime(std::int64_t ticks) : ticks_(ticks) {
    Require(ticks >= 0 && ticks <= kMaxTicks, "ticks", ticks);
}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond) {
    Require(year >= 1 && year <= 9999, "year", year);
    Require(month >= 1 && month <= 12, "month", month);
    Require(day >= 1 && day <= DaysInMonth(year, month), "day", day);
    Require(hour >= 0 && hour <= 23, "hour", hour);
    Require(minute >= 0 && minute <= 59, "minute", minute);
    Require(second >= 0 && second <= 59, "second", second);
    Require(millisecond >= 0 && millisecond <= 999, "millisecond", millisecond);
    ticks_ = SystemClock::Ticks(year, month, day, hour, minute, second) + millisecond * kTicksPerMillisecond;
}

DateTime DateTime::Now() {
    return DateTime(SystemClock::NowTicks());
}
DateTime DateTime::UtcNow() {
    return DateTime(SystemClock::UtcNowTicks());
}

DateTime::Date DateTime::CivilDate() const {
    // Days since 0001-01-01 shifted to an era-based count from 0000-03-01 (H. Hinnant's civil_from_days).
    const std::int64_t days = ticks_ / SystemClock::TicksPerDay + 306;
    const std::int64_t era = days / 146097;
    const std::int64_t dayOfEra = days - era * 146097;
    const std::int64_t yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const std::int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const std::int64_t shiftedMonth = (5 * dayOfYear + 2) / 153;
    const int day = static_cast<int>(dayOfYear - (153 * shiftedMonth + 2) / 5 + 1);
    const int month = static_cast<int>(shiftedMonth < 10 ? shiftedMonth + 3 : shiftedMonth - 9);
    const int year = static_cast<int>(yearOfEra + era * 400 + (month <= 2 ? 1 : 0));
    return {year, month, day};
}

int DateTime::year() const {
    return CivilDate().year;
}
int DateTime::month() const {
    return CivilDate().month;
}
int DateTime::day() const {
    return CivilDate().day;
}
int DateTime::hour() const {
    return static_cast<int>(ticks_ % SystemClock::TicksPerDay / (3600 * SystemClock::TicksPerSecond));
}
int DateTime::minute() const {
    return static_cast<int>(ticks_ / (60 * SystemClock::TicksPerSecond) % 60);
}
int DateTime::second() const {
    return static_cast<int>(ticks_ / SystemClock::TicksPerSecond % 60);
}
int DateTime::millisecond() const {
    return static_cast<int>(ticks_ / kTicksPerMillisecond % 1000);
}
// 0001-01-01 was a Monday.
int DateTime::dayOfWeek() const {
    return static_cast<int>((ticks_ / SystemClock::TicksPerDay + 1) % 7);
}

std::string DateTime::ToString() const {
    const Date date = CivilDate();
    return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", date.year, date.month, date.day, hour(),
                       minute(), second());
}

std::optional<DateTime> DateTime::TryParse(const std::string& text) {
    static constexpr const char* kPattern = "dddd-dd-dd dd:dd:dd";
    static constexpr std::size_t kLength = 19;
    if (text.size() != kLength)
        return std::nullopt;
    for (std::size_t i = 0; i < kLength; ++i) {
        const bool digit = std::isdigit(static_cast<unsigned char>(text[i])) != 0;
        if (kPattern[i] == 'd' ? !digit : text[i] != kPattern[i])
            return std::nullopt;
    }
    const auto number = [&text](std::size_t at, std::size_t length) {
        int value = 0;
        for (std::size_t i = at; i < at + length; ++i)
            value = value * 10 + (text[i] - '0');
        return value;
    };
    try {
        return DateTime(number(0, 4), number(5, 2), number(8, 2), number(11, 2), number(14, 2),
                        number(17, 2));
    } catch (const ArgumentOutOfRangeException&) {
        return std::nullopt;
    }
}

DateTime DateTime::date() const {
    const Date civil = CivilDate();
    return DateTime(civil.year, civil.month, civil.day);
}

}  // namespace eng
