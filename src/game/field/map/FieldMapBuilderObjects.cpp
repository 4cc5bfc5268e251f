// The map builder's construction of map objects: one scene object per object entry, by its type, and the
// common objects every map has.
#include <fmt/format.h>

#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/render/Renderer.h"
#include "game/core/mapfile/MapTileGrid.h"
#include "game/core/mapfile/TileAnimation.h"
#include "game/core/sprites/SpriteAnimationPlayer.h"
#include "game/data/master/CharacterRecord.h"
#include "game/data/master/MasterData.h"
#include "game/field/actors/ContactTracker.h"
#include "game/field/actors/FieldActor.h"
#include "game/field/actors/FieldCharacterObject.h"
#include "game/field/actors/SortingLayerUtil.h"
#include "game/field/map/FieldEntity.h"
#include "game/field/map/FieldMapBuilder.h"
#include "game/field/map/FieldMapSeams.h"
#include "game/field/map/FieldMapView.h"
#include "game/field/map/FieldPrefabCopies.h"
#include "game/field/map/MapObjectLayer.h"
#include "game/field/map/MapObjectViewRecord.h"
#include "game/field/movement/FieldActorViewPool.h"
#include "game/field/render/FieldNpcActor.h"
#include "game/field/render/FieldRegisteredObjects.h"
#include "game/field/render/FieldStepListener.h"
#include "game/field/render/MapLinkData.h"
#include "game/field/render/MapLinkPoint.h"
#include "game/field/render/RectObjectData.h"
#include "game/field/render/RouteData.h"
#include "game/field/render/WalkerData.h"
#include "game/system/assets/AssetLoader.h"
#include "game/system/assets/ObjectRegistry.h"
#include "game/system/debug/FieldRunLists.h"

