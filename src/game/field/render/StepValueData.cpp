/*
 * Fills a step marker's record on top of the base setup.
 */
#include "game/field/render/StepValueData.h"

namespace game {

void StepValueData::Setup(const MapObjectDef& settings) {
    FieldObjectData::Setup(settings);
    value = settings.valueA;
    markerValue = -1;
    // Unset keeps the direction as it stands; 0 gives 4, 2 changes nothing.
    if (settings.directionFlags && *settings.directionFlags <= 0)
        direction = 4;
}

}  // namespace game
