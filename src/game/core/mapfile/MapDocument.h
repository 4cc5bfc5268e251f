#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/json/JsonMapping.h"
#include "game/core/mapfile/MapLayerRecord.h"
#include "game/core/mapfile/MapProperty.h"
#include "game/core/mapfile/MapTileset.h"

namespace game {

// A layered map part of a field map (its collision, remap, variable, overlay and object documents): the same
// map file format as the tile map, of which the map code reads only the layers. The member names are the
// format's keys.
struct MapDocument {
    std::string name;
    std::vector<MapLayerRecord> layers;
    std::string orientation;
    std::string renderorder;
    std::string tiledversion;
    std::string type;
    std::int32_t width = 0;
    std::int32_t height = 0;
    std::int32_t tilewidth = 0;
    std::int32_t tileheight = 0;
    std::int32_t nextlayerid = 0;
    std::int32_t nextobjectid = 0;
    std::vector<MapTileset> tilesets;
    std::vector<MapProperty> properties;

    // The first layer whose id (or name) equals the argument, or null.
    const MapLayerRecord* FindLayerById(std::int32_t id) const;
    const MapLayerRecord* FindLayer(const std::string& layerName) const;
    // Releases each layer, then drops the layer list and the tilesets.
    void Release();
};

FIELDS(MapDocument, name, layers, orientation, renderorder, tiledversion, type, width, height, tilewidth,
       tileheight, nextlayerid, nextobjectid, tilesets, properties);

}  // namespace game
