#include "game/core/mapfile/TileMapDocument.h"

namespace game {

const MapLayerRecord* TileMapDocument::FindLayer(const std::string& name) const {
    for (const MapLayerRecord& layer : layers)
        if (layer.name == name)
            return &layer;
    return nullptr;
}

void TileMapDocument::Release() {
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
