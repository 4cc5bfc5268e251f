#include "game/field/render/DirectionalRectData.h"

#include "game/field/actors/DirectionUtil.h"

namespace game {

void DirectionalRectData::Setup(const MapObjectDef& settings) {
    RectObjectData::Setup(settings);
    pushDirection = DirectionUtil::FlagsToVector(settings.directionFlags.value_or(0));
    text = settings.textB;
    value1 = settings.valueA;
    value2 = settings.valueB;
}

}  // namespace game
