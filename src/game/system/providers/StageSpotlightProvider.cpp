/*
 * Keeps one featured id, which Request overwrites and both CallWithTwo and End put back to 0; only
 * Request and CallWithTwo write to the log.
 */
#include "game/system/providers/StageSpotlightProvider.h"

#include <fmt/format.h>

#include "game/core/log/Log.h"

namespace game {

void StageSpotlightProvider::Initialise(const std::string& /*settings*/) {
    ready_ = true;
    featured_ = 0;
}

bool StageSpotlightProvider::Request(std::int32_t value) {
    featured_ = value;
    Log::Instance().Write(LogLevel::General, fmt::format("Spotlight: character instance {} featured", value));
    return true;
}

void StageSpotlightProvider::CallWithTwo(std::int32_t /*first*/, std::int32_t /*second*/) {
    // Zero stands for nobody featured, so an end before a start, or a second end in a row, logs
    // nothing.
    if (featured_ == 0)
        return;
    Log::Instance().Write(LogLevel::General,
                          fmt::format("Spotlight: character instance {} no longer featured", featured_));
    featured_ = 0;
}

void StageSpotlightProvider::End() {
    ready_ = false;
    featured_ = 0;
}

}  // namespace game
