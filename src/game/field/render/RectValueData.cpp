/*
 * Adds one value to the area object's setup.
 */
#include "game/field/render/RectValueData.h"

namespace game {

void RectValueData::Setup(const MapObjectDef& settings) {
    RectObjectData::Setup(settings);
    value = settings.valueA;
}

}  // namespace game
