/*
 * Converts between tile points and world positions on a map centred on the origin, with y flipped
 * because tile rows count downwards. The virtual methods pass the current map size to the static
 * ones, which work for a map of any size.
 */
#include "game/field/movement/FieldMapServices.h"

#include <cmath>

#include "game/field/actors/SortingLayerUtil.h"

namespace game {

eng::Vector3 FieldMapServices::TileToWorld(const eng::Vector3& tile) const {
    return TileToWorldOnMap(tile, GetMapSize());
}

eng::Vector3 FieldMapServices::TileToWorldOnMap(const eng::Vector3& tile, const eng::Vector2Int& size) {
    const float w = static_cast<float>(size.x) * 0.5f;
    const float h = static_cast<float>(size.y) * 0.5f;
    // The floor comes from tile z; only 0 to 2 have a drawing order, and others get z 0.
    const int floor = static_cast<int>(tile.z);
    const float z =
        floor >= 0 && floor <= 2 ? static_cast<float>(SortingLayerUtil::LayerToBaseOrder(9 + floor)) : 0.0f;
    // The 8 moves the point to the tile's centre. On a 20 by 15 map tile (0,0) lies at (-152,
    // 112).
    return eng::Vector3{(tile.x - w) * 16.0f + 8.0f, (h - 1.0f - tile.y) * 16.0f + 8.0f, z};
}

eng::Vector3 FieldMapServices::WorldToTile(const eng::Vector3& world) const {
    return WorldToTileOnMap(world, GetMapSize());
}

eng::Vector3 FieldMapServices::WorldToTileOnMap(const eng::Vector3& world, const eng::Vector2Int& size) {
    // 0.0625 is 1/16. On the 20 by 15 map (-152, 112) gives floor(0.5) and floor(0.5), so tile
    // (0,0) again; floor also keeps positions left of the map negative. The floor number is lost
    // on the way back.
    const float x = std::floor(static_cast<float>(size.x) * 0.5f + world.x * 0.0625f);
    const float y = std::floor(static_cast<float>(size.y) * 0.5f - world.y * 0.0625f);
    return eng::Vector3{x, y, 0.0f};
}

void FieldMapServices::NormalizeTile(std::int32_t& tileX, std::int32_t& tileY) const {
    const eng::Rect loop = GetLoopRect();
    const eng::Vector2Int size = GetMapSize();
    if (loop.width > 0.0f && size.x > 0)
        tileX = ((tileX % size.x) + size.x) % size.x;
    if (loop.height > 0.0f && size.y > 0)
        tileY = ((tileY % size.y) + size.y) % size.y;
}

}  // namespace game
