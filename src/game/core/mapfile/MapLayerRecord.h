#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/json/JsonMapping.h"
#include "game/core/mapfile/MapObjectRecord.h"
#include "game/core/mapfile/MapProperty.h"

namespace game {

// One layer of a map file: a tile layer (its cells row by row, cell (x, y) at data[x + width * y]), an
// object layer (its objects) or an image layer (its image path). The member names are the map file's keys.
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

    bool IsImageLayer() const { return type == kImageLayerType; }
    // Empties and drops the cells and the objects.
    void Release() {
        data.clear();
        data.shrink_to_fit();
        objects.clear();
        objects.shrink_to_fit();
    }
};

FIELDS(MapLayerRecord, data, id, name, objects, type, image, width, height, visible, opacity, properties);

}  // namespace game
