#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "game/field/render/NamedObjectData.h"

namespace game {

// A link to another map: its id, the map's name and key (none without a map record of that id) and
// the entry point there.
class MapLinkData : public NamedObjectData {
public:
    void Setup(const MapObjectDef& settings) override;

    std::int32_t targetMapId = 0;
    std::optional<std::string> targetMapName;
    std::optional<std::string> targetMapKey;
    std::int32_t entryPoint = 0;
    // The action the link plays before the change (a door, stairs or a warp); empty for none.
    std::string action;
    // The map object linked to the link (its record's link id; 0 for none): a door whose linked object has
    // a due event runs that event instead of its map change.
    std::int32_t linkedObjectId = 0;
    // A fade link's tile on its own map (the record's valueA and valueB).
    struct Tile {
        std::int32_t x = 0;
        std::int32_t y = 0;
    } targetTile;
};

}  // namespace game
