#pragma once

#include <memory>
#include <vector>

#include "game/core/mapfile/MapDocument.h"
#include "game/field/map/DecodedMapObject.h"

namespace game {

// The object map part of a parsed map and the map objects decoded from it.
struct MapEntityInfo {
    std::shared_ptr<MapDocument> ObjectMap;
    std::shared_ptr<std::vector<std::shared_ptr<DecodedMapObject>>> Objects;

    // Releases the document and drops it, then clears each object's held list and its slot, and drops the
    // array.
    void Dispose();
};

}  // namespace game
