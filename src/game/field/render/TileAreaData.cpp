/*
 * Converts a map object's pixel rectangle to whole tiles after the base setup.
 */
#include "game/field/render/TileAreaData.h"

#include "engine/math/Mathf.h"

namespace game {

eng::Rect TileAreaData::ToTileArea(const MapObjectDef& settings) {
    // Position and size round separately: x 24 and width 24, 1.5 tiles each, both become 2, so the
    // area covers tiles 2 and 3.
    const auto tiles = [](float pixels) {
        return static_cast<float>(eng::Mathf::RoundToInt(pixels / 16.0f));
    };
    return eng::Rect{tiles(settings.tilePosition.x), tiles(settings.tilePosition.y),
                     tiles(static_cast<float>(settings.width)), tiles(static_cast<float>(settings.height))};
}

void TileAreaData::Setup(const MapObjectDef& settings) {
    FieldObjectData::Setup(settings);
    tileArea = ToTileArea(settings);
}

}  // namespace game
