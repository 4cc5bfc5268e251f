#pragma once

#include <cstdint>
#include <string>

namespace game {

// The destination a map-change trigger stores: the map and its names as the trigger was built with them,
// and the entrance point to arrive at.
struct MapTriggerDestination {
    std::int32_t mapId = 0;
    std::string assetGroupName;
    std::string mapName;
    std::int32_t entrance = -1;
};

}  // namespace game
