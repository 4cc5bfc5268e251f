/*
 * Derives one object's area twice from the same settings, through the static converters of two
 * other data classes.
 */
#include "game/field/render/DualAreaData.h"

#include "game/field/render/RectObjectData.h"
#include "game/field/render/TileAreaData.h"

namespace game {

void DualAreaData::Setup(const MapObjectDef& settings) {
    FieldObjectData::Setup(settings);
    tileArea = TileAreaData::ToTileArea(settings);
    area = RectObjectData::ToArea(settings);
}

}  // namespace game
