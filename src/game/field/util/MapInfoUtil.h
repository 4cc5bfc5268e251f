#pragma once

#include <cstdint>

namespace game {

struct TileMapDocument;

class MapInfoUtil {
public:
    MapInfoUtil() = delete;

    // The number of entries of the map's layer list; a missing description is a NullReferenceException.
    static std::int32_t CountLayers(const TileMapDocument* map);
};

}  // namespace game
