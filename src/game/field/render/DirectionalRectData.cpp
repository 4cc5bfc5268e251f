#include "game/field/render/DirectionalRectData.h"

#include "game/field/actors/DirectionUtil.h"

namespace game {

void DirectionalRectData::Setup(const MapObjectDef& settings) {
    RectObjectData::Setup(settings);
    // No bits means no push, not the facing default of FlagsToVector.
    const std::int32_t flags = settings.directionFlags.value_or(0);
    pushDirection = flags != 0 ? DirectionUtil::FlagsToVector(flags) : eng::Vector2{0.0f, 0.0f};
    text = settings.textB;
    value1 = settings.valueA;
    value2 = settings.valueB;
}

}  // namespace game
