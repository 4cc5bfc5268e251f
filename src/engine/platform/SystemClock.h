#pragma once

#include <cstdint>
#include <optional>

namespace eng {

// Per-engine state of the system clock: a fixed "now" set by tests, or none for the real clock.
struct SystemClockState {
    std::optional<std::int64_t> fixedLocalTicks;
    std::int64_t fixedUtcOffsetTicks = 0;
};

// The wall clock, in .NET-style ticks: 100-nanosecond units since 0001-01-01 00:00:00. Tests fix "now"
// per engine so that anything seeded from the clock is reproducible.
class SystemClock {
public:
    static constexpr std::int64_t TicksPerSecond = 10'000'000;
    static constexpr std::int64_t TicksPerDay = 86'400 * TicksPerSecond;

    // The current local date-time.
    static std::int64_t NowTicks();
    // The current UTC date-time.
    static std::int64_t UtcNowTicks();

    // Fixes "now" for the current engine: local ticks, and the local offset from UTC.
    static void SetFixedNow(std::int64_t localTicks, std::int64_t utcOffsetTicks = 0);
    // Back to the real clock.
    static void ClearFixedNow();

    // The ticks of a calendar date-time (proleptic Gregorian; month 1-12, day 1-31).
    static std::int64_t Ticks(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
};

}  // namespace eng
