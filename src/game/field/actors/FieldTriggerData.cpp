/*
 * Copies the settings' general-purpose values into the fields of each trigger record, once the
 * base class has done its own setup; the trigger actors read them in SetData.
 */
#include "game/field/actors/FieldTriggerData.h"

#include "game/core/mapfile/MapObjectDef.h"

namespace game::actors {

void ChanceTriggerData::Setup(const MapObjectDef& settings) {
    FieldObjectData::Setup(settings);
    range = settings.valueA;
    hits = settings.valueB;
}

void ContactTriggerData::Setup(const MapObjectDef& settings) {
    FieldObjectData::Setup(settings);
    count = settings.valueA;
}

void OffsetZoneData::Setup(const MapObjectDef& settings) {
    FieldObjectData::Setup(settings);
    offsets = {settings.valueA, settings.valueB, settings.valueC, settings.valueD};
}

}  // namespace game::actors
