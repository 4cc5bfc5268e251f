#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/core/Stopwatch.h"

namespace game {

// One stopwatch per key, created (stopped) on first use, for measuring how long named steps take. A table
// made by its default constructor has no map: every per-key operation on it is harmless, Get answers null,
// the elapsed milliseconds are -1 and the elapsed seconds 0. Keys compare by value. Main thread only.
class StopwatchTable {
public:
    // A table with an empty map.
    static StopwatchTable Create();

    bool HasMap() const { return watches_ != nullptr; }

    // The key's stopwatch, created stopped on first use; null without a map.
    Stopwatch* Get(const std::string& key);
    void Start(const std::string& key);
    // Adds the running time; nothing for a stopped stopwatch.
    void Stop(const std::string& key);
    // Stops it with nothing accumulated, and answers it (null without a map).
    Stopwatch* Reset(const std::string& key);
    // Whole milliseconds: 0 for a key never used (which leaves a stopped stopwatch), -1 without a map.
    std::int64_t ElapsedMilliseconds(const std::string& key);
    // Seconds; 0 without a map.
    double Elapsed(const std::string& key);

    // Stops every stopwatch, then empties the map (nothing without one).
    void StopAll();
    // StopAll, then drops the map.
    void Dispose();

    // The keys in the table's order (none without a map).
    std::vector<std::string> Keys() const;
    std::size_t Count() const { return watches_ != nullptr ? watches_->size() : 0; }

private:
    std::shared_ptr<std::map<std::string, Stopwatch>> watches_;
};

}  // namespace game
