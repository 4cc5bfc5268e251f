#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Vector.h"
#include "game/core/mapfile/MapObjectDef.h"
#include "game/field/map/DecodedMapObject.h"

namespace game {

// One object layer of an object map as the object decoder reads it: its map objects, the sorting layer its
// name gives, its name and the trigger size of its objects (one tile).
class MapObjectLayer final : public DecodedMapObject {
public:
    void Clear() override {
        objects.clear();
        objects.shrink_to_fit();
        DecodedMapObject::Clear();
    }

    std::vector<std::shared_ptr<MapObjectDef>> objects;
    std::int32_t layer = 0;
    std::string name;
    eng::Vector2 triggerSize{16.0f, 16.0f};
};

}  // namespace game
