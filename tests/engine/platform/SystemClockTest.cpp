/*
 * These tests check the tick arithmetic of the clock, the fixed time that tests can set, and its
 * return to real time. A fixed time is shared by static calls, so it must end either when cleared
 * or when the engine it was set under is destroyed.
 */
#include "engine/platform/SystemClock.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <ctime>

#include "engine/core/Errors.h"
#include "support/EngineTest.h"

namespace {

using eng::SystemClock;

TEST(SystemClockTest, CalendarTicksMatchTheDotNetEpoch) {
    EXPECT_EQ(SystemClock::Ticks(1, 1, 1), 0);
    // From year 1 to 1970 there are 719,162 days, and each holds 864,000,000,000 ticks.
    EXPECT_EQ(SystemClock::Ticks(1970, 1, 1), 621'355'968'000'000'000);
    EXPECT_EQ(SystemClock::Ticks(2000, 1, 1), 630'822'816'000'000'000);
    EXPECT_EQ(SystemClock::Ticks(2000, 3, 1) - SystemClock::Ticks(2000, 2, 28), 2 * SystemClock::TicksPerDay)
        << "2000 is a leap year";
    // One hour, two minutes and three seconds make 3600 + 120 + 3 = 3723 seconds.
    EXPECT_EQ(SystemClock::Ticks(2024, 5, 17, 1, 2, 3) - SystemClock::Ticks(2024, 5, 17),
              3723 * SystemClock::TicksPerSecond);
    EXPECT_THROW(SystemClock::Ticks(2023, 2, 29), eng::ArgumentOutOfRangeException);
    EXPECT_THROW(SystemClock::Ticks(0, 1, 1), eng::ArgumentOutOfRangeException);
}

using SystemClockEngineTest = EngineTest;

TEST_F(SystemClockEngineTest, FixedNowAnswersUntilCleared) {
    const std::int64_t local = SystemClock::Ticks(2024, 5, 17, 21, 0, 0);
    const std::int64_t offset = 9 * 3600 * SystemClock::TicksPerSecond;
    SystemClock::SetFixedNow(local, offset);
    EXPECT_EQ(SystemClock::NowTicks(), local);
    EXPECT_EQ(SystemClock::UtcNowTicks(), local - offset);

    SystemClock::ClearFixedNow();
    const std::int64_t unixNow =
        SystemClock::Ticks(1970, 1, 1) + std::time(nullptr) * SystemClock::TicksPerSecond;
    // The two clocks are read at different moments and one has whole seconds only, so a minute of
    // slack is allowed.
    EXPECT_LT(std::llabs(SystemClock::UtcNowTicks() - unixNow), 60 * SystemClock::TicksPerSecond);
    std::tm parts{};
    const std::time_t now = std::time(nullptr);
    localtime_r(&now, &parts);
    // The platform gives this offset in seconds east of UTC, so it is what local time has over
    // UTC.
    const std::int64_t localOffset = static_cast<std::int64_t>(parts.tm_gmtoff) * SystemClock::TicksPerSecond;
    EXPECT_LT(std::llabs(SystemClock::NowTicks() - SystemClock::UtcNowTicks() - localOffset),
              60 * SystemClock::TicksPerSecond);
}

TEST(SystemClockIsolationTest, AFixedNowEndsWithItsEngine) {
    const std::int64_t fixed = SystemClock::Ticks(2001, 1, 1);
    {
        // This host must be gone before the next one is built, hence the inner scope.
        eng::EngineHost host(testing_support::DefaultTestConfig());
        SystemClock::SetFixedNow(fixed);
        EXPECT_EQ(SystemClock::NowTicks(), fixed);
    }
    eng::EngineHost host(testing_support::DefaultTestConfig());
    EXPECT_NE(SystemClock::NowTicks(), fixed);
}

}  // namespace
