/*
 * Copies an actor's shared settings out of its map object definition after the named base has
 * taken its own.
 */
#include "game/field/render/ActorObjectData.h"

namespace game {

void ActorObjectData::Setup(const MapObjectDef& settings) {
    NamedObjectData::Setup(settings);
    markerKind = settings.copyA;
    markerOffsetX = settings.copyB;
    markerOffsetY = settings.copyC;
    directionMask = settings.copyE;
    actorValue = settings.copyD;
    actorFlag = settings.reuseView;
    actorText = settings.textA;
}

}  // namespace game
