#include "game/field/render/ValuePairData.h"

namespace game {

void ValuePairData::Setup(const MapObjectDef& settings) {
    FieldObjectData::Setup(settings);
    count = settings.countValue;
    value = settings.valueA;
}

}  // namespace game
