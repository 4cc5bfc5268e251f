/*
 * Pairs a map object's record with the actor that shows it, and turns the two into a history entry
 * while the actor exists. Release ends both halves; afterwards the key matches nothing and no
 * entry is made.
 */
#include "game/field/render/MapLinkPoint.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "game/core/mapfile/MapObjectDef.h"
#include "game/field/actors/FieldActor.h"
#include "game/field/actors/FieldObjectData.h"

namespace game {

MapLinkPoint::MapLinkPoint(std::int32_t mapId, std::shared_ptr<const MapObjectDef> entityRecord)
    : entityRecord_(std::move(entityRecord)), mapId_(mapId) {}

bool MapLinkPoint::HasKey(const std::string& value) const {
    return entityRecord_ != nullptr && entityRecord_->mapTextA == value;
}

std::optional<MapHistoryEntry> MapLinkPoint::ToHistoryEntry() const {
    const FieldActor* view = view_.get();
    if (view == nullptr || view->GetEntityData() == nullptr)
        return std::nullopt;
    return MapHistoryStack::CreateEntry(mapId_, view->GetEntityData()->id);
}

void MapLinkPoint::Release() {
    entityRecord_ = nullptr;
    // The object is destroyed through the reference before that is cleared; a second call finds no
    // view and does nothing.
    if (FieldActor* view = view_.get())
        eng::Object::Destroy(view->gameObject());
    view_ = nullptr;
}

FieldActor* MapLinkPoint::GetView() const {
    return view_.get();
}

void MapLinkPoint::SetView(FieldActor* view) {
    view_ = view;
}

}  // namespace game
