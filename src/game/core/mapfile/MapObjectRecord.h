#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/json/JsonMapping.h"
#include "game/core/mapfile/MapProperty.h"

namespace game {

// One object of an object layer as the map file stores it: id, name and type, position and size in pixels,
// rotation, visibility and custom properties. The map decoders turn it into a map object definition.
struct MapObjectRecord {
    std::int32_t id = 0;
    std::string name;
    std::string type;
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;
    float rotation = 0.0f;
    bool visible = true;
    std::vector<MapProperty> properties;
};

FIELDS(MapObjectRecord, id, name, type, x, y, width, height, rotation, visible, properties);

}  // namespace game
