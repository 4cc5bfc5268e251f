// The field actor's effect companion kept at the right depth for the actor.

#include "engine/core/Transform.h"
#include "game/field/actors/FieldActor.h"
#include "game/field/actors/SpriteSetting.h"

namespace game {

void FieldActor::SyncCompanionDepth() {
    SpriteSwitcher* companion = effectCompanion.get();
    if (companion == nullptr)
        return;
    eng::Transform* place = companion->transform();
    const eng::Vector3 local = place->localPosition();
    place->set_localPosition(eng::Vector3{local.x, local.y, -transform()->localPosition().z - 1.0f});
}

}  // namespace game
