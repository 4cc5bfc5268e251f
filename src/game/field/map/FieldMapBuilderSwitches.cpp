// The map builder's construction of the switch kinds: switch objects and the one-way boxes they guard, jump
// and timer areas, fading sprites, anchored and parts actors and tile rectangles, each from its record, and
// their set-up once every object of the map is built.
#include <fmt/format.h>

#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Sprite.h"
#include "game/core/mapfile/MapTileGrid.h"
#include "game/core/mapfile/TileAnimation.h"
#include "game/field/actors/FieldFadeSprite.h"
#include "game/field/actors/FieldPartsActor.h"
#include "game/field/map/FieldEntity.h"
#include "game/field/map/FieldMapBuilder.h"
#include "game/field/map/FieldMapSwitchKinds.h"
#include "game/field/map/MapEntityParts.h"
#include "game/field/map/MapObjectLayer.h"
#include "game/field/render/FieldSwitchAreas.h"
#include "game/field/render/FieldTileRectArea.h"
#include "game/field/render/SwitchAreaData.h"
#include "game/field/render/TileSizeData.h"

namespace game {

namespace {

using Kinds = FieldMapSwitchKinds;

// The sprite of a fading sprite: a sprite cut whole from the texture its record names (group textC, the
// tile textures when empty; name textD). A texture named but not loaded is an error naming the object.
eng::Sprite* FadeSpriteOf(const MapObjectDef& record) {
    if (record.textD.empty())
        return nullptr;
    const std::string& group = record.textC.empty() ? FieldMapBuilder::kTileTextureGroup : record.textC;
    auto* texture = FieldMapBuilder::GetRegistryAsset<eng::Texture>(group, record.textD);
    if (texture == nullptr)
        throw eng::InvalidOperationException(
            fmt::format("FieldMapBuilder: the fading sprite {} names the texture {}/{}, which is not loaded",
                        record.objectId, group, record.textD));
    eng::Sprite* sprite = eng::Sprite::Create(record.textD);
    sprite->set_texture(texture);
    return sprite;
}

const char* ObjectNameOf(std::int32_t type) {
    switch (type) {
        case Kinds::kFadeSprite:
            return "FadeSprite";
        case Kinds::kAnchoredActor:
            return "AnchoredActor";
        case Kinds::kTileRectArea:
            return "TileRectArea";
        case Kinds::kPartsActor:
            return "PartsActor";
        case Kinds::kCollisionBox:
            return "CollisionBox";
        case Kinds::kSwitchObject:
            return "SwitchObject";
        case Kinds::kJumpArea:
            return "JumpArea";
        default:
            return "TimerArea";
    }
}

// The actor with the record id among the components; null for none.
FieldActor* ActorWithId(const FieldMapBuilder::ComponentList& components, std::int32_t id) {
    for (const eng::Ref<MapObjectComponent>& component : components) {
        if (!component || component->data == nullptr || component->data->id != id)
            continue;
        if (auto* actor = component->gameObject()->GetComponent<FieldActor>())
            return actor;
    }
    return nullptr;
}

}  // namespace

bool FieldMapSwitchKinds::Contains(std::int32_t type) {
    return type >= kFadeSprite && type <= kTimerArea;
}

std::shared_ptr<FieldObjectData> FieldMapBuilder::CreateSwitchKindData(const MapObjectDef& record) {
    switch (record.type) {
        case Kinds::kTileRectArea:
            return FieldObjectData::Create<TileSizeData>(record);
        case Kinds::kSwitchObject:
            return FieldObjectData::Create<SwitchObjectData>(record);
        case Kinds::kJumpArea:
            return FieldObjectData::Create<JumpAreaData>(record);
        case Kinds::kTimerArea:
            return FieldObjectData::Create<TimerAreaData>(record);
        default:
            return Kinds::Contains(record.type) ? FieldObjectData::Create<FieldObjectData>(record) : nullptr;
    }
}

MapObjectComponent* FieldMapBuilder::BuildSwitchKind(FieldEntity* map, ComponentList& components,
                                                     const std::shared_ptr<MapObjectDef>& record,
                                                     eng::GameObject* parent, const MapObjectLayer* layer,
                                                     const MapTileGrid* mesh) {
    const std::int32_t type = record->type;
    if (!Kinds::Contains(type))
        return nullptr;
    if (parent == nullptr || layer == nullptr)
        throw eng::ArgumentNullException(
            fmt::format("FieldMapBuilder: a map object of type {} needs a parent and its layer", type));
    std::shared_ptr<FieldObjectData> data = CreateSwitchKindData(*record);
    data->layer = layer->layer;
    const eng::Vector3 position = ComputeLocalPosition(map, *data);
    // A fading sprite's picture is looked up first: a missing one fails the build before anything is made.
    eng::Sprite* fadeSprite = type == Kinds::kFadeSprite ? FadeSpriteOf(*record) : nullptr;
    eng::GameObject* instance = eng::GameObject::Create(ObjectNameOf(type));
    instance->transform()->SetParent(parent->transform(), false);
    instance->set_layer(layer->layer);
    const eng::Vector2 size{static_cast<float>(record->width), static_cast<float>(record->height)};

    FieldActor* actor = nullptr;
    switch (type) {
        case Kinds::kFadeSprite: {
            auto* sprite = instance->AddComponent<FieldFadeSprite>();
            sprite->renderer = instance->AddComponent<eng::SpriteRenderer>();
            sprite->SetSprite(fadeSprite);
            actor = sprite;
            break;
        }
        case Kinds::kAnchoredActor:
            actor = instance->AddComponent<FieldAnchoredActor>();
            break;
        case Kinds::kTileRectArea:
            actor = instance->AddComponent<FieldTileRectArea>();
            break;
        case Kinds::kPartsActor:
            actor = instance->AddComponent<FieldPartsActor>();
            break;
        case Kinds::kCollisionBox: {
            auto* box = instance->AddComponent<FieldCollisionBox>();
            box->box = instance->AddComponent<eng::BoxCollider2D>();
            box->box->size = size;
            actor = box;
            break;
        }
        case Kinds::kSwitchObject: {
            auto* object = instance->AddComponent<MapSwitchObject>();
            object->collider = instance->AddComponent<eng::BoxCollider2D>();
            object->renderer = instance->AddComponent<eng::SpriteRenderer>();
            actor = object;
            break;
        }
        case Kinds::kJumpArea:
            actor = instance->AddComponent<FieldJumpArea>();
            break;
        default:
            actor = instance->AddComponent<FieldTimerArea>();
            break;
    }
    actor->SetEntityData(data);
    // Facing down unless the record gives directions (a box's are its open sides).
    actor->Place(position, layer->layer, data->direction != 0 ? data->direction : 4);

    // What each kind takes from its record before the map's other objects exist.
    if (auto* tiles = dynamic_cast<FieldTileRectArea*>(actor))
        tiles->SetupFromRecord();
    else if (auto* object = dynamic_cast<MapSwitchObject*>(actor))
        object->ApplyData();
    else if (auto* area = dynamic_cast<FieldAreaActor*>(actor))
        area->ApplyData();
    else if (auto* parts = dynamic_cast<FieldPartsActor*>(actor)) {
        // Its parts are the animated tiles under it, looping unless the record's cell value is 0, shown at
        // their end until an event plays them.
        // The tile mesh's quads are in pixels centred on the map area's middle, y growing upwards: the
        // record's rectangle starts at its centre less half its width and plus half its height.
        std::vector<std::shared_ptr<TileAnimation>> cells;
        if (mesh != nullptr)
            cells = mesh->AnimatedTilesInRect(record->worldPosition.x - size.x / 2.0f,
                                              record->worldPosition.y + size.y / 2.0f, size.x, size.y, -1);
        for (const std::shared_ptr<TileAnimation>& cell : cells)
            cell->Configure(record->cellValue != 0, false);
        parts->SetParts(std::make_shared<FieldPartsActor::Parts>(std::move(cells)));
        parts->ResetParts();
    }

    MapObjectComponent* component = instance->AddComponent<MapObjectComponent>();
    component->record = record;
    component->Setup(data);
    components.emplace_back(component);
    return component;
}

void FieldMapBuilder::SetUpSwitchKinds(const ComponentList& components) {
    std::vector<FieldActor*> objects;
    for (const eng::Ref<MapObjectComponent>& component : components)
        if (component)
            if (auto* actor = component->gameObject()->GetComponent<FieldActor>())
                objects.push_back(actor);
    for (const eng::Ref<MapObjectComponent>& component : components) {
        if (!component || component->record == nullptr || !Kinds::Contains(component->record->type))
            continue;
        auto* actor = component->gameObject()->GetComponent<FieldActor>();
        if (auto* area = dynamic_cast<FieldAreaActor*>(actor)) {
            area->Setup(&objects);
        } else if (auto* anchored = dynamic_cast<FieldAnchoredActor*>(actor)) {
            anchored->SetAnchor(ActorWithId(components, component->record->linkId));
        } else if (auto* object = dynamic_cast<MapSwitchObject*>(actor)) {
            // The one-way box the switch guards (its link id) is open while the switch is triggered. The
            // map's set-up arms the switch: a flag set already triggers it on its first frame.
            if (auto* box =
                    dynamic_cast<FieldCollisionBox*>(ActorWithId(components, component->record->linkId))) {
                object->onTriggered = [guarded = eng::Ref<FieldCollisionBox>(box)](MapSwitchObject&) {
                    if (guarded)
                        guarded->Hide();
                };
                object->onReset = [guarded = eng::Ref<FieldCollisionBox>(box)](MapSwitchObject&) {
                    if (guarded)
                        guarded->Show();
                };
            }
            object->Arm();
        }
    }
}

}  // namespace game
