/*
 * Finds the stopwatch table of a group, passes the named operation on to it and turns the result
 * into text. Restart is the one operation that makes a missing group. Report and ReportGroup set
 * the buffered flag, which decides whether Info, Warning and Error write to the buffer or to the
 * engine console, and it stays set until the next report. AppendLine and Stamp write to the buffer
 * whatever the flag says.
 */
#include "game/core/StopwatchLog.h"

#include <fmt/format.h>

#include <chrono>
#include <cmath>
#include <ctime>

#include "engine/core/Debug.h"
#include "engine/core/StaticReset.h"

namespace game {

namespace {
constexpr const char* kLinePrefix = "  ";
constexpr const char* kLineEnd = "\n";
constexpr const char* kWarningTag = "[warning] ";
constexpr const char* kErrorTag = "[error] ";
constexpr const char* kConsolePrefix = "[stopwatch] ";
}  // namespace

StopwatchLog& StopwatchLog::Instance() {
    static std::unique_ptr<StopwatchLog> instance;
    // Once the reset has run, the next call makes a fresh instance, so a reference kept from
    // before must not be used again.
    ENG_REGISTER_STATIC_RESET([] { instance.reset(); });
    if (instance == nullptr)
        instance = std::make_unique<StopwatchLog>();
    return *instance;
}

StopwatchTable* StopwatchLog::FindGroup(const std::string& group) {
    if (groups_ == nullptr)
        return nullptr;
    // A plain find, because indexing the map would create the group that is being looked for.
    const auto it = groups_->find(group);
    return it == groups_->end() ? nullptr : &it->second;
}

void StopwatchLog::Restart(const std::string& name, const std::string& group) {
    StopwatchTable* table = FindGroup(group);
    // After Dispose there is no map to add a group to, so Restart then does nothing and gives no
    // warning.
    if (table == nullptr && groups_ != nullptr)
        table = &groups_->emplace(group, StopwatchTable::Create()).first->second;
    if (table == nullptr)
        return;
    // The reset has to come first: Start ignores a running stopwatch, which would otherwise keep
    // its old start time and total.
    table->Reset(name);
    table->Start(name);
}

void StopwatchLog::Stop(const std::string& name, const std::string& group) {
    if (StopwatchTable* table = FindGroup(group))
        table->Stop(name);
    else
        Warning(fmt::format("Stop: no group \"{}\" for \"{}\"", group, name));
}

Stopwatch* StopwatchLog::Reset(const std::string& name, const std::string& group) {
    if (StopwatchTable* table = FindGroup(group))
        return table->Reset(name);
    Warning(fmt::format("Reset: no group \"{}\" for \"{}\"", group, name));
    return nullptr;
}

std::int64_t StopwatchLog::GetElapsedMs(const std::string& name, const std::string& group) {
    StopwatchTable* table = FindGroup(group);
    // In an existing group a name never used answers 0, not -1, and the lookup leaves a stopped
    // stopwatch behind.
    return table == nullptr ? -1 : table->ElapsedMilliseconds(name);
}

void StopwatchLog::Report(const std::string& name, const std::string& group, bool asTimeSpan, bool toBuffer) {
    // Set before the lookup, so that the warning for a missing group goes where the caller asked.
    buffered_ = toBuffer;
    StopwatchTable* table = FindGroup(group);
    if (table == nullptr) {
        Warning(fmt::format("Report: no group \"{}\" for \"{}\"", group, name));
        return;
    }
    if (asTimeSpan) {
        Info(fmt::format("{} / {}: {}", group, name, FormatTimeSpan(table->Elapsed(name))));
        return;
    }
    // Get creates a missing stopwatch, so an unknown name is reported as 0 ms; the warning is left
    // for a table without a map.
    const std::int64_t ms = table->Get(name) != nullptr ? table->ElapsedMilliseconds(name) : -1;
    if (ms == -1)
        Warning(fmt::format("Report: no time for \"{}\" in group \"{}\"", name, group));
    else
        Info(fmt::format("{} / {}: {} ms", group, name, ms));
}

void StopwatchLog::ReportGroup(const std::string& group, bool asTimeSpan, bool oneLineEach, bool toBuffer) {
    buffered_ = toBuffer;
    StopwatchTable* table = FindGroup(group);
    if (table == nullptr) {
        Warning(fmt::format("ReportGroup: no group \"{}\"", group));
        return;
    }
    std::string summary = fmt::format("Group {}:", group);
    for (const std::string& name : table->Keys()) {
        const std::string value = asTimeSpan ? FormatTimeSpan(table->Elapsed(name))
                                             : fmt::format("{} ms", table->ElapsedMilliseconds(name));
        if (oneLineEach)
            Info(fmt::format("{} / {}: {}", group, name, value));
        else
            summary += fmt::format(" {}={}", name, value);
    }
    if (!oneLineEach)
        Info(summary);
}

void StopwatchLog::RemoveGroup(const std::string& group) {
    if (StopwatchTable* table = FindGroup(group)) {
        // This destroys the group's stopwatches, so pointers obtained from Reset are invalid
        // afterwards.
        table->StopAll();
        groups_->erase(group);
    }
}

void StopwatchLog::ClearAll() {
    if (groups_ == nullptr)
        return;
    for (auto& entry : *groups_)
        entry.second.StopAll();
    groups_->clear();
}

void StopwatchLog::Dispose() {
    ClearAll();
    // From here every group lookup fails, while the text buffer and the previous stamp are kept.
    groups_.reset();
}

void StopwatchLog::AppendLine(const std::string& text) {
    buffer_ += kLinePrefix + text + kLineEnd;
}

void StopwatchLog::Stamp(const std::string& text) {
    const std::int64_t now = NowMs();
    std::string line = fmt::format("{} at {} ms", text, now);
    // Zero stands for no previous stamp. Stamps at 5000 and 5250 give the second line the ending
    // (+250 ms).
    if (previousStamp_ > 0)
        line += fmt::format(" (+{} ms)", now - previousStamp_);
    AppendLine(line);
    previousStamp_ = now;
}

std::string StopwatchLog::TakeBuffer() {
    std::string taken = std::move(buffer_);
    // A moved-from string has an unspecified value, so only the clear guarantees an empty buffer.
    buffer_.clear();
    return taken;
}

std::int64_t StopwatchLog::NowMs() {
    const auto now = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&seconds, &local);
    const auto ms =
        std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
    // The clock time 01:02:03.004 gives 3600000 + 120000 + 3000 + 4 = 3723004.
    return local.tm_hour * 3'600'000LL + local.tm_min * 60'000LL + local.tm_sec * 1'000LL + ms;
}

