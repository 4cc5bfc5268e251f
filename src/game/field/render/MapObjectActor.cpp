#include "game/field/render/MapObjectActor.h"

#include <typeinfo>

#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "game/field/render/MovingActorData.h"
#include "game/field/util/FieldConstants.h"

namespace game {

void MapObjectActor::ApplyData() {
    const auto* record = dynamic_cast<const MovingActorData*>(GetEntityData().get());
    if (record == nullptr) {
        const FieldObjectData* given = GetEntityData().get();
        throw eng::InvalidCastException("MapObjectActor '" + gameObject()->name() + "': a record of type " +
                                        (given != nullptr ? typeid(*given).name() : std::string("none")) +
                                        " is not a MovingActorData");
    }
    if (collider) {
        collider->isTrigger = !record->isEnabled;
        collider->size = {record->size.x - 2.0f, record->size.y - 2.0f};
    }
    directionMask = record->directionMask;
}

void MapObjectActor::SetMarkerKind(std::int32_t kind) {
    markerKind_ = kind;
    if (marker)
        marker->SetKindValue(kind);
}

bool MapObjectActor::HideMarkerIf() {
    if (!IsMarkerActive())
        return false;
    if (marker)
        marker->Hide();
    return true;
}

bool MapObjectActor::ShowMarkerIf() {
    if (!IsMarkerActive())
        return false;
    if (marker)
        marker->Show();
    return true;
}

bool MapObjectActor::IsDirectionAllowed(const eng::Vector2& direction) const {
    if (direction == eng::Vector2{0.0f, 0.0f})
        return true;
    const auto& directions = FieldConstants::FourDirections();
    for (std::size_t i = 0; i < directions.size(); ++i)
        if (directions[i] == direction)
            return (directionMask & (1 << i)) != 0;
    return false;
}

void MapObjectActor::Release() {
    marker = nullptr;
    FieldActor::Release();
}

}  // namespace game
