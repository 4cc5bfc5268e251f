/*
 * Extends the shared-position test to field objects that are not map characters, and halts a
 * character before turning it to a target.
 */
#include "game/field/render/FieldNpcProxy.h"

#include "engine/core/Component.h"
#include "engine/core/Transform.h"

namespace game {

bool FieldNpcProxy::SharesPosition(const eng::Component& other) const {
    if (FieldNpcActor::SharesPosition(other))
        return true;
    const auto* object = dynamic_cast<const IFieldObject*>(&other);
    // The base test has already judged map characters, so its no is final for them.
    if (object == nullptr || dynamic_cast<const FieldNpcActor*>(&other) != nullptr)
        return false;
    const FieldActor* actor = const_cast<IFieldObject*>(object)->GetActor();
    return actor != nullptr && StandTogether(*this, *actor);
}

void FieldNpcProxy::StopAndFace(const eng::Component& target) {
    ClearPath(true);
    FaceTowards(*target.gameObject());
}

}  // namespace game
