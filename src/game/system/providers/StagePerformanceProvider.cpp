/*
 * Keeps a map from channel to performing character, which starts and stops edit and QueryB reads.
 */
#include "game/system/providers/StagePerformanceProvider.h"

#include <fmt/format.h>

#include "game/core/log/Log.h"

namespace game {

void StagePerformanceProvider::Initialise(const std::string& /*settings*/) {
    ready_ = true;
    performers_.clear();
}

// Uses find because operator[] would insert an entry and cannot be called on a const map.
std::int32_t StagePerformanceProvider::QueryB(std::int32_t channel) const {
    const auto performer = performers_.find(channel);
    return performer == performers_.end() ? 0 : performer->second;
}

// A start on an occupied channel replaces its performer: after (0, 5, 1) and (0, 7, 1), QueryB(1)
// gives 7.
void StagePerformanceProvider::Submit(std::int32_t kind, std::int32_t character, std::int32_t channel) {
    performers_[channel] = character;
    Log::Instance().Write(
        LogLevel::General,
        fmt::format("Performance: kind {} by character instance {} on channel {}", kind, character, channel));
}

// erase returns the number of entries removed, so stopping an empty channel logs nothing.
void StagePerformanceProvider::CallWithTwo(std::int32_t channel, std::int32_t /*second*/) {
    if (performers_.erase(channel) == 0)
        return;
    Log::Instance().Write(LogLevel::General, fmt::format("Performance: channel {} stopped", channel));
}

void StagePerformanceProvider::End() {
    ready_ = false;
    performers_.clear();
}

}  // namespace game
