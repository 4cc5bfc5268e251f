#include "game/core/mapfile/MapDocument.h"

namespace game {

const MapLayerRecord* MapDocument::FindLayerById(std::int32_t id) const {
    for (const MapLayerRecord& layer : layers)
        if (layer.id == id)
            return &layer;
    return nullptr;
}

const MapLayerRecord* MapDocument::FindLayer(const std::string& layerName) const {
    for (const MapLayerRecord& layer : layers)
        if (layer.name == layerName)
            return &layer;
    return nullptr;
}

void MapDocument::Release() {
    for (MapLayerRecord& layer : layers)
        layer.Release();
    layers.clear();
    layers.shrink_to_fit();
    for (MapTileset& tileset : tilesets)
        tileset.Release();
    tilesets.clear();
    tilesets.shrink_to_fit();
}

}  // namespace game
