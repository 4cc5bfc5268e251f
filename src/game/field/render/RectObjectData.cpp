#include "game/field/render/RectObjectData.h"

namespace game {

void RectObjectData::Setup(const MapObjectDef& settings) {
    FieldObjectData::Setup(settings);
    const float width = static_cast<float>(settings.width);
    const float height = static_cast<float>(settings.height);
    area = eng::Rect{origin.x - width / 2.0f, origin.y - height / 2.0f, width, height};
    areaFlag = settings.reuseView;
    isSolid = settings.cellLayerFlag.value_or(true);
    partnerId = settings.linkId;
}

}  // namespace game
