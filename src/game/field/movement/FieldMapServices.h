#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/Rect.h"
#include "engine/math/Vector.h"
#include "game/field/movement/RouteGrid.h"

namespace game {

// What field code asks of the current map (the field map controller answers it): its size in tiles, the
// conversions between world positions and tile points (tile x, tile y, floor), its loop rectangle and its
// route grids. The map is centred on the world origin; a tile is 16 units; tile y grows downwards.
class FieldMapServices {
public:
    virtual ~FieldMapServices() = default;

    // The current map's width and height in tiles.
    virtual eng::Vector2Int GetMapSize() const = 0;
    // The loop rectangle in world units: a zero size on an axis that does not loop.
    virtual eng::Rect GetLoopRect() const { return eng::Rect{}; }
    // One grid per floor, covering the map (three times along a looping axis, the map in the middle third).
    virtual std::vector<RouteGrid> GetRouteGrids(const eng::Vector3& start,
                                                 const eng::Vector3& goal) const = 0;

    // x = (tile x − W/2) × 16 + 8, y = (H/2 − 1 − tile y) × 16 + 8, z = the drawing order of floor 0, 1 or 2
    // (layers 9 to 11), 0 for any other floor.
    virtual eng::Vector3 TileToWorld(const eng::Vector3& tile) const;
    // The same on a map of the size given (tiles).
    static eng::Vector3 TileToWorldOnMap(const eng::Vector3& tile, const eng::Vector2Int& size);
    static eng::Vector3 WorldToTileOnMap(const eng::Vector3& world, const eng::Vector2Int& size);
    // (floor(W/2 + x/16), floor(H/2 − y/16), 0): the tile under the position, floor 0.
    virtual eng::Vector3 WorldToTile(const eng::Vector3& world) const;
    // Wraps the tile into the map on the axes that loop.
    virtual void NormalizeTile(std::int32_t& tileX, std::int32_t& tileY) const;
    // The touch queries of the field camera: whether a screen point picks a cell of the map, and the
    // follow-up that acts on it; a map without touch answers false to both.
    virtual bool TestPoint(const eng::Vector2& /*point*/) { return false; }
    virtual bool ConfirmPoint(bool /*flag*/) { return false; }
    // The position to test and to step to when an actor steps aside onto it; the position itself here.
    virtual eng::Vector3 AdjustPosition(const eng::Vector3& position) const { return position; }
    // Whether the map's collision data forbids standing at the position; never here.
    virtual bool IsTileBlocked(const eng::Vector3& /*position*/) const { return false; }
};

}  // namespace game
