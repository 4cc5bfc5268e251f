/*
 * Turns map settings into an area object with a rectangle.
 */
#include "game/field/render/RectObjectData.h"

namespace game {

eng::Rect RectObjectData::ToArea(const MapObjectDef& settings) {
    const float width = static_cast<float>(settings.width);
    const float height = static_cast<float>(settings.height);
    // Half the size comes off the centre: centre (100, 50) with size 32 by 16 gives the corner
    // (84, 42).
    return eng::Rect{settings.worldPosition.x - width / 2.0f, settings.worldPosition.y - height / 2.0f, width,
                     height};
}

void RectObjectData::Setup(const MapObjectDef& settings) {
    FieldObjectData::Setup(settings);
    area = ToArea(settings);
    areaFlag = settings.reuseView;
    isSolid = settings.cellLayerFlag.value_or(true);
    partnerId = settings.linkId;
}

}  // namespace game
