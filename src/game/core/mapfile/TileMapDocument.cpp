/*
 * Finds a layer by name and releases the map's layers and tilesets, both through the MapLayerLists
 * helpers.
 */
#include "game/core/mapfile/TileMapDocument.h"

#include "game/core/mapfile/MapLayerLists.h"

namespace game {

const MapLayerRecord* TileMapDocument::FindLayer(const std::string& name) const {
    return MapLayerLists::FindByName(layers, name);
}

void TileMapDocument::Release() {
    MapLayerLists::Release(layers, tilesets);
}

}  // namespace game
