/*
 * Keeps the stopwatches in a map behind a shared pointer, so copies of a table work on the same
 * stopwatches. The per-key calls go through Get, so even reading or stopping an unknown key adds
 * it.
 */
#include "game/core/StopwatchTable.h"

namespace game {

StopwatchTable StopwatchTable::Create() {
    StopwatchTable table;
    table.watches_ = std::make_shared<std::map<std::string, Stopwatch>>();
    return table;
}

Stopwatch* StopwatchTable::Get(const std::string& key) {
    if (watches_ == nullptr)
        return nullptr;
    // Map entries stay in place when others are added, so the pointer holds until StopAll clears
    // the map.
    return &(*watches_)[key];
}

void StopwatchTable::Start(const std::string& key) {
    if (Stopwatch* watch = Get(key))
        watch->Start();
}

void StopwatchTable::Stop(const std::string& key) {
    if (Stopwatch* watch = Get(key))
        watch->Stop();
}

Stopwatch* StopwatchTable::Reset(const std::string& key) {
    Stopwatch* watch = Get(key);
    if (watch != nullptr)
        watch->Reset();
    return watch;
}

std::int64_t StopwatchTable::ElapsedMilliseconds(const std::string& key) {
    const Stopwatch* watch = Get(key);
    return watch != nullptr ? watch->GetElapsedMilliseconds() : -1;
}

double StopwatchTable::Elapsed(const std::string& key) {
    const Stopwatch* watch = Get(key);
    return watch != nullptr ? watch->GetElapsedSeconds() : 0.0;
}

void StopwatchTable::StopAll() {
    if (watches_ == nullptr)
        return;
    for (auto& [key, watch] : *watches_)
        watch.Stop();
    watches_->clear();
}

void StopwatchTable::Dispose() {
    StopAll();
    // Drops this table's pointer only; a copy made earlier still has the map, now empty.
    watches_ = nullptr;
}

std::vector<std::string> StopwatchTable::Keys() const {
    std::vector<std::string> keys;
    if (watches_ != nullptr)
        for (const auto& entry : *watches_)
            keys.push_back(entry.first);
    return keys;
}

}  // namespace game
