/*
 * Finds a layer by name in list order and tears down a document's layer and tileset lists, working
 * on the caller's vectors and keeping no state.
 */
#include "game/core/mapfile/MapLayerLists.h"

namespace game {

const MapLayerRecord* MapLayerLists::FindByName(const std::vector<MapLayerRecord>& layers,
                                                const std::string& name) {
    for (const MapLayerRecord& layer : layers)
        if (layer.name == name)
            return &layer;
    return nullptr;
}

void MapLayerLists::Release(std::vector<MapLayerRecord>& layers, std::vector<MapTileset>& tilesets) {
    for (MapLayerRecord& layer : layers)
        layer.Release();
    layers.clear();
    // clear() keeps the capacity, so this asks for the memory back.
    layers.shrink_to_fit();
    for (MapTileset& tileset : tilesets)
        tileset.Release();
    tilesets.clear();
    tilesets.shrink_to_fit();
}

}  // namespace game
