/*
 * Extends the base object setup by copying two values from the settings.
 */
#include "game/field/render/ValueData.h"

namespace game {

void ValueData::Setup(const MapObjectDef& settings) {
    FieldObjectData::Setup(settings);
    value1 = settings.valueA;
    value2 = settings.valueB;
}

}  // namespace game
