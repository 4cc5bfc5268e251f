#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace game {

// One entry of a map screen: a thing on the map with a marker and, while listed, a row with its detail (the
// four numbers and the icon keys). Filled by whoever opens the screen; the screen only reads it.
struct MapScreenEntry {
    std::int32_t id = 0;
    // Rows are made only for entries with a group; a marker whose group another marker links to lights that
    // marker too.
    std::int32_t groupId = 0;
    std::int32_t linkId = 0;
    std::int32_t listedIconIndex = 0;
    std::int32_t otherIconIndex = 0;
    // Map picture units, y growing downwards.
    float x = 0.0f;
    float y = 0.0f;
    bool listed = false;
    std::string nameKey;
    std::int32_t numberA = 0;
    std::int32_t numberB = 0;
    std::int32_t numberC = 0;
    std::int32_t numberD = 0;
    std::vector<std::int32_t> iconKeys;
};

}  // namespace game
