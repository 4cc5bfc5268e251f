/*
 * Takes a rectangle's size in tiles from the actor's record and tests points against it around the
 * actor's current position, so before SetupFromRecord both sizes are 0 and no point is inside.
 */
#include "game/field/render/FieldTileRectArea.h"

#include <memory>

#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/field/render/TileSizeData.h"

namespace game {

void FieldTileRectArea::SetupFromRecord() {
    const auto record = std::dynamic_pointer_cast<TileSizeData>(GetEntityData());
    if (record == nullptr)
        throw eng::InvalidCastException("FieldTileRectArea '" + gameObject()->name() +
                                        "': its record is not a TileSizeData record");
    widthTiles_ = record->tilesWide;
    heightTiles_ = record->tilesHigh;
}

bool FieldTileRectArea::ContainsPoint(const eng::Vector3& point) const {
    const eng::Vector3 at = transform()->position();
    if (point.z != at.z)
        return false;
    // A tile is 16 units, so 3 tiles give a half width of 24: with the actor at x 100, x 77 is
    // inside and x 76 is not.
    const float hx = static_cast<float>(widthTiles_) * 16.0f / 2.0f;
    const float hy = static_cast<float>(heightTiles_) * 16.0f / 2.0f;
    return at.x - hx < point.x && point.x < at.x + hx && at.y - hy < point.y && point.y < at.y + hy;
}

}  // namespace game
