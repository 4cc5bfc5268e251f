// The map builder's construction of the map object actors: the still and the frame-animated kinds and the
// band meshes, each made whole under its layer from its entity record (its actor's object tree, its data
// set-up).
#include <fmt/format.h>

#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Sprite.h"
#include "game/data/master/CharacterRecord.h"
#include "game/data/master/MasterData.h"
#include "game/field/actors/FieldActorMarker.h"
#include "game/field/actors/FieldEffectRenderActor.h"
#include "game/field/map/BandMeshOwner.h"
#include "game/field/map/FieldEntity.h"
#include "game/field/map/FieldMapBuilder.h"
#include "game/field/map/FieldMapObjectKinds.h"
#include "game/field/map/FieldPrefabCopies.h"
#include "game/field/map/MapEntityParts.h"
#include "game/field/map/MapObjectLayer.h"
#include "game/field/map/MapObjectViewRecord.h"
#include "game/field/render/AnimatedMapObject.h"
#include "game/field/render/BandMeshData.h"
#include "game/field/render/FieldBandMeshActor.h"
#include "game/field/render/FieldRegisteredObjects.h"
#include "game/field/render/MapObjectActor.h"
#include "game/field/render/MapObjectInteraction.h"
#include "game/field/render/MovingActorData.h"
#include "game/field/render/NpcData.h"

