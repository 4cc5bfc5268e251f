#pragma once

#include <cstdint>
#include <string>

namespace game {

// The short time text of the status summary, the save and load slots and the member setting screens:
// hours, the separator and two-digit minutes ("12:05"), one format for both operations.
class TimeFormat {
public:
    TimeFormat() = delete;

    // Whole hours and whole minutes of a number of seconds (the leftover seconds are dropped, rounding
    // towards minus infinity). A negative count, which only a damaged save can hold, shows as it is
    // ("-1:-01" for -5 s) rather than passing for no time played.
    static std::string SplitSeconds(double seconds);
    // The two numbers as they are, the second with at least two digits.
    static std::string FormatPair(std::int32_t first, std::int32_t second);
};

}  // namespace game
