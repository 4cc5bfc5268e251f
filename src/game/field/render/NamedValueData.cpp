/*
 * Adds one value to the named object's setup.
 */
#include "game/field/render/NamedValueData.h"

namespace game {

void NamedValueData::Setup(const MapObjectDef& settings) {
    NamedObjectData::Setup(settings);
    value = settings.valueB;
}

}  // namespace game
