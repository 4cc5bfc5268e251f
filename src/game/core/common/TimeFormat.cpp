#include "game/core/common/TimeFormat.h"

#include <cmath>

#include <fmt/format.h>

namespace game {

namespace {
// The one format of both operations, over the texts of its two fields: the second padded to two digits
// after its sign.
std::string FillTimeFormat(const std::string& first, const std::string& second) {
    const bool negative = !second.empty() && second.front() == '-';
    std::string digits = negative ? second.substr(1) : second;
    if (digits.size() < 2)
        digits.insert(0, 2 - digits.size(), '0');
    return first + ":" + (negative ? "-" : "") + digits;
}
}  // namespace

std::string TimeFormat::SplitSeconds(double seconds) {
    double hours = 0.0;
    double minutes = 0.0;
    if (seconds != 0.0) {
        hours = std::floor(seconds / 3600.0);
        // The remainder keeps the sign of the count, so a negative count shows negative hours and minutes.
        const double rest = std::floor(std::fmod(seconds, 3600.0));
        minutes = rest != 0.0 ? std::floor(rest / 60.0) : 0.0;
    }
    return FillTimeFormat(fmt::format("{:.0f}", hours), fmt::format("{:.0f}", minutes));
}

std::string TimeFormat::FormatPair(std::int32_t first, std::int32_t second) {
    return FillTimeFormat(std::to_string(first), std::to_string(second));
}

}  // namespace game
