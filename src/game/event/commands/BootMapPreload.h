#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace game {

// The background load of the boot maps as the scripts ask it: the field scene sits above the event commands,
// so the running game installs its preload here (BootMapPreloadSeams) when it starts. Main thread only.
class BootMapPreload {
public:
    virtual ~BootMapPreload() = default;
    // Queues a load of each map (entrance 1, direction 0) on a builder that shares the field scene's maps and
    // keeps that builder; false, with nothing started, where no field scene can take it.
    virtual bool Start(const std::vector<std::int32_t>& mapIds) = 0;
    // Whether a started preload is kept.
    virtual bool IsKept() const = 0;
    // Whether the kept preload holds the built map of the name.
    virtual bool IsLoaded(const std::string& mapName) const = 0;
    // Whether the kept preload has nothing queued or loading any more: a map it does not hold by then failed.
    virtual bool IsDone() const = 0;
};

}  // namespace game
