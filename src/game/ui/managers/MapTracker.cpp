/*
 * Turns the tracked actor's world position into a point on the map drawing and its facing into a
 * heading number. GetMapPosition gets the tile from the map source, and TileToMapPosition scales
 * it by the map's size in tiles. Until Set has supplied both pointers, and again after Clear, the
 * last stored position is returned.
 */
#include "game/ui/managers/MapTracker.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "game/ui/managers/IFacingSource.h"
#include "game/ui/managers/IFieldMapSource.h"

namespace game {

void MapTracker::TileToMapPosition(eng::Vector3& out, float tileX, float tileY, float width, float height) {
    // Tile 4 on a map 10 tiles wide gives (64 + 8) / 160 × 800 = 360.
    out.x = width > 0.0f ? (tileX * kTilePixels + 8.0f) / (width * kTilePixels) * kMapSize : kMapSize;
    out.y = height > 0.0f ? (tileY * kTilePixels + 8.0f) / (height * kTilePixels) * kMapSize : kMapSize;
}

float MapTracker::HoldInsideMap(float value, float mapPixels, float viewPixels) {
    // A map smaller than the view gives an extent of 0, so the result is 0 and std::clamp's bounds
    // never cross.
    const float extent = std::max(0.0f, mapPixels - viewPixels);
    return std::clamp(value, -extent * 0.5f, extent * 0.5f);
}

void MapTracker::Set(IFieldMapSource* source, eng::Component* tracked) {
    mapSource = source;
    actor = tracked;
}

void MapTracker::Clear() {
    mapSource = nullptr;
    actor = nullptr;
}

eng::Vector3 MapTracker::GetMapPosition() {
    if (!actor || mapSource == nullptr)
        return position;
    const eng::Vector3 tile = mapSource->WorldToTile(actor->transform()->position());
    TileToMapPosition(position, tile.x, tile.y, static_cast<float>(mapSource->GetWidth()),
                      static_cast<float>(mapSource->GetHeight()));
    return position;
}

std::int32_t MapTracker::GetHeading() const {
    if (!actor)
        return 0;
    const auto* facingSource = dynamic_cast<const IFacingSource*>(actor.get());
    const eng::Vector3 facing = facingSource != nullptr ? facingSource->GetFacing() : eng::Vector3{};
    // The order decides diagonals: (-1, -1) gives 3, while (1, -1) gives 2.
    if (facing.x < 0.0f)
        return 3;
    if (facing.y < 0.0f)
        return 2;
    if (facing.x > 0.0f)
        return 1;
    return 0;
}

}  // namespace game
