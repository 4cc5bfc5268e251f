#pragma once

#include <cstdint>
#include <string>

#include "game/core/mapfile/PropertyApplier.h"

namespace game {

// What an image layer of a tile map draws with, from the layer's custom properties (the property names are
// the field names): the asset group of its pictures and their extra comma-separated list, the character
// animation whose actor view it shows instead (an id above 0) and whether that view is shared, a paired
// asset, and in mode 1 up to two textures of the tile texture group for the map's own copy of the layer.
struct MapTileEntrySettings {
    std::string group;
    std::string images;
    std::int32_t animationId = 0;
    bool reuse = false;
    std::string pairedGroup;
    std::string pairedName;
    std::int32_t mode = 0;
    std::string mapTextureA;
    std::string mapTextureB;

    static const PropertyTable<MapTileEntrySettings>& Properties();
};

}  // namespace game
