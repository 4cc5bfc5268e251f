/*
 * Lists the tiles under a rectangle, taking its position from the base set-up and starting from an
 * empty list each time.
 */
#include "game/field/render/CoveredTilesData.h"

#include <fmt/format.h>

#include "engine/core/Errors.h"

namespace game {

void CoveredTilesData::Setup(const MapObjectDef& settings) {
    RectObjectData::Setup(settings);
    tiles.clear();
    // 64-bit counts keep the product below from wrapping before the limit is checked.
    const std::int64_t columns = settings.width / 16;
    const std::int64_t rows = settings.height / 16;
    // More tiles than any map holds is broken data, not an area to list.
    if (columns > 0 && rows > 0 && columns * rows > kMaxTiles)
        throw eng::ArgumentException(fmt::format("Map object {} covers {} x {} tiles, more than a map holds",
                                                 settings.objectId, columns, rows));
    // A 40 x 16 area at pixel (32, 48) lists (2, 3) and (3, 3).
    const float tx = pixelPosition.x / 16.0f;
    const float ty = pixelPosition.y / 16.0f;
    for (std::int32_t row = 0; row < settings.height / 16; ++row)
        for (std::int32_t column = 0; column < settings.width / 16; ++column)
            tiles.push_back(eng::Vector2{tx + static_cast<float>(column), ty + static_cast<float>(row)});
}

}  // namespace game
