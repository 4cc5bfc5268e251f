/*
 * Lets code on any thread write log lines by queuing them on MainThreadDispatcher, whose next
 * Update formats and logs them. The enabled switches are read when a message is submitted, so
 * turning one off does not hold back lines already queued. The time stamp is taken when the queued
 * action runs, so it shows when the line was written rather than when it was submitted. Once the
 * dispatcher is marked as created outside play, Enqueue drops new lines silently.
 */
#include "game/system/threading/ThreadSafeLog.h"

#include <atomic>
#include <chrono>
#include <cstdint>

#include "engine/core/Debug.h"
#include "engine/core/Errors.h"
#include "engine/core/Object.h"
#include "engine/core/StaticReset.h"
#include "engine/platform/SystemClock.h"
#include "game/system/threading/MainThreadDispatcher.h"

namespace game {

namespace {

constexpr char kInfoLabel[] = "INFO";
constexpr char kWarningLabel[] = "WARNING";
constexpr char kWarningPrefix[] = "(!) ";
constexpr char kErrorLabel[] = "ERROR";
constexpr char kErrorPrefix[] = "(!!) ";
constexpr char kClockWarning[] =
    "ThreadSafeLog: the current time could not be turned into text; lines go without it";

// Read and written on any thread, so atomic; relaxed is enough for independent switches.
struct Flags {
    std::atomic<bool> infoEnabled{false};
    std::atomic<bool> warningsEnabled{true};
};

Flags& ThreadSafeLogState() {
    static Flags flags;
    // The reset repeats the defaults from Flags; change both together, or a reset leaves different
    // switches than a fresh start.
    ENG_REGISTER_STATIC_RESET([] {
        flags.infoEnabled = false;
        flags.warningsEnabled = true;
    });
    return flags;
}

// Ticks (100 ns since 0001-01-01) as "yyyy-MM-dd HH:mm:ss.fff".
std::string FormatTimeStamp(std::int64_t ticks) {
    // 9999-12-31 23:59:59.9999999, the last representable instant.
    constexpr std::int64_t kMaxTicks = 3'155'378'975'999'999'999;
    constexpr std::int64_t kDaysBefore1970 = 719'162;
    if (ticks < 0 || ticks > kMaxTicks)
        throw eng::ArgumentOutOfRangeException(fmt::format("{} ticks is not a date-time", ticks));
    const std::int64_t days = ticks / eng::SystemClock::TicksPerDay;
    const std::int64_t ofDay = ticks % eng::SystemClock::TicksPerDay;
    // Day 719,162 gives 0 here, which is 1970-01-01; earlier dates give negative day counts, which
    // sys_days accepts.
    const std::chrono::year_month_day date{std::chrono::sys_days{std::chrono::days{days - kDaysBefore1970}}};
    const std::int64_t seconds = ofDay / eng::SystemClock::TicksPerSecond;
    // The remainder is taken first, then cut down, not rounded: 1,234,567 leftover ticks give 123
    // ms.
    const std::int64_t millis = ofDay % eng::SystemClock::TicksPerSecond / 10'000;
    // For 3,725 seconds into the day the fields are 01, 02 and 05.
    return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}.{:03}", static_cast<int>(date.year()),
                       static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()), seconds / 3600,
                       seconds / 60 % 60, seconds % 60, millis);
}

}  // namespace

bool ThreadSafeLog::IsInfoEnabled() {
    return ThreadSafeLogState().infoEnabled.load(std::memory_order_relaxed);
}
void ThreadSafeLog::SetInfoEnabled(bool value) {
    ThreadSafeLogState().infoEnabled.store(value, std::memory_order_relaxed);
}
bool ThreadSafeLog::AreWarningsEnabled() {
    return ThreadSafeLogState().warningsEnabled.load(std::memory_order_relaxed);
}
void ThreadSafeLog::SetWarningsEnabled(bool value) {
    ThreadSafeLogState().warningsEnabled.store(value, std::memory_order_relaxed);
}

void ThreadSafeLog::Info(std::string message) {
    if (!IsInfoEnabled())
        return;
    MainThreadDispatcher::Enqueue(
        [message = std::move(message)] { eng::Debug::Log(FormatLine("", kInfoLabel, message)); });
}

void ThreadSafeLog::Warning(std::string message) {
    if (!AreWarningsEnabled())
        return;
    MainThreadDispatcher::Enqueue([message = std::move(message)] {
        eng::Debug::LogWarning(FormatLine(kWarningPrefix, kWarningLabel, message));
    });
}

// Errors share the warnings switch and log level; only the prefix and label set them apart.
void ThreadSafeLog::Error(std::string message) {
    if (!AreWarningsEnabled())
        return;
    MainThreadDispatcher::Enqueue([message = std::move(message)] {
        eng::Debug::LogWarning(FormatLine(kErrorPrefix, kErrorLabel, message));
    });
}

std::string ThreadSafeLog::FormatLine(std::string_view prefix, std::string_view label,
                                      std::string_view message) {
    std::string stamp;
    try {
        stamp = FormatTimeStamp(eng::SystemClock::NowTicks());
    } catch (const std::exception&) {
        // A failed stamp must not cost the message: stamp stays empty and the line still goes out.
        // This notice is queued, so when FormatLine runs inside a batch it appears a frame later.
        MainThreadDispatcher::Enqueue([] { eng::Debug::LogWarning(kClockWarning); });
    }
    return fmt::format("{}{} [{}] {}", prefix, stamp, label, message);
}

std::string ThreadSafeLog::DescribeId(const eng::Object* item) {
    // The check comes first because GetInstanceID is called through the pointer. A live item with
    // id 42 gives "(id 42)".
    if (!eng::Alive(item))
        return "(no item)";
    return "(id " + std::to_string(item->GetInstanceID()) + ")";
}

}  // namespace game
