#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/math/Vector.h"
#include "game/core/mapfile/MapTileset.h"

namespace game {

// The geometry a map's tile layers share: four vertices per cell of a w x h cell rectangle (top-left,
// top-right, bottom-left, bottom-right, centred on the rectangle's middle, y upwards) and four texture
// coordinates per tile id (four zeros for id 0, then every tile of each tileset with a picture, row by row,
// inset by a small margin against bleeding from the neighbour tile).
class MapMeshUtil {
public:
    MapMeshUtil() = delete;

    // The most tiles one tileset picture may be cut into.
    static constexpr std::int64_t kMaxTiles = 1 << 16;

    static std::vector<eng::Vector3> BuildVertexGrid(std::int32_t width, std::int32_t height,
                                                     std::int32_t tileWidth, std::int32_t tileHeight);
    // A tileset with a picture and a tile width or height of 0 is a FormatException naming the map and the
    // tileset.
    static std::vector<eng::Vector2> BuildTileUvs(const std::vector<MapTileset>& tilesets,
                                                  const std::string& mapName);
};

}  // namespace game
