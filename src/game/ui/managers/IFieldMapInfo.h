#pragma once

#include <cstdint>

#include "engine/math/Vector.h"

namespace eng {
class Sprite;
}

namespace game {

// What the area map and the mini-map read of the field's current map (the field fills it in): its id, its
// size in tiles, its four loop numbers (1 and 2 non-zero: points wrap in x and y; 3 and 4 non-zero: the view
// centre is not held inside the map in x and y), the offset of its origin and the sprite of a marker icon.
class IFieldMapInfo {
public:
    virtual ~IFieldMapInfo() = default;

    virtual std::int32_t GetMapId() const = 0;
    virtual std::int32_t GetWidth() const = 0;
    virtual std::int32_t GetHeight() const = 0;
    // Loop number 1 to 4; 0 for any other number.
    virtual std::int32_t GetLoop(std::int32_t number) const = 0;
    virtual eng::Vector2 GetOriginOffset() const = 0;
    // The sprite of a marker icon id; null when there is none.
    virtual eng::Sprite* GetMarkerSprite(std::int32_t iconId) const = 0;
};

}  // namespace game
