/*
 * Turns a map object's pixel size into whole tiles, so width 40 gives 2.
 */
#include "game/field/render/TileSizeData.h"

namespace game {

void TileSizeData::Setup(const MapObjectDef& settings) {
    FieldObjectData::Setup(settings);
    tilesWide = settings.width / 16;
    tilesHigh = settings.height / 16;
}

}  // namespace game
