#include "engine/platform/SystemClock.h"

#include <chrono>
#include <ctime>

#include "engine/core/Engine.h"
#include "engine/core/Errors.h"

namespace eng {

namespace {

// 1970-01-01 in ticks since 0001-01-01.
constexpr std::int64_t kUnixEpochTicks = 621'355'968'000'000'000;

std::int64_t RealUtcTicks() {
    const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    const auto hundredNs =
        std::chrono::duration_cast<std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>>(
            sinceEpoch);
    return kUnixEpochTicks + hundredNs.count();
}

std::int64_t RealUtcOffsetTicks() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    if (localtime_r(&now, &local) == nullptr)
        return 0;
    return static_cast<std::int64_t>(local.tm_gmtoff) * SystemClock::TicksPerSecond;
}

const SystemClockState* FixedState() {
    Engine* engine = Engine::CurrentOrNull();
    if (engine == nullptr)
        return nullptr;
    const SystemClockState& state = engine->Service<SystemClockState>();
    return state.fixedLocalTicks.has_value() ? &state : nullptr;
}

}  // namespace

std::int64_t SystemClock::NowTicks() {
    if (const SystemClockState* fixed = FixedState())
        return *fixed->fixedLocalTicks;
    return RealUtcTicks() + RealUtcOffsetTicks();
}

std::int64_t SystemClock::UtcNowTicks() {
    if (const SystemClockState* fixed = FixedState())
        return *fixed->fixedLocalTicks - fixed->fixedUtcOffsetTicks;
    return RealUtcTicks();
}

void SystemClock::SetFixedNow(std::int64_t localTicks, std::int64_t utcOffsetTicks) {
    SystemClockState& state = Engine::Current().Service<SystemClockState>();
    state.fixedLocalTicks = localTicks;
    state.fixedUtcOffsetTicks = utcOffsetTicks;
}

void SystemClock::ClearFixedNow() {
    Engine::Current().Service<SystemClockState>() = SystemClockState{};
}

std::int64_t SystemClock::Ticks(int year, int month, int day, int hour, int minute, int second) {
    const std::chrono::year_month_day date{std::chrono::year(year),
                                           std::chrono::month(static_cast<unsigned>(month)),
                                           std::chrono::day(static_cast<unsigned>(day))};
    if (year < 1 || year > 9999 || !date.ok())
        throw ArgumentOutOfRangeException("Not a calendar date: " + std::to_string(year) + "-" +
                                          std::to_string(month) + "-" + std::to_string(day));
    const std::int64_t daysSinceUnixEpoch = std::chrono::sys_days(date).time_since_epoch().count();
    const std::int64_t seconds =
        static_cast<std::int64_t>(hour) * 3600 + static_cast<std::int64_t>(minute) * 60 + second;
    return kUnixEpochTicks + daysSinceUnixEpoch * TicksPerDay + seconds * TicksPerSecond;
}

}  // namespace eng
