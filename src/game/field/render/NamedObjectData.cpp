#include "game/field/render/NamedObjectData.h"

#include "game/field/render/FieldObjectSeams.h"

namespace game {

void NamedObjectData::Setup(const MapObjectDef& settings) {
    FieldObjectData::Setup(settings);
    nameId = settings.nameValue;
    nameKey = FieldObjectSeams::Current().objectName(nameId);
    valueA = settings.cellValue;
    valueB = settings.initialNumber;
    valueC = settings.optionalValue.value_or(0);
    namedFlag = settings.highlight;
    slotIndex = settings.objectIndex;
}

}  // namespace game
