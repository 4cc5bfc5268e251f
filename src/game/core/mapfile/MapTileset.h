#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/json/JsonMapping.h"
#include "game/core/mapfile/MapProperty.h"
#include "game/core/mapfile/MapTilesetTile.h"

namespace game {

// A tileset embedded in a map file: the global id of its first tile, its image, the tile size and its own
// properties (what its tile material takes). The member names are the map file's keys.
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
    std::vector<MapProperty> properties;
    // Frames already turned into global ids, by local tile id; not part of the file.
    std::shared_ptr<std::map<std::int32_t, std::shared_ptr<std::vector<TileFrame>>>> animationCache =
        std::make_shared<std::map<std::int32_t, std::shared_ptr<std::vector<TileFrame>>>>();

    // The frames of a global tile id with global tile ids (converted once, then cached); null when the
    // tileset has no tiles or that tile has no frames.
    std::shared_ptr<std::vector<TileFrame>> GetAnimationFrames(std::int32_t globalId) const {
        if (tiles.empty())
            return nullptr;
        const std::int32_t local = globalId - firstgid;
        if (const auto it = animationCache->find(local); it != animationCache->end())
            return it->second;
        for (const MapTilesetTile& tile : tiles) {
            if (tile.id != local)
                continue;
            if (tile.animation.empty())
                return nullptr;
            auto frames = std::make_shared<std::vector<TileFrame>>(tile.animation);
            for (TileFrame& frame : *frames)
                frame.tileid += firstgid;
            (*animationCache)[local] = frames;
            return frames;
        }
        return nullptr;
    }

    // Releases each tile's frames, then drops the tile list.
    void Release() {
        for (MapTilesetTile& tile : tiles)
            tile.Release();
        tiles.clear();
        tiles.shrink_to_fit();
        if (animationCache != nullptr)
            animationCache->clear();
    }
};

FIELDS(MapTileset, firstgid, name, image, imagewidth, imageheight, tilewidth, tileheight, tilecount, columns,
       tiles, properties);

}  // namespace game
