/*
 * Adds two values and a linked object to the base object's setup.
 */
#include "game/field/render/RefValueData.h"

namespace game {

void RefValueData::Setup(const MapObjectDef& settings) {
    FieldObjectData::Setup(settings);
    value1 = settings.valueA;
    linkedObject = settings.linkedObject;
    value2 = settings.valueB;
}

}  // namespace game
