#pragma once

#include <cstdint>

#include "engine/math/Rect.h"
#include "engine/math/Vector.h"

namespace game {

// The field map as the area map's trackers read it (the field fills it in): world positions to tiles, the
// size in tiles, the origin, the area rectangle at a position (a zero size on an axis that does not hold the
// view), whether the tracked actor is placed on the map, and a map flag by number.
class IFieldMapSource {
public:
    virtual ~IFieldMapSource() = default;

    virtual eng::Vector3 WorldToTile(const eng::Vector3& world) const = 0;
    virtual std::int32_t GetWidth() const = 0;
    virtual std::int32_t GetHeight() const = 0;
    virtual eng::Vector2 GetOrigin() const = 0;
    virtual eng::Rect GetAreaRect(const eng::Vector3& position) const = 0;
    virtual bool IsActorPlaced() const = 0;
    virtual bool QueryFlag(std::int32_t flag) const = 0;
};

}  // namespace game