namespace game {

namespace {

// The shader the map object bodies draw with (its band window and slicing properties are its own).
constexpr const char* kMapObjectShader = "Field/MapObject";

// The object of a map object actor: its root (the actor and its collider) on the layer, the offset root and
// the body renderer under it.
template <class Actor>
Actor* MakeMapObjectTree(const MapObjectDef& record, eng::GameObject* parent, std::int32_t layer,
                         eng::GameObject*& offsetRoot, eng::SpriteRenderer*& body) {
    eng::GameObject* root = eng::GameObject::Create(fmt::format("MapObject{}", record.objectId));
    root->transform()->SetParent(parent->transform(), false);
    root->set_layer(layer);
    auto* actor = root->AddComponent<Actor>();
    actor->collider = root->AddComponent<eng::BoxCollider2D>();
    offsetRoot = eng::GameObject::Create("Offset");
    offsetRoot->transform()->SetParent(root->transform(), false);
    eng::GameObject* bodyObject = eng::GameObject::Create("Body");
    bodyObject->transform()->SetParent(offsetRoot->transform(), false);
    body = bodyObject->AddComponent<eng::SpriteRenderer>();
    body->set_material(eng::Material::Create(kMapObjectShader, "MapObjectBody"));
    actor->offsetRoot = offsetRoot;
    actor->renderer = body;
    return actor;
}

// The object of a band mesh: its map object root on the layer (where the builder puts the owner), the actor
// and its box on an object below it, and the mesh's object (filter and renderer) below that. The actor is
// not on the root: the map's movers are the field actors on its map objects' own objects.
FieldBandMeshActor* MakeBandMeshTree(const MapObjectDef& record, eng::GameObject* parent,
                                     std::int32_t layer) {
    eng::GameObject* root = eng::GameObject::Create(fmt::format("MapObject{}", record.objectId));
    root->transform()->SetParent(parent->transform(), false);
    root->set_layer(layer);
    eng::GameObject* bands = eng::GameObject::Create(fmt::format("BandMesh{}", record.objectId));
    bands->transform()->SetParent(root->transform(), false);
    bands->set_layer(layer);
    auto* actor = bands->AddComponent<FieldBandMeshActor>();
    actor->boxCollider = bands->AddComponent<eng::BoxCollider2D>();
    eng::GameObject* meshObject = eng::GameObject::Create("Mesh");
    meshObject->transform()->SetParent(bands->transform(), false);
    actor->meshFilter = meshObject->AddComponent<eng::MeshFilter>();
    actor->meshRenderer = meshObject->AddComponent<eng::MeshRenderer>();
    return actor;
}

}  // namespace

std::shared_ptr<FieldObjectData> FieldMapBuilder::CreateMapObjectKindData(const MapObjectDef& record) {
    switch (record.type) {
        case FieldMapObjectKinds::kStillObject:
            return FieldObjectData::Create<MovingActorData>(record);
        case FieldMapObjectKinds::kAnimatedObject:
            return FieldObjectData::Create<NpcData>(record);
        case FieldMapObjectKinds::kBandMesh:
            return FieldObjectData::Create<BandMeshData>(record);
        default:
            return nullptr;
    }
}

eng::Sprite* FieldMapBuilder::ResolveMapObjectSprite(const FieldEntity* map, const MovingActorData& data) {
    const std::string group = map != nullptr ? map->GetName() : std::string();
    auto* texture = GetRegistryAsset<eng::Texture2D>(group, data.appearanceName);
    if (texture == nullptr)
        throw eng::InvalidOperationException(
            fmt::format("FieldMapBuilder: the picture '{}' of map object {} is not loaded in group '{}'",
                        data.appearanceName, data.id, group));
    return WholePictureSprite(data.appearanceName, texture);
}

eng::Sprite* FieldMapBuilder::WholePictureSprite(const std::string& name, eng::Texture2D* texture) {
    eng::Sprite* sprite = eng::Sprite::Create(
        name,
        eng::Rect(0.0f, 0.0f, static_cast<float>(texture->width()), static_cast<float>(texture->height())),
        eng::Vector2(0.5f, 0.5f), 1.0f);
    sprite->set_texture(texture);
    return sprite;
}

MapObjectComponent* FieldMapBuilder::BuildMapObjectKind(FieldEntity* map, ComponentList& components,
                                                        const std::shared_ptr<MapObjectDef>& record,
                                                        eng::GameObject* parent,
                                                        const MapObjectLayer* layer) {
    if (record == nullptr || !FieldMapObjectKinds::Contains(record->type))
        return nullptr;
    if (parent == nullptr || layer == nullptr)
        throw eng::ArgumentNullException(fmt::format(
            "FieldMapBuilder: a map object of type {} needs a parent and its layer", record->type));
    std::shared_ptr<FieldObjectData> data = CreateDataObject(*record);
    data->layer = layer->layer;
    const eng::Vector3 position = ComputeLocalPosition(map, *data);
    if (record->type == FieldMapObjectKinds::kBandMesh) {
        if (map == nullptr)
            throw eng::ArgumentNullException(
                fmt::format("FieldMapBuilder: the band mesh {} needs its map", record->objectId));
        FieldBandMeshActor* mesh = MakeBandMeshTree(*record, parent, layer->layer);
        eng::GameObject* root = mesh->transform()->parent()->gameObject();
        root->transform()->set_localPosition(position);
        mesh->SetEntityData(data);
        auto* owner = root->AddComponent<BandMeshOwner>();
        owner->record = record;
        owner->mesh = mesh;
        // The effect render actor is found by the id its owner reports.
        FieldEffectRenderActor* effect = EffectRenderFor(*map, *record, owner->GetEffectId(), parent);
        owner->effect = effect;
        mesh->Setup(owner, effect->GetMaterial());
        owner->touchable = record->touchable;
        owner->touchableAgain = record->touchableAgain;
        owner->Setup(data);
        components.emplace_back(owner);
        return owner;
    }
    eng::GameObject* offsetRoot = nullptr;
    eng::SpriteRenderer* body = nullptr;
    FieldActor* actor = nullptr;
    // The marker above the object, a copy of the field's marker prefab under the object's root, in place
    // before the record's set-up places it (a builder given no marker prefab, as tests make, places none).
    const auto markerOf = [this](FieldActor& owner) -> FieldActorMarker* {
        if (!prefabs_.marker)
            return nullptr;
        eng::GameObject* copy = CopyFieldPrefab(prefabs_.marker.get(), owner.transform());
        return copy->GetComponent<FieldActorMarker>();
    };
    if (record->type == FieldMapObjectKinds::kStillObject) {
        auto* still = MakeMapObjectTree<MapObjectActor>(*record, parent, layer->layer, offsetRoot, body);
        still->marker = markerOf(*still);
        actor = still;
        still->transform()->set_localPosition(position);
        still->SetEntityData(data);
        const auto& moving = static_cast<const MovingActorData&>(*data);
        if (moving.appearanceId > 0)
            still->Setup({ResolveMapObjectSprite(map, moving)}, false);
        else
            still->ApplyData();
    } else {
        auto* animated =
            MakeMapObjectTree<AnimatedMapObject>(*record, parent, layer->layer, offsetRoot, body);
        animated->marker = markerOf(*animated);
        actor = animated;
        animated->transform()->set_localPosition(position);
        animated->SetEntityData(data);
        const MapObjectViewRecord view = MapObjectViewRecord::From(*record);
        std::shared_ptr<FieldCharacterObject> appearance;
        if (!view.group.empty()) {
            const CharacterRecord& row =
                MasterData::GetRequired<CharacterRecord>(record->linkId == 0 ? 1 : record->linkId);
            if (GetCharacterObject(row, view.group, view.name) != nullptr)
                appearance = t_->characterCache.at(view.group).at(row.GetInt(1));
        }
        if (appearance == nullptr)
            throw eng::InvalidOperationException(
                fmt::format("FieldMapBuilder: the animated map object {} has no character group to show",
                            record->objectId));
        animated->Setup(std::move(appearance));
    }
    FieldObjectMember::Ensure(*actor);
    // An object the player can act on (its record names a trigger kind) plays its interaction over frames;
    // the field map controller gives it the view at map entry.
    if (!record->triggerKind.empty())
        actor->gameObject()->AddComponent<MapObjectInteraction>()->object = actor;
    auto* component = actor->gameObject()->AddComponent<MapObjectActorComponent>();
    component->actor = actor;
    component->record = record;
    component->touchable = record->touchable;
    component->touchableAgain = record->touchableAgain;
    component->Setup(data);
    components.emplace_back(component);
    return component;
}

FieldEffectRenderActor* FieldMapBuilder::EffectRenderFor(FieldEntity& map, const MapObjectDef& record,
                                                         std::int32_t id, eng::GameObject* parent) {
    if (FieldEffectRenderActor* held = map.FindEffectRender(id))
        return held;
    const std::string& group = record.textC;
    if (group.empty() || record.textD.empty())
        throw eng::InvalidOperationException(fmt::format(
            "FieldMapBuilder: the band mesh {} names no effect prefab (textC, textD) for effect {}",
            record.objectId, id));
    const auto* prefab = GetRegistryAsset<eng::GameObject>(group, record.textD);
    if (prefab == nullptr)
        throw eng::InvalidOperationException(
            fmt::format("FieldMapBuilder: the effect prefab '{}' of band mesh {} is not loaded in group '{}'",
                        record.textD, record.objectId, group));
    if (!effectRenderTemplate_)
        effectRenderTemplate_ = eng::Material::Create(kEffectRenderShader, "EffectRenderTemplate");
    // Kept under the map's root (or the band mesh's parent), parked off the map: only its camera sees it.
    eng::GameObject* root = map.GetRootObject() != nullptr ? map.GetRootObject() : parent;
    eng::GameObject* object = eng::GameObject::Create(fmt::format("EffectRender{}", id));
    object->transform()->SetParent(root->transform(), false);
    object->transform()->set_position(kParkedPosition);
    auto* effect = object->AddComponent<FieldEffectRenderActor>();
    effect->materialTemplate = effectRenderTemplate_.get();
    effect->Setup(*prefab, record.textD, id, true, eng::TextureWrapMode::Clamp);
    map.AddEffectRender(id, effect);
    return effect;
}

}  // namespace game
