#pragma once

#include <string>
#include <vector>

#include "engine/json/JsonMapping.h"
#include "game/field/map/MapPartRef.h"

namespace game {

// One map of a map catalogue: its name and the text assets of its parts (an empty name: the part is absent).
struct MapCatalogEntry {
    std::string name;
    std::string tileMap;
    std::string collisionMap;
    std::string remapMap;
    std::string variableMap;
    std::string mapRecord;
    std::string extraMap;
    std::string overlayMap;
    std::string baseOverlayMap;
    std::string objectMap;
    // The damage floors: a layered part whose tile layers, named after the map layers, hold floor effect ids.
    std::string floorMap;
    // The route grids: a layered part whose tile layers, named after the map layers, hold each floor's route
    // cell bits (RouteGrid); without it the routes follow the walls on every floor.
    std::string routeMap;
    std::vector<MapPartRef> subObjectMaps;
    std::vector<MapPartRef> lazyParts;
    std::vector<MapPartRef> recordParts;
    std::vector<MapPartRef> routineParts;

    const std::string& GetName() const { return name; }
    const std::string& GetTileMap() const { return tileMap; }
    const std::string& GetCollisionMap() const { return collisionMap; }
    const std::string& GetRemapMap() const { return remapMap; }
    const std::string& GetVariableMap() const { return variableMap; }
    const std::string& GetMapRecord() const { return mapRecord; }
    const std::string& GetExtraMap() const { return extraMap; }
    const std::string& GetOverlayMap() const { return overlayMap; }
    const std::string& GetBaseOverlayMap() const { return baseOverlayMap; }
    const std::string& GetObjectMap() const { return objectMap; }
};

FIELDS(MapCatalogEntry, name, tileMap, collisionMap, remapMap, variableMap, mapRecord, extraMap, overlayMap,
       baseOverlayMap, objectMap, floorMap, routeMap, subObjectMaps, lazyParts, recordParts, routineParts);

}  // namespace game
