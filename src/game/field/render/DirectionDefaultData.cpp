/*
 * Fills in direction mask 15 when the settings carry no direction flags.
 */
#include "game/field/render/DirectionDefaultData.h"

namespace game {

void DirectionDefaultData::Setup(const MapObjectDef& settings) {
    NamedObjectData::Setup(settings);
    direction = settings.directionFlags.value_or(15);
}

}  // namespace game
