#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/json/JsonMapping.h"
#include "game/core/mapfile/MapProperty.h"

namespace game {

// A vertex of a polyline or polygon object, in pixels from the object's position (y grows downwards).
struct MapPointRecord {
    float x = 0.0f;
    float y = 0.0f;
};

FIELDS(MapPointRecord, x, y);

// One object of an object layer as the map file stores it: id, name and type, position and size in pixels,
// rotation, visibility, custom properties and, for a line or a closed shape, its vertices. The map decoders
// turn it into a map object definition.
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
    std::vector<MapPointRecord> polyline;
    std::vector<MapPointRecord> polygon;
};

FIELDS(MapObjectRecord, id, name, type, x, y, width, height, rotation, visible, properties, polyline,
       polygon);

}  // namespace game
