#pragma once

#include <memory>
#include <vector>

#include "game/core/mapfile/MapTileGrid.h"
#include "game/core/mapfile/MapTileset.h"
#include "game/core/mapfile/TileMapDocument.h"

namespace game {

// The tile graphics of a parsed map: the tile map document, the tile geometry built from it and its
// tilesets.
struct MapTileInfo {
    std::shared_ptr<TileMapDocument> TileMap;
    std::shared_ptr<MapTileGrid> TileMesh;
    std::shared_ptr<std::vector<MapTileset>> Tilesets;

    MapTileInfo() = default;
    MapTileInfo(std::shared_ptr<TileMapDocument> tileMap, std::shared_ptr<MapTileGrid> tileMesh,
                std::shared_ptr<std::vector<MapTileset>> tilesets)
        : TileMap(std::move(tileMap)), TileMesh(std::move(tileMesh)), Tilesets(std::move(tilesets)) {}

    // Releases the document, the geometry and each tileset (clearing its slot); all three end empty.
    void Dispose();
};

}  // namespace game
