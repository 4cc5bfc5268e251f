#include "game/field/render/CoveredTilesData.h"

namespace game {

void CoveredTilesData::Setup(const MapObjectDef& settings) {
    RectObjectData::Setup(settings);
    tiles.clear();
    const float tx = pixelPosition.x / 16.0f;
    const float ty = pixelPosition.y / 16.0f;
    for (std::int32_t row = 0; row < settings.height / 16; ++row)
        for (std::int32_t column = 0; column < settings.width / 16; ++column)
            tiles.push_back(eng::Vector2{tx + static_cast<float>(column), ty + static_cast<float>(row)});
}

}  // namespace game
