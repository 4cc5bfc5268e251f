#include "game/field/render/MapObjectActor.h"

#include <typeinfo>

#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "game/field/render/MovingActorData.h"

namespace game {

void MapObjectActor::ApplyData() {
    const FieldObjectData* given = GetEntityData().get();
    const auto* record = dynamic_cast<const MovingActorData*>(given);
    if (record == nullptr)
        throw eng::InvalidCastException("The map object '" + gameObject()->name() +
                                        "' needs a MovingActorData, got " +
                                        (given != nullptr ? typeid(*given).name() : "none"));
    if (!collider)
        throw eng::NullReferenceException("The map object '" + gameObject()->name() + "' has no collider");
    if (!record->isEnabled)
        collider->isTrigger = true;
    collider->size = {record->size.x - 2.0f, record->size.y - 2.0f};
    directionMask = record->directionMask;
}

void MapObjectActor::SetMarkerKind(std::int32_t kind) {
    if (!marker)
        return;
    eng::GameObject* object = gameObject();
    const bool wasActive = object->activeSelf();
    object->SetActive(true);
    marker->SetKind(kind);
    object->SetActive(wasActive);
}

bool MapObjectActor::HideMarkerIf() {
    if (!IsMarkerActive() || !marker)
        return false;
    marker->Hide();
    return true;
}

bool MapObjectActor::ShowMarkerIf() {
    if (!IsMarkerActive() || !marker)
        return false;
    if (!marker->gameObject()->activeSelf())
        marker->gameObject()->SetActive(true);
    return true;
}

}  // namespace game
