#pragma once

#include <string>
#include <vector>

#include "game/core/mapfile/MapLayerRecord.h"
#include "game/core/mapfile/MapTileset.h"

namespace game {

// What every document of the map file format does with its layer and tileset lists.
struct MapLayerLists {
    // The first layer whose name equals the name, or null.
    static const MapLayerRecord* FindByName(const std::vector<MapLayerRecord>& layers,
                                            const std::string& name);
    // Releases every layer and tileset, then drops both lists with their memory.
    static void Release(std::vector<MapLayerRecord>& layers, std::vector<MapTileset>& tilesets);
};

}  // namespace game
