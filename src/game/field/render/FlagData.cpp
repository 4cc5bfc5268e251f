/*
 * Adds the settings' event flag to the base class's set-up.
 */
#include "game/field/render/FlagData.h"

namespace game {

void FlagData::Setup(const MapObjectDef& settings) {
    FieldObjectData::Setup(settings);
    flag = settings.eventFlag;
}

}  // namespace game
