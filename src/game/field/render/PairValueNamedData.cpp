/*
 * Adds a pair of values to the named object's setup.
 */
#include "game/field/render/PairValueNamedData.h"

namespace game {

void PairValueNamedData::Setup(const MapObjectDef& settings) {
    NamedObjectData::Setup(settings);
    value1 = settings.valueA;
    value2 = settings.valueB;
}

}  // namespace game
