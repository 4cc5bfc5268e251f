/*
 * Releases the tile map, mesh and tilesets, nulling each pointer afterwards so that a repeated
 * Dispose finds nothing left to release.
 */
#include "game/field/map/MapTileInfo.h"

namespace game {

void MapTileInfo::Dispose() {
    if (TileMap != nullptr) {
        TileMap->Release();
        TileMap = nullptr;
    }
    if (TileMesh != nullptr) {
        TileMesh->Release();
        TileMesh = nullptr;
    }
    if (Tilesets != nullptr) {
        for (MapTileset& tileset : *Tilesets)
            tileset.Release();
        Tilesets->clear();
        Tilesets = nullptr;
    }
}

}  // namespace game
