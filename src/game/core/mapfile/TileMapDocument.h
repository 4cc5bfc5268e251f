#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/json/JsonMapping.h"
#include "game/core/mapfile/MapLayerRecord.h"
#include "game/core/mapfile/MapTileset.h"

namespace game {

// The tile map of a field map: an orthogonal map of finite tile layers, object layers and image layers with
// embedded tilesets, in the map editor's JSON map format. The member names are the format's keys.
struct TileMapDocument {
    std::int32_t height = 0;
    bool infinite = false;
    std::vector<MapLayerRecord> layers;
    std::int32_t nextlayerid = 0;
    std::int32_t nextobjectid = 0;
    std::string orientation;
    std::string renderorder;
    std::string tiledversion;
    std::int32_t tileheight = 0;
    std::vector<MapTileset> tilesets;
    std::int32_t tilewidth = 0;
    std::string type;
    float version = 0.0f;
    std::int32_t width = 0;
    // "#AARRGGBB", or empty.
    std::string backgroundcolor;
    std::vector<MapProperty> properties;

    // The first layer whose name equals the name, or null.
    const MapLayerRecord* FindLayer(const std::string& name) const;
    // Releases every layer and tileset, then drops both lists.
    void Release();
};

FIELDS(TileMapDocument, height, infinite, layers, nextlayerid, nextobjectid, orientation, renderorder,
       tiledversion, tileheight, tilesets, tilewidth, type, version, width, backgroundcolor, properties);

}  // namespace game