namespace game {

namespace {

// How a type's object is made: under the parent (kLocal), under the holder and moved keeping its world
// position (kViaHolder), or by its own recipe.
enum class Made { kLocal, kViaHolder, kOwn };

// What a type's recipe does besides making the object: a trigger collider of the layer's size, and whether
// the object is placed at its computed position (or at the entry's own) with the layer set.
struct Recipe {
    // Picks the branch of the switch in BuildObjects that makes the scene object; the fields below
    // steer the steps shared by the branches.
    Made made;
    // Gives the object a trigger box. Types 8 and 15 get a box too although this is false for
    // them, because BuildObjects names them beside this flag.
    bool trigger;
    // True takes the position from ComputeLocalPosition, which can park an object lying outside
    // the map; false takes the record's worldPosition as it stands, with no bounds test.
    bool computed;
    // Covers two layers: the one in the data object and the one on the scene object. Type 15 takes
    // only the second, types 22 and 29 only the first.
    bool setsLayer;
};

// A link to another map (an exit): what it starts is its trigger kind (`exit` changes the map).
constexpr std::int32_t kMapLinkType = 2;

// Looks a type up in a table built on the first call. The returned pointer leads into that static
// table, so it stays valid and must not be freed. Types 18, 20, 23 and 27 have no row and give
// null, as does any number outside 0 to 30; BuildObjects then treats the record as an area object.
const Recipe* RecipeOf(std::int32_t type) {
    static const std::map<std::int32_t, Recipe> recipes{
        {0, {Made::kLocal, false, true, true}},      {1, {Made::kLocal, false, false, false}},
        {2, {Made::kLocal, true, true, true}},       {3, {Made::kLocal, true, true, true}},
        {4, {Made::kLocal, true, true, true}},       {5, {Made::kViaHolder, false, true, true}},
        {6, {Made::kOwn, false, true, true}},        {7, {Made::kViaHolder, false, true, true}},
        {8, {Made::kLocal, false, true, true}},      {9, {Made::kLocal, true, true, true}},
        {10, {Made::kViaHolder, false, true, true}}, {11, {Made::kLocal, false, true, true}},
        {12, {Made::kOwn, false, false, false}},     {13, {Made::kLocal, false, false, false}},
        {14, {Made::kLocal, false, false, false}},   {15, {Made::kLocal, false, false, true}},
        {16, {Made::kLocal, false, true, false}},    {17, {Made::kOwn, false, true, true}},
        {19, {Made::kOwn, false, true, false}},      {21, {Made::kLocal, true, true, true}},
        {22, {Made::kOwn, false, false, true}},      {24, {Made::kLocal, false, false, false}},
        {25, {Made::kLocal, false, false, false}},   {26, {Made::kLocal, false, false, false}},
        {28, {Made::kLocal, true, true, true}},      {29, {Made::kOwn, false, false, true}},
        {30, {Made::kLocal, true, true, true}}};
    const auto it = recipes.find(type);
    return it == recipes.end() ? nullptr : &it->second;
}

// A step watcher's object (types 25 and 26): its listener (the prefab's, else one added) watches the
// record's rectangle, centred on the object as every map object's position is, and starts the record's
// script when the player comes in; the object kind tells the field map controller how.
void SetUpStepWatcher(eng::GameObject& instance, const MapObjectDef& record) {
    auto* listener = instance.GetComponent<FieldStepListener>();
    if (listener == nullptr)
        listener = instance.AddComponent<FieldStepListener>();
    listener->kind = record.type;
    listener->size = {static_cast<float>(record.width), static_cast<float>(record.height)};
    // Half the size, negated, puts the rectangle's middle on the object: a 48 x 16 record gives an
    // offset of (-24, -8).
    listener->offset = {-listener->size.x * 0.5f, -listener->size.y * 0.5f};
    listener->scriptName = record.scriptName;
}

// The component of the instance: its own, else one added.
MapObjectComponent* ComponentOf(eng::GameObject* instance) {
    if (auto* component = instance->GetComponent<MapObjectComponent>())
        return component;
    return instance->AddComponent<MapObjectComponent>();
}

}  // namespace

// Chooses the data class for a record. The map object kinds are asked first, then the switch
// kinds, and each answers null for a type it leaves to the next, so the switch below sees only
// what both declined. BuildMapObjectKind and BuildObjects both get their data here, so a new type
// with its own data class has to be added on this path.
std::shared_ptr<FieldObjectData> FieldMapBuilder::CreateDataObject(const MapObjectDef& record) {
    if (std::shared_ptr<FieldObjectData> data = CreateMapObjectKindData(record))
        return data;
    if (std::shared_ptr<FieldObjectData> data = CreateSwitchKindData(record))
        return data;
    switch (record.type) {
        case 6:
        case 17:
            return FieldObjectData::Create<WalkerData>(record);
        case kMapLinkType:
            return FieldObjectData::Create<MapLinkData>(record);
        case 13:
            return FieldObjectData::Create<RectObjectData>(record);
        case 14:
            return FieldObjectData::Create<RouteData>(record);
        default:
            // A type without a class of its own still gets plain data, since the callers use the
            // result without a null test.
            return FieldObjectData::Create<FieldObjectData>(record);
    }
}

// Returns the data's origin unless the object lies outside the map's area, in which case x and y
// come from the parking place and z stays the object's own, keeping its depth.
eng::Vector3 FieldMapBuilder::ComputeLocalPosition(const FieldEntity* map,
                                                   const FieldObjectData& data) const {
    const eng::Vector3 position = data.origin;
    // Without a map, a view or a tile map there is no area to test against, so the origin stands.
    // The common objects are built with a null map and are therefore never parked here.
    if (map == nullptr || map->GetMapView() == nullptr || map->GetMapView()->tileMap.TileMap == nullptr)
        return position;
    // 0.0625 is 1/16, turning pixels into tiles of 16: pixel 304 is tile 19.
    const float tx = data.pixelPosition.x * 0.0625f;
    const float ty = data.pixelPosition.y * 0.0625f;
    const MapRect& area = map->GetMapView()->area;
    // The two axes include opposite ends: x runs from 0 up to but not including the width, y from
    // just above 0 up to and including the height. In a 20 x 15 area, pixel x 0 is inside and 320
    // (tile 20) is out, while pixel y 0 is out and 240 (tile 15) is inside.
    if (tx >= 0.0f && tx < static_cast<float>(area.width) && ty > 0.0f &&
        ty <= static_cast<float>(area.height))
        return position;
    const eng::Vector3 parked = parkingObject_ ? parkingObject_->transform()->position() : kParkingPosition;
    return {parked.x, parked.y, position.z};
}

// Builds the one object of a record and appends its component to the list. The specialised
// builders get the first try; what they decline goes through the recipe table: make the object,
// give it collider, layer and position, set up its component, then run the steps of its type. A
// null result means that no component came from the record, which is normal for a type without a
// recipe; a missing record, parent, layer or holder that the type needs throws instead.
MapObjectComponent* FieldMapBuilder::BuildObjects(FieldEntity* map, ComponentList& components,
                                                  const std::shared_ptr<MapObjectDef>& record,
                                                  eng::GameObject* parent, const MapObjectLayer* layer,
                                                  const MapTileGrid* mesh, bool flag) {
    if (record == nullptr)
        throw eng::ArgumentNullException("FieldMapBuilder: a map object without its record");
    // BuildMapObjectKind adds its component to the list itself, so its result is returned
    // directly; falling through would build the record a second time.
    if (MapObjectComponent* built = BuildMapObjectKind(map, components, record, parent, layer))
        return built;
    if (MapObjectComponent* built = BuildSwitchKind(map, components, record, parent, layer, mesh))
        return built;
    const Recipe* recipe = RecipeOf(record->type);
    if (recipe == nullptr) {
        // A type without a recipe is passed over quietly when the parent or layer is missing,
        // whereas a type with one throws just below.
        if (parent != nullptr && layer != nullptr)
            BuildAreaObject(map, components, record, parent, *layer);
        return nullptr;
    }
    if (parent == nullptr || layer == nullptr)
        throw eng::ArgumentNullException(fmt::format(
            "FieldMapBuilder: a map object of type {} needs a parent and its layer", record->type));
    const std::int32_t type = record->type;
    std::shared_ptr<FieldObjectData> data = CreateDataObject(*record);
    // Done before the component and the actor receive the data, so both are set up with the layer
    // already in it. Type 15 keeps the layer its data was created with.
    if (recipe->setsLayer && type != 15)
        data->layer = layer->layer;
    eng::Vector3 position = recipe->computed ? ComputeLocalPosition(map, *data) : record->worldPosition;
    // A pinned type 11 object drops the position worked out above, parked or not, and sits at the
    // origin with the base sorting order of layer 12 as its z.
    if (type == 11 && record->pinToOrigin) {
        data->layer = 12;
        position = {0.0f, 0.0f, static_cast<float>(SortingLayerUtil::LayerToBaseOrder(12))};
    }

    eng::GameObject* instance = nullptr;
    MapObjectComponent* component = nullptr;
    FieldActor* actor = nullptr;
    switch (recipe->made) {
        case Made::kLocal:
            instance = CopyFieldPrefab(RequireTypePrefab(type), parent->transform());
            break;
        case Made::kViaHolder:
            if (!holder_)
                throw eng::InvalidOperationException(
                    "FieldMapBuilder: objects are made only once a holder is set");
            // Types 5, 7 and 10 come this way. The move to the parent keeps the world placement,
            // but the local position is written again further down, so the position kept here is
            // only temporary.
            instance = CopyFieldPrefab(RequireTypePrefab(type), holder_.get());
            instance->transform()->SetParent(parent->transform(), true);
            break;
        case Made::kOwn:
            if (type == 6 || type == 17) {
                // Types 6 and 17 are the only ones that set the actor; it stays null for the rest,
                // and the actor block further down relies on that.
                actor = CreateActorObject();
                instance = actor->gameObject();
                instance->transform()->SetParent(parent->transform(), true);
            } else if (type == 12) {
                instance = InstantiateParked(RequireTypePrefab(12));
                instance->transform()->SetParent(parent->transform(), false);
                // This is the final position of type 12: the shared positioning step leaves the
                // type out, and its own case places it at zero again.
                instance->transform()->set_localPosition(eng::Vector3{0.0f, 0.0f, 0.0f});
            } else if (type == 19) {
                instance = CopyFieldPrefab(RequireTypePrefab(19), nullptr);
                instance->transform()->SetParent(parent->transform(), false);
                instance->transform()->set_localScale(eng::Vector3{1.0f, 1.0f, 1.0f});
            } else {
                // Only types 22 and 29 arrive here, as the other types with a recipe of their own
                // are taken above. They start as empty objects, without a prefab.
                instance = eng::GameObject::Create(type == 22 ? kPlacedObjectName : kCentredObjectName);
                instance->transform()->SetParent(parent->transform(), false);
            }
            break;
    }
    if (instance == nullptr)
        throw eng::InvalidOperationException(
            fmt::format("FieldMapBuilder: the object of a map object of type {} was not made", type));
    if (type == 4)
        instance->set_name(fmt::format("Object{}", record->nameValue));
    // A collider already on the prefab is reused, but its trigger flag and size are overwritten.
    // Only type 8 ends up solid. Types 2, 8 and 15 take the record's width and height; the other
    // trigger types share the layer's size.
    if (recipe->trigger || type == 8 || type == 15) {
        auto* collider = instance->GetComponent<eng::BoxCollider2D>();
        if (collider == nullptr)
            collider = instance->AddComponent<eng::BoxCollider2D>();
        collider->isTrigger = type != 8;
        // A map link's box is its own rectangle: the player faces into it from the tile before it.
        collider->size =
            recipe->trigger && type != kMapLinkType
                ? layer->triggerSize
                : eng::Vector2{static_cast<float>(record->width), static_cast<float>(record->height)};
    }
    // Types 22 and 29 are left out here and in the positioning below because their component
    // receives both layer and position through Place in the switch.
    if (recipe->setsLayer && type != 22 && type != 29)
        instance->set_layer(layer->layer);
    if (type != 12 && type != 22 && type != 29)
        instance->transform()->set_localPosition(position);
    component = ComponentOf(instance);
    component->record = record;
    component->touchable = record->touchable;
    component->touchableAgain = record->touchableAgain;
    // The record and both touch flags are filled in first, so they are already in place when the
    // set-up runs.
    component->Setup(data);
    if (actor != nullptr) {
        // The actor shares the component's data object and is given it before being placed; the
        // direction it faces comes from that same data.
        actor->SetEntityData(data);
        actor->Place(position, layer->layer, data->direction);
        // A contact object: the field's contact checker watches its tracker once the map is entered.
        if (record->contact)
            instance->AddComponent<ContactTracker>()->actor = actor;
    }
    if (type == kMapLinkType) {
        // Started by the step triggers when the player faces into its box: a member of the object group
        // registry once the map is entered.
        auto* link = instance->AddComponent<FieldEventObject>();
        // The event object gets its data before it is made a member of the registered objects. It
        // is a second component on the instance, beside the map object component set up above.
        link->SetEntityData(data);
        FieldObjectMember::Ensure(*link);
        // Its link point: the map-list entry the party's map history takes when it leaves through it.
        if (map != nullptr) {
            // The map's list holds the point by shared pointer, and the point keeps the map's id,
            // the record and the event object as its view. A link built without a map gets no
            // point.
            auto point = std::make_shared<MapLinkPoint>(map->GetId(), record);
            point->SetView(link);
            map->linkPoints.push_back(std::move(point));
        }
    }

    // Finds or loads a character's display object and returns it with shared ownership, or null
    // when there is none to show. The master row is required, so an unknown id counts as an error
    // once a group is named.
    const auto characterOf = [this](std::int32_t characterId, const std::string& group,
                                    const std::string& name) -> std::shared_ptr<FieldCharacterObject> {
        // An object that names no character group shows none.
        if (group.empty())
            return nullptr;
        const CharacterRecord& row = MasterData::GetRequired<CharacterRecord>(characterId);
        FieldCharacterObject* character = GetCharacterObject(row, group, name);
        if (character == nullptr)
            return nullptr;
        // GetCharacterObject hands back a plain pointer, so the owning one is fetched from the
        // cache under the group and the row's column 1. This depends on the call above having left
        // the entry there; a missing key makes at() throw.
        return t_->characterCache.at(group).at(row.GetInt(1));
    };
    const MapObjectViewRecord view = MapObjectViewRecord::From(*record);
    switch (type) {
        case 1: {
            // The position is the rectangle's middle, so half the size leads to its left and top
            // edges. A 48 x 32 object at (40, 24) gives x = 40 - 24 = 16 and y = 24 + 16 = 40. The
            // halves are whole numbers: a width of 5 moves x by 2.
            const float x = record->worldPosition.x - static_cast<float>(record->width / 2);
            // The top edge: the quads' corners count y upwards from the area's middle.
            const float y = record->worldPosition.y + static_cast<float>(record->height / 2);
            // Only a flag that is present and false limits the search to the object's own layer;
            // an absent flag acts like a true one and passes -1.
            const std::int32_t cellLayer =
                record->cellLayerFlag.has_value() && !*record->cellLayerFlag ? layer->layer : -1;
            std::vector<std::shared_ptr<TileAnimation>> cells;
            // Without a tile grid the list stays empty, and the component is still handed that
            // empty list.
            if (mesh != nullptr)
                cells = mesh->AnimatedTilesInRect(x, y, static_cast<float>(record->width),
                                                  static_cast<float>(record->height), cellLayer);
            for (const std::shared_ptr<TileAnimation>& cell : cells) {
                cell->Configure(record->cellValue != 0, false);
                cell->Override(data->flagC, std::nullopt);
            }
            component->SetCells(std::move(cells));
            break;
        }
        case 5:
            // A group value below 1 means no character. Type 5 then starts without one, while type
            // 10 below does nothing more in that case.
            if (data->groupValue >= 1)
                component->AttachCharacter(characterOf(data->groupValue, view.group, view.name), flag);
            else
                component->StartWithoutCharacter();
            break;
        case 6:
        case 17: {
            std::shared_ptr<FieldCharacterObject> character =
                characterOf(record->linkId == 0 ? 1 : record->linkId, view.group, view.name);
            // A map character with a motion set of its own takes it with its placement (and its sprites'
            // copy when its record asks for one); one without keeps the prefab's plain walks.
            auto* mapCharacter = dynamic_cast<FieldNpcActor*>(actor);
            // This has to come before the character is moved into AttachCharacter, since the
            // pointer is empty afterwards. The appearance is applied only when the actor is a
            // FieldNpcActor and the character has a player with clips; otherwise the earlier Place
            // stands.
            if (mapCharacter != nullptr && character != nullptr && character->animationPlayer != nullptr &&
                character->animationPlayer->clips != nullptr)
                mapCharacter->PlaceWithAppearance(position, layer->layer, data->direction, character);
            // The character may be null here, when the record names no group or none was found;
            // the component is given the null rather than being started without a character.
            component->AttachCharacter(std::move(character), flag);
            break;
        }
        case 7:
            component->StartWithoutCharacter();
            break;
        case 10:
            // Type 10 looks its character up by the view's second name, where types 5, 6 and 17
            // use the first.
            if (data->groupValue >= 1)
                component->AttachCharacter(characterOf(data->groupValue, view.group, view.secondName), flag);
            break;
        case 11: {
            // The source is registered once per animation group: later objects of the group find
            // it in the pool and skip the lookup. The registry is asked first, so an asset it does
            // not hold is never requested, and the view is asked for either way.
            if (!actorViewPool_->HasSource(view.animationGroup) && AssetLoader::HasInstance() &&
                ObjectRegistry::Instance().Contains(view.animationGroup, view.animationName))
                actorViewPool_->RegisterSource(
                    view.animationGroup,
                    AssetLoader::Instance()->GetByName<eng::Object>(view.animationGroup, view.animationName));
            component->AttachView(GetActorView(view.animationGroup, record->reuseView, record->reuseView, 1));
            break;
        }
        case 12:
            // Slot 0 reads its group and name from mapTextA and mapTextB, slot 1 from textB and
            // textC. A slot with an empty name is left unset, and both are when no asset loader
            // exists.
            for (std::int32_t slot = 0; slot < 2; ++slot) {
                const std::string& group = slot == 0 ? record->mapTextA : record->textB;
                const std::string& name = slot == 0 ? record->mapTextB : record->textC;
                if (!name.empty() && AssetLoader::HasInstance())
                    component->SetAsset(slot, AssetLoader::Instance()->GetByName<eng::Object>(group, name));
            }
            component->Place(eng::Vector3{0.0f, 0.0f, 0.0f}, layer->layer, 0);
            // Runs after both assets and the placement are in, so this order should be kept when
            // steps are added.
            component->OnPlaced();
            break;
        case 19:
            component->Place(position, layer->layer, data->direction);
            break;
        case 22:
            // Uses the record's own position, unparked, and a fixed 4 where type 19 passes the
            // direction from its data.
            component->Place(record->worldPosition, layer->layer, 4);
            break;
        case 29: {
            // Halves by integer division: a 5 x 3 object moves by (2, 1).
            const eng::Vector3 at{record->worldPosition.x - static_cast<float>(record->width / 2),
                                  record->worldPosition.y - static_cast<float>(record->height / 2),
                                  record->worldPosition.z};
            component->Place(at, layer->layer, 4);
            break;
        }
        case 25:
        case 26:
            SetUpStepWatcher(*instance, *record);
            // The listener is filled in before the component is told that it is built.
            component->OnBuilt();
            break;
        case 4:
        case 15:
        case 16:
        case 24:
            component->OnBuilt();
            break;
        default:
            // Types 0, 2, 3, 8, 9, 13, 14, 21, 28 and 30 need nothing beyond the shared steps
            // above.
            break;
    }
    // Appended last, once the object is complete. BuildCommonObjects counts on this when it takes
    // the list's last entry as the object it has just built.
    components.emplace_back(component);
    return component;
}

// Turns the common object rows into records and sends them through BuildObjects like a map's own
// entries, but under the holder and with no map or tile grid. The caller receives the components
// in row order.
FieldMapBuilder::ComponentList FieldMapBuilder::BuildCommonObjects() {
    if (!holder_)
        throw eng::InvalidOperationException("FieldMapBuilder: the common objects need a holder");
    MapObjectLayer layer;
    layer.layer = 11;
    // A zero trigger size does no harm because none of the four types let through below has a
    // recipe with a trigger.
    layer.triggerSize = eng::Vector2{0.0f, 0.0f};
    ComponentList components;
    for (const FieldMapSeams::CommonObjectRow& row : FieldMapSeams::Current().commonObjectRows()) {
        const std::int32_t type = row[3];
        // Rows of other types are skipped without an error.
        if (type != 5 && type != 6 && type != 10 && type != 11)
            continue;
        // Column 2 serves both as the record's id and as its master id; column 1 becomes the link
        // id.
        auto record = std::make_shared<MapObjectDef>(row[2]);
        record->type = type;
        record->directionFlags = type == 6 ? 4 : 15;
        record->linkId = row[1];
        record->masterId = row[2];
        // 16 x 16 is one tile, by the same scale ComputeLocalPosition uses.
        record->width = 16;
        record->height = 16;
        if (type == 11) {
            record->reuseView = false;
        } else {
            record->initialNumber = 0;
            record->initialSwitch = false;
        }
        // Highlights a type 6 or 10 row whose column 0 equals either id of the current pair. With
        // the pair (3, 7), rows 3 and 7 are marked and row 5 is not; without a pair none is.
        if (const auto& pair = FieldRunLists::Current().currentIdPair;
            (type == 6 || type == 10) && pair.has_value() &&
            (row[0] == pair->first || row[0] == pair->second))
            record->highlight = true;
        BuildObjects(nullptr, components, record, holder_->gameObject(), &layer, nullptr, false);
        // Only type 5 goes on to the shared material; the other types keep the one they were built
        // with.
        if (type != 5 || components.empty())
            continue;
        MapObjectComponent* built = components.back().get();
        auto* renderer = built != nullptr ? built->GetComponentInChildren<eng::Renderer>(true) : nullptr;
        if (renderer == nullptr)
            continue;
        // Made once, from the shader of the first type 5 renderer met, and kept in the builder for
        // later calls. Every further type 5 object then draws with that shader and queue, whatever
        // its own material was.
        if (!commonMaterial_) {
            const std::string shader =
                renderer->sharedMaterial() != nullptr ? renderer->sharedMaterial()->shader() : std::string();
            commonMaterial_ = eng::Material::Create(shader, "CommonCharacters");
            commonMaterial_->renderQueue = kCommonCharacterQueue;
        }
        // The renderer receives a plain pointer while the builder holds the material, and a change
        // to this material shows on all the objects sharing it.
        renderer->set_sharedMaterial(commonMaterial_.get());
    }
    return components;
}

}  // namespace game