void StopwatchLog::Info(const std::string& text) {
    if (buffered_)
        buffer_ += text + kLineEnd;
    else
        eng::Debug::Log(kConsolePrefix + text);
}

void StopwatchLog::Warning(const std::string& text) {
    if (buffered_)
        buffer_ += kWarningTag + text + kLineEnd;
    else
        eng::Debug::LogWarning(kConsolePrefix + text);
}

void StopwatchLog::Error(const std::string& text) {
    if (buffered_)
        buffer_ += kErrorTag + text + kLineEnd;
    else
        eng::Debug::LogError(kConsolePrefix + text);
}

std::string StopwatchLog::FormatTimeSpan(double seconds) {
    // Rounding once to units of 100 ns, before splitting, lets a carry reach every field:
    // 59.99999999 seconds becomes 00:01:00.0000000.
    const auto ticks = static_cast<std::int64_t>(std::llround(seconds * 1e7));
    const std::int64_t totalSeconds = ticks / 10'000'000;
    // Hours are not wrapped into days: 90000 seconds gives 25:00:00.0000000.
    return fmt::format("{:02}:{:02}:{:02}.{:07}", totalSeconds / 3600, totalSeconds / 60 % 60,
                       totalSeconds % 60, ticks % 10'000'000);
}

}  // namespace game
