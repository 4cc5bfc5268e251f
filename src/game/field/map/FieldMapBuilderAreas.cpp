// The map builder's construction of the invisible map objects: the trigger actors, the layer gates and the
// tile areas, each from its own record.
#include <fmt/format.h>

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "game/core/mapfile/MapObjectDef.h"
#include "game/field/actors/FieldTriggerActor.h"
#include "game/field/actors/FieldTriggerData.h"
#include "game/field/map/FieldMapBuilder.h"
#include "game/field/map/MapEntityParts.h"
#include "game/field/map/MapObjectLayer.h"
#include "game/field/render/CoveredTilesData.h"
#include "game/field/render/FieldAreaActor.h"
#include "game/field/render/FieldLayerGate.h"
#include "game/field/render/FieldObjectSeams.h"
#include "game/field/render/SingleValueNamedData.h"

namespace game {

namespace {

// A trigger's box: the record's size less 2 on each axis, as the map's shapes are, so that a character on
// the next tile does not touch it.
void AddTriggerBox(eng::GameObject& object, const MapObjectDef& record) {
    auto* box = object.AddComponent<eng::BoxCollider2D>();
    box->isTrigger = true;
    box->size = {static_cast<float>(std::max(0, record.width - 2)),
                 static_cast<float>(std::max(0, record.height - 2))};
}

std::shared_ptr<FieldObjectData> AreaRecordOf(const MapObjectDef& record) {
    switch (record.type) {
        case FieldMapBuilder::kChanceTriggerType:
            return FieldObjectData::Create<actors::ChanceTriggerData>(record);
        case FieldMapBuilder::kContactTriggerType:
            return FieldObjectData::Create<actors::ContactTriggerData>(record);
        case FieldMapBuilder::kOffsetZoneType:
            return FieldObjectData::Create<actors::OffsetZoneData>(record);
        case FieldMapBuilder::kLayerGateType:
            return FieldObjectData::Create<SingleValueNamedData>(record);
        case FieldMapBuilder::kTileAreaType:
            return FieldObjectData::Create<CoveredTilesData>(record);
        default:
            return FieldObjectData::Create<FieldObjectData>(record);
    }
}

actors::FieldTrigger* AddTrigger(eng::GameObject& object, std::int32_t type) {
    switch (type) {
        case FieldMapBuilder::kChanceTriggerType:
            return object.AddComponent<actors::ChanceTrigger>();
        case FieldMapBuilder::kContactTriggerType:
            return object.AddComponent<actors::ContactTrigger>();
        case FieldMapBuilder::kOffsetZoneType:
            return object.AddComponent<actors::OffsetZone>();
        case FieldMapBuilder::kCharacterTriggerType:
            return object.AddComponent<actors::CharacterOnlyTrigger>();
        case FieldMapBuilder::kPlainTriggerType:
            return object.AddComponent<actors::PlainTrigger>();
        case FieldMapBuilder::kSecondaryTriggerType:
            return object.AddComponent<actors::SecondaryContactTrigger>();
        default:
            return nullptr;
    }
}

}  // namespace

bool FieldMapBuilder::BuildAreaObject(const FieldEntity* map, const ComponentList& components,
                                      const std::shared_ptr<MapObjectDef>& record, eng::GameObject* parent,
                                      const MapObjectLayer& layer) {
    const std::int32_t type = record->type;
    if (type < kChanceTriggerType || type > kTileAreaType)
        return false;
    std::shared_ptr<FieldObjectData> data = AreaRecordOf(*record);
    data->layer = layer.layer;
    eng::GameObject* object = eng::GameObject::Create(fmt::format("MapArea{}_{}", type, record->objectId));
    object->transform()->SetParent(parent->transform(), false);
    object->set_layer(layer.layer);
    object->transform()->set_localPosition(ComputeLocalPosition(map, *data));

    if (type == kTileAreaType) {
        auto* area = object->AddComponent<FieldTileArea>();
        area->SetEntityData(data);
        area->ApplyData();
        std::vector<FieldActor*> actors;
        for (const eng::Ref<MapObjectComponent>& component : components)
            if (component)
                if (auto* actor = component->GetComponent<FieldActor>())
                    actors.push_back(actor);
        area->Setup(&actors);
        return true;
    }
    AddTriggerBox(*object, *record);
    if (type == kLayerGateType) {
        auto* gate = object->AddComponent<FieldLayerGate>();
        gate->SetEntityData(data);
        gate->SetupFromRecord();
        gate->handler = &FieldLayerGate::MoveToGateLayer;
        return true;
    }
    // A trigger is armed from the start; the field's event logic disarms and clears it. Its event is named
    // as a gate's is: by the object name record of the map object's name value.
    actors::FieldTrigger* trigger = AddTrigger(*object, type);
    trigger->SetData(data);
    trigger->eventName = FieldObjectSeams::Current().objectName(record->nameValue).value_or(std::string());
    trigger->Enable();
    return true;
}

}  // namespace game
