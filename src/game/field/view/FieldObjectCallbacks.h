#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/math/Vector.h"

namespace game {

class FieldActor;
class FieldMapServices;

// The fixed id list of the tilemap objects (the map objects drawn as part of the tile map); empty until the
// game data gives it.
struct TilemapObjectIds {
    static std::vector<std::int32_t>& List();
    static bool Contains(std::int32_t id);
};

// The callbacks the touch movement and the field camera hand to their queries; each captures what it is
// made with.
struct FieldObjectCallbacks {
    // False for an object whose visual is inactive; otherwise whether the local position of its transform
    // equals the position.
    static std::function<bool(const FieldActor&)> IsAtCapturedPosition(eng::Vector3 position);
    // False for an object whose visual is inactive; otherwise true while the count is 1 or less, else
    // whether the id of the object's map data is one of the tilemap objects.
    static std::function<bool(const FieldActor&)> IsEligibleTarget(std::int32_t count);
    // False while the holder gives no map services; otherwise asks them whether the point picks a cell, and
    // when it does resolves the saved location's leader slot and answers their follow-up asked with true.
    static std::function<bool()> TryCellAndResolveSlot(std::function<FieldMapServices*()> services,
                                                       eng::Vector2 point);
};

}  // namespace game
