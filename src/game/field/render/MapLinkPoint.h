#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Object.h"
#include "game/field/render/MapHistoryStack.h"

namespace game {

class FieldActor;
struct MapObjectDef;

// The link record of a map entity through which the party leaves a map: the entity's map object record, its
// view (the actor whose settings name the entity; set after construction) and the map it stands on. It is
// the map-list entry the field's map-list hand-over matches by key, and the map history entry that move
// pushes.
class MapLinkPoint {
public:
    MapLinkPoint(std::int32_t mapId, std::shared_ptr<const MapObjectDef> entityRecord);

    // Whether the entity record's key, its object name (mapTextA), is the value; false once released.
    bool HasKey(const std::string& value) const;
    // (map, the entity id of the view's settings); none without a view or without settings.
    std::optional<MapHistoryEntry> ToHistoryEntry() const;
    // The map entity is gone: drops the record, destroys the view's object and drops the view.
    void Release();

    std::int32_t GetMapId() const { return mapId_; }
    const std::shared_ptr<const MapObjectDef>& GetEntityRecord() const { return entityRecord_; }
    FieldActor* GetView() const;
    void SetView(FieldActor* view);

private:
    std::shared_ptr<const MapObjectDef> entityRecord_;
    eng::Ref<FieldActor> view_;
    std::int32_t mapId_ = 0;
};

}  // namespace game
