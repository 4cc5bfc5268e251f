#pragma once

#include <cstdint>
#include <string>

namespace game {

// The saved location record of the field location state, as far as the map load request reads it.
struct SavedFieldLocation {
    std::int32_t mapId = 0;
    // -1: place the player at the saved coordinates.
    std::int32_t entryPoint = -1;
    // The transport the party uses (a Table50Record: the field's area table).
    std::int32_t transportId = 0;
    std::int32_t auxValue = 0;
    std::int32_t encounterCount = 0;
    std::int32_t encounterThreshold = 0;
    std::string viewText;
    std::int32_t leaderSlot = -1;
    // 0 flat, 1 tilted.
    std::int32_t viewMode = 0;
    // The start record chosen at new game; the map load request reads it as its event id.
    std::int32_t startRef = 0;
};

}  // namespace game
