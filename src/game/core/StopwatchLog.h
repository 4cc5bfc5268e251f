#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "game/core/Stopwatch.h"
#include "game/core/StopwatchTable.h"

namespace game {

// Named stopwatches in named groups for timing loading steps, reported to the engine console or into a
// text buffer the caller collects, and a time-stamped text log of its own. One lazily made instance, on the
// main thread only.
class StopwatchLog {
public:
    static StopwatchLog& Instance();

    // Makes the group when it is new; resets and starts the stopwatch.
    void Restart(const std::string& name, const std::string& group);
    // A warning when the group is missing (nothing is created).
    void Stop(const std::string& name, const std::string& group);
    // The stopwatch reset; null with a warning when the group is missing.
    Stopwatch* Reset(const std::string& name, const std::string& group);
    // -1 when the group is missing.
    std::int64_t GetElapsedMs(const std::string& name, const std::string& group);

    // One line with the stopwatch's time (a time span, or whole milliseconds).
    void Report(const std::string& name, const std::string& group, bool asTimeSpan, bool toBuffer);
    // A line per stopwatch of the group, or one summary line.
    void ReportGroup(const std::string& group, bool asTimeSpan, bool oneLineEach, bool toBuffer);

    void RemoveGroup(const std::string& group);
    void ClearAll();
    // Ends the log's use: ClearAll, then the groups are dropped.
    void Dispose();

    void AppendLine(const std::string& text);
    // A line with the text and the time of day, and the milliseconds since the previous stamp after the
    // first.
    void Stamp(const std::string& text);
    // The buffer, which is emptied.
    std::string TakeBuffer();
    // Milliseconds since midnight on the local clock.
    static std::int64_t NowMs();

    void Info(const std::string& text);
    void Warning(const std::string& text);
    void Error(const std::string& text);

    bool IsBuffered() const { return buffered_; }
    bool HasGroup(const std::string& group) const { return groups_ != nullptr && groups_->contains(group); }

    // The time-span form of a duration: hours, minutes, seconds and seven decimals.
    static std::string FormatTimeSpan(double seconds);

private:
    StopwatchTable* FindGroup(const std::string& group);

    bool buffered_ = false;
    std::string buffer_;
    std::int64_t previousStamp_ = 0;
    std::unique_ptr<std::map<std::string, StopwatchTable>> groups_ =
        std::make_unique<std::map<std::string, StopwatchTable>>();
};

}  // namespace game
