#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/json/JsonMapping.h"
#include "game/core/mapfile/MapObjectRecord.h"
#include "game/core/mapfile/MapProperty.h"

namespace game {

// One layer of a map file: a tile layer (its cells row by row, cell (x, y) at data[x + width * y]), an
// object layer (its objects), an image layer (its image path) or a group of layers (its child layers; a map
// without groups has none). The member names are the map file's keys.
struct MapLayerRecord {
    // The map format's name of the image-layer kind.
    static constexpr const char* kImageLayerType = "imagelayer";

    std::vector<std::int32_t> data;
    std::int32_t id = 0;
    std::string name;
    std::vector<MapObjectRecord> objects;
    std::string type;
    std::string image;
    std::int32_t width = 0;
    std::int32_t height = 0;
    bool visible = true;
    float opacity = 1.0f;
    std::vector<MapProperty> properties;
    std::vector<MapLayerRecord> layers;

    bool IsImageLayer() const { return type == kImageLayerType; }
    // Empties and drops the cells and the objects.
    void Release() {
        data.clear();
        data.shrink_to_fit();
        objects.clear();
        objects.shrink_to_fit();
        for (MapLayerRecord& child : layers)
            child.Release();
    }
};

FIELDS(MapLayerRecord, data, id, name, objects, type, image, width, height, visible, opacity, properties,
       layers);

}  // namespace game
