/*
 * Turns date-times into the text stamps kept in save slots and back. Writing uses one fixed
 * layout; reading tries that layout first, then a month-first one with slashes. Text that fits
 * neither, or a date the constructor rejects by throwing, gives none.
 */
#include "game/state/save/SaveTimeStamp.h"

#include <cstdio>

#include <fmt/format.h>

namespace game {

namespace {

std::optional<eng::DateTime> Make(int year, int month, int day, int hour, int minute, int second) {
    try {
        return eng::DateTime(year, month, day, hour, minute, second);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

std::optional<eng::DateTime> ParseIso(const std::string& text) {
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0, consumed = 0;
    // Scan widths are only maximums, so the length test is what turns away unpadded text such as
    // 2024-1-5T1:2:3, 14 characters long.
    if (std::sscanf(text.c_str(), "%4d-%2d-%2dT%2d:%2d:%2d%n", &year, &month, &day, &hour, &minute, &second,
                    &consumed) != 6 ||
        static_cast<std::size_t>(consumed) != text.size() || text.size() != 19)
        return std::nullopt;
    return Make(year, month, day, hour, minute, second);
}

// "M/d/yyyy h:mm:ss AM" (12-hour) or "M/d/yyyy H:mm:ss" (24-hour).
std::optional<eng::DateTime> ParseGeneral(const std::string& text) {
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0, consumed = 0;
    if (std::sscanf(text.c_str(), "%d/%d/%d %d:%d:%d%n", &month, &day, &year, &hour, &minute, &second,
                    &consumed) != 6)
        return std::nullopt;
    // %n is not counted among the six conversions, but once they match it has set consumed.
    const std::string rest = text.substr(static_cast<std::size_t>(consumed));
    if (rest == " AM" || rest == " PM") {
        if (hour < 1 || hour > 12)
            return std::nullopt;
        // The modulo maps 12 AM to 0 and 12 PM to 12; 1 PM becomes 13.
        hour = hour % 12 + (rest == " PM" ? 12 : 0);
    } else if (!rest.empty()) {
        return std::nullopt;
    }
    return Make(year, month, day, hour, minute, second);
}

}  // namespace

std::string SaveTimeStamp::Format(const eng::DateTime& time) {
    // Zero padding gives a four-digit year the 19 characters ParseIso requires.
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}", time.year(), time.month(), time.day(),
                       time.hour(), time.minute(), time.second());
}

std::optional<eng::DateTime> SaveTimeStamp::Parse(const std::string& text) {
    if (auto iso = ParseIso(text))
        return iso;
    return ParseGeneral(text);
}

}  // namespace game
