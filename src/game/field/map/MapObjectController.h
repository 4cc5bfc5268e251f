#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/Object.h"
#include "game/field/map/MapEntityParts.h"

namespace game {

// An event entry of a map that names another map object (type 20): the entry's target object id is its
// link id.
class ControllerEventEntry : public FieldObjectData {
public:
    void Setup(const MapObjectDef& settings) override {
        FieldObjectData::Setup(settings);
        targetObjectId = settings.linkId;
    }
    std::int32_t targetObjectId = 0;
};

// An event entry linked to the layer of an object at its place (type 18): its link mode is its link id.
class LinkedEventEntry : public FieldObjectData {
public:
    void Setup(const MapObjectDef& settings) override {
        FieldObjectData::Setup(settings);
        linkMode = settings.linkId;
    }
    std::int32_t linkMode = 0;
};

// Links a type-20 event entry of a map to the map object whose object id it names (none when no object of
// the map has it).
class MapObjectController final : public MapEntityPart {
public:
    MapObjectController(std::int32_t owningMapId, std::shared_ptr<ControllerEventEntry> eventEntry)
        : mapId(owningMapId), entry(std::move(eventEntry)) {}
    void Release() override { target = nullptr; }

    std::int32_t mapId;
    std::shared_ptr<ControllerEventEntry> entry;
    eng::Ref<MapObjectComponent> target;
};

}  // namespace game
