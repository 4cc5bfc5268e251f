/*
 * Adds one number, valueA, to what the named-object setup reads.
 */
#include "game/field/render/SingleValueNamedData.h"

namespace game {

void SingleValueNamedData::Setup(const MapObjectDef& settings) {
    NamedObjectData::Setup(settings);
    value = settings.valueA;
}

}  // namespace game
