/*
 * Looks up a map's layers and releases them, leaving name search and release to MapLayerLists.
 */
#include "game/core/mapfile/MapDocument.h"

#include "game/core/mapfile/MapLayerLists.h"

namespace game {

// The pointer refers into layers, so it must not be used after the list changes.
const MapLayerRecord* MapDocument::FindLayerById(std::int32_t id) const {
    for (const MapLayerRecord& layer : layers)
        if (layer.id == id)
            return &layer;
    return nullptr;
}

const MapLayerRecord* MapDocument::FindLayer(const std::string& layerName) const {
    return MapLayerLists::FindByName(layers, layerName);
}

void MapDocument::Release() {
    MapLayerLists::Release(layers, tilesets);
}

}  // namespace game
