/*
 * Adds four values, taken in order from valueA to valueD, to the named object's setup.
 */
#include "game/field/render/QuadValueData.h"

namespace game {

void QuadValueData::Setup(const MapObjectDef& settings) {
    NamedObjectData::Setup(settings);
    value1 = settings.valueA;
    value2 = settings.valueB;
    value3 = settings.valueC;
    value4 = settings.valueD;
}

}  // namespace game
