/*
 * Adds the record name to the base object's setup.
 */
#include "game/field/render/MoveRecordData.h"

namespace game {

void MoveRecordData::Setup(const MapObjectDef& settings) {
    FieldObjectData::Setup(settings);
    recordName = settings.scriptName;
}

}  // namespace game
