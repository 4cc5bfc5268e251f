/*
 * Checks log calls that may come from any thread and reach the console only when the main thread
 * dispatcher next updates. Each test fixes the system clock, so whole lines can be compared, time
 * stamp included. Switches decide per level whether a line is written, and FormatLine builds the
 * prefix, stamp, level and message.
 */
#include "game/system/threading/ThreadSafeLog.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>

#include "engine/core/Console.h"
#include "engine/core/GameObject.h"
#include "engine/platform/SystemClock.h"
#include "game/system/threading/MainThreadDispatcher.h"
#include "support/EngineTest.h"

namespace {

using eng::SystemClock;
using game::MainThreadDispatcher;
using game::ThreadSafeLog;

// Clock ticks in one millisecond, used to set the last three digits of a stamp.
constexpr std::int64_t kMillisecond = SystemClock::TicksPerSecond / 1000;

class ThreadSafeLogTest : public EngineTest {
protected:
    ThreadSafeLogTest() {
        // Without a dispatcher the queued lines would never reach the console.
        MainThreadDispatcher::EnsureInstance();
        SystemClock::SetFixedNow(SystemClock::Ticks(2024, 3, 5, 7, 8, 9) + 123 * kMillisecond);
    }
};

TEST_F(ThreadSafeLogTest, WarningsAndErrorsWriteByDefaultAndInfoDoesNot) {
    ThreadSafeLog::Info("quiet");
    ThreadSafeLog::Warning("low memory");
    ThreadSafeLog::Error("save failed");
    ThreadSafeLog::Warning(42);
    EXPECT_TRUE(console().entries().empty()) << "lines are written on the main thread's next update";
    Frames(1);
    ASSERT_EQ(console().entries().size(), 3u);
    // Errors arrive as Warning entries too, so all three count here; only the prefix and the level
    // name tell them apart.
    EXPECT_EQ(console().Count(eng::LogType::Warning), 3u);
    EXPECT_EQ(console().entries()[0].text, "(!) 2024-03-05 07:08:09.123 [WARNING] low memory");
    EXPECT_EQ(console().entries()[1].text, "(!!) 2024-03-05 07:08:09.123 [ERROR] save failed");
    EXPECT_EQ(console().entries()[2].text, "(!) 2024-03-05 07:08:09.123 [WARNING] 42");

    console().Clear();
    ThreadSafeLog::SetInfoEnabled(true);
    // This switch silences errors along with warnings.
    ThreadSafeLog::SetWarningsEnabled(false);
    ThreadSafeLog::Info("loud");
    ThreadSafeLog::Warning("muted");
    ThreadSafeLog::Error("muted");
    Frames(1);
    ASSERT_EQ(console().entries().size(), 1u);
    EXPECT_EQ(console().entries()[0].type, eng::LogType::Log);
    EXPECT_EQ(console().entries()[0].text, "2024-03-05 07:08:09.123 [INFO] loud");
}

TEST_F(ThreadSafeLogTest, LinesFromAWorkerThreadAreStampedWhenWrittenOnTheMainThread) {
    std::thread worker([] { ThreadSafeLog::Error("from a worker"); });
    worker.join();
    // The clock moves on after the call and before the update; the line must show the later time.
    SystemClock::SetFixedNow(SystemClock::Ticks(2030, 12, 31, 23, 59, 59) + 999 * kMillisecond);
    Frames(1);
    ASSERT_EQ(console().entries().size(), 1u);
    EXPECT_EQ(console().entries()[0].text, "(!!) 2030-12-31 23:59:59.999 [ERROR] from a worker");
}

TEST_F(ThreadSafeLogTest, TimeStampCoversTheWholeCalendarAndAnUnprintableClockLeavesItEmpty) {
    // From tick 0 to the last tick of year 9999. The middle case adds 9999 ticks beyond 5
    // milliseconds and still reads .005, so fractions are cut off, not rounded.
    const std::pair<std::int64_t, std::string> cases[] = {
        {0, "0001-01-01 00:00:00.000"},
        {SystemClock::Ticks(2024, 2, 29, 12, 0, 0) + 5 * kMillisecond + 9999, "2024-02-29 12:00:00.005"},
        {SystemClock::Ticks(9999, 12, 31, 23, 59, 59) + SystemClock::TicksPerSecond - 1,
         "9999-12-31 23:59:59.999"},
    };
    for (const auto& [ticks, stamp] : cases) {
        SystemClock::SetFixedNow(ticks);
        EXPECT_EQ(ThreadSafeLog::FormatLine("p ", "L", "m"), "p " + stamp + " [L] m");
    }

    // A negative tick count has no date. The stamp becomes empty while the spaces around it stay,
    // hence two spaces in the line.
    SystemClock::SetFixedNow(-1);
    EXPECT_EQ(ThreadSafeLog::FormatLine("p ", "L", "m"), "p  [L] m");
    Frames(1);
    ASSERT_EQ(console().entries().size(), 1u) << "the clock failure is reported through the dispatcher";
    EXPECT_EQ(console().entries()[0].type, eng::LogType::Warning);
}

TEST_F(ThreadSafeLogTest, DescribeIdNamesLiveItemsOnly) {
    eng::GameObject* item = eng::GameObject::Create("item");
    EXPECT_EQ(ThreadSafeLog::DescribeId(item), "(id " + std::to_string(item->GetInstanceID()) + ")");
    EXPECT_EQ(ThreadSafeLog::DescribeId(nullptr), "(no item)");
    // Takes effect at once, so no frame is needed before the next query.
    eng::Object::DestroyImmediate(item);
    EXPECT_EQ(ThreadSafeLog::DescribeId(item), "(no item)");
}

}  // namespace
