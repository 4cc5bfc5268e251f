/*
 * Runs the base set-up first, then copies the event's values and flag from the map object's
 * definition.
 */
#include "game/field/render/EventActorData.h"

namespace game {

void EventActorData::Setup(const MapObjectDef& settings) {
    MovingActorData::Setup(settings);
    value1 = settings.valueA;
    value2 = settings.valueB;
    value3 = settings.valueC;
    eventFlag = settings.eventFlag;
}

}  // namespace game
