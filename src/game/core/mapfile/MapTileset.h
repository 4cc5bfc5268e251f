#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/json/JsonMapping.h"
#include "game/core/mapfile/MapTilesetTile.h"

namespace game {

// A tileset embedded in a map file: the global id of its first tile, its image and the tile size. The member
// names are the map file's keys.
struct MapTileset {
    std::int32_t firstgid = 0;
    std::string name;
    std::string image;
    std::int32_t imagewidth = 0;
    std::int32_t imageheight = 0;
    std::int32_t tilewidth = 0;
    std::int32_t tileheight = 0;
    std::int32_t tilecount = 0;
    std::int32_t columns = 0;
    std::vector<MapTilesetTile> tiles;

    // Releases each tile's frames, then drops the tile list.
    void Release() {
        for (MapTilesetTile& tile : tiles)
            tile.Release();
        tiles.clear();
        tiles.shrink_to_fit();
    }
};

FIELDS(MapTileset, firstgid, name, image, imagewidth, imageheight, tilewidth, tileheight, tilecount, columns,
       tiles);

}  // namespace game
