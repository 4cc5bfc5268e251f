// The map builder's built maps: the object sets of a map, its event entries and animation players, its cell
// jobs, its entity and the build routine that holds and activates it.
#include <fmt/format.h>

#include <algorithm>

#include "game/field/map/MapPartRecord.h"

#include "engine/core/Debug.h"
#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "engine/core/ThreadPool.h"
#include "game/core/mapfile/MapDocument.h"
#include "game/core/mapfile/MapLayerNames.h"
#include "game/core/mapfile/MapTileGrid.h"
#include "game/core/mapfile/TileAnimation.h"
#include "game/core/mapfile/TileMapDocument.h"
#include "game/data/master/CharacterRecord.h"
#include "game/data/master/EncounterGroupRecord.h"
#include "game/data/master/MasterData.h"
#include "game/field/actors/FieldActorVisual.h"
#include "game/field/actors/PerspectiveBillboard.h"
#include "game/field/actors/SortingLayerUtil.h"
#include "game/field/map/CollisionShapeUtil.h"
#include "game/field/map/EncounterMap.h"
#include "game/field/map/FieldEntity.h"
#include "game/field/map/FieldMapBuilder.h"
#include "game/field/map/FieldMapSeams.h"
#include "game/field/map/FieldMapView.h"
#include "game/field/map/FieldPrefabCopies.h"
#include "game/field/map/IdSetFieldObject.h"
#include "game/field/map/MapCellLayer.h"
#include "game/field/map/MapCellTableUtil.h"
#include "game/field/map/MapDecoders.h"
#include "game/field/map/MapLayerRoots.h"
#include "game/field/map/MapLoadRequest.h"
#include "game/field/map/MapObjectController.h"
#include "game/field/map/MapObjectFactory.h"
#include "game/field/map/MapObjectLayer.h"
#include "game/field/map/MapRootComponent.h"
#include "game/field/map/TileGroup.h"
#include "game/field/util/FlagPairUtil.h"
#include "game/field/util/MaskUtil.h"
#include "game/system/debug/FieldRunLists.h"
#include "game/system/tasks/CoroutineTask.h"
#include "game/system/tasks/TaskRunner.h"

namespace game {

namespace {

// The script variable kind a variant option's flag ids count from: the map flags' first kind, as the
// field's other flag conditions take it.
constexpr std::int32_t kVariantFlagKind = 4;

// The pointer is borrowed from the info and is null when the info has no layer list. The users of
// it here take null as a set without objects, so callers pass it on unchecked.
const FieldMapBuilder::LayerList* LayersOf(const MapEntityInfo& info) {
    return info.Objects.get();
}

}  // namespace

// Gives left, top, width and height at 16 units a tile, centred on the origin and scaled by the
// flip factors. A map of 20 by 15 tiles with factors 1 and 1 has w 320 and h 240, so the result is
// {-160, 120, 320, 240}. A factor of 0 zeroes that axis, and without a tile map all four values
// are 0.
std::array<float, 4> FieldMapBuilder::LoopRectOf(const FieldEntity& map) {
    std::int32_t fx = 0;
    std::int32_t fy = 0;
    map.GetFlipFactors(fx, fy);
    const TileMapDocument* tileMap =
        map.GetMapView() != nullptr ? map.GetMapView()->tileMap.TileMap.get() : nullptr;
    const std::int32_t w = tileMap != nullptr ? tileMap->width * 16 : 0;
    const std::int32_t h = tileMap != nullptr ? tileMap->height * 16 : 0;
    return {static_cast<float>(-(w / 2) * fx), static_cast<float>((h / 2) * fy), static_cast<float>(w * fx),
            static_cast<float>(h * fy)};
}

// Builds one set in a single pass, layer by layer and record by record. BuildObjects is given the
// growing component list on each call, and the component it returns decides whether the record
// also gets an animation player. BuildObjectsStaged does the same work spread over several steps,
// so a change here usually belongs there too.
FieldMapBuilder::ComponentList FieldMapBuilder::BuildLayerObjects(FieldEntity* map, AnimationList& players,
                                                                  eng::GameObject* parent,
                                                                  const LayerList* layers,
                                                                  const MapTileGrid* mesh, bool flag) {
    ComponentList components;
    if (layers == nullptr)
        return components;
    // This check comes after the one for null layers, so a set without layers gives an empty list
    // even when map or parent is null.
    if (map == nullptr || parent == nullptr)
        throw eng::ArgumentNullException("FieldMapBuilder: a map's objects need the map and its root object");
    for (const std::shared_ptr<DecodedMapObject>& decoded : *layers) {
        // The decoded list is typed by a base class. Entries that are not object layers give null
        // here and are passed over.
        const auto* layer = dynamic_cast<const MapObjectLayer*>(decoded.get());
        if (layer == nullptr)
            continue;
        for (const std::shared_ptr<MapObjectDef>& record : layer->objects) {
            MapObjectComponent* built = BuildObjects(map, components, record, parent, layer, mesh, flag);
            AddAnimationPlayer(parent->transform(), players, built);
        }
    }
    return components;
}

// Returns null for a set without layers, but an empty list for layers that hold no event records.
// StoreObjectSet turns the null into an empty list. Entries keep layer order and then record
// order, and the controllers are later made in that same order.
std::shared_ptr<FieldMapBuilder::EventList> FieldMapBuilder::CollectEventEntries(const LayerList* layers) {
    if (layers == nullptr)
        return nullptr;
    auto entries = std::make_shared<EventList>();
    for (const std::shared_ptr<DecodedMapObject>& decoded : *layers) {
        const auto* layer = dynamic_cast<const MapObjectLayer*>(decoded.get());
        if (layer == nullptr)
            continue;
        for (const std::shared_ptr<MapObjectDef>& record : layer->objects) {
            // The record type picks the entry class: 18 gives a linked entry, 20 a controller
            // entry, and the id set's own type an id set. A record of another type adds nothing to
            // the list, though BuildObjects still sees it.
            if (record->type == 18)
                entries->push_back(FieldObjectData::Create<LinkedEventEntry>(*record));
            else if (record->type == 20)
                entries->push_back(FieldObjectData::Create<ControllerEventEntry>(*record));
            else if (record->type == IdSetFieldObject::kEntryType) {
                // The id set is default constructed and then filled from the record in two calls,
                // Initialise before Setup, where the other two classes come ready from Create.
                auto entry = std::make_shared<IdSetFieldObject>();
                entry->Initialise(*record);
                entry->Setup(*record);
                entries->push_back(std::move(entry));
            }
        }
    }
    return entries;
}

// Finds the object layer a linked entry lies on by looking for a record of type 3 or 22 at the
// entry's position. Only link modes 2 and 3 take part. The call covers one set's layers but gets
// the linked entries of all sets, so it runs once per set, and an entry without a match keeps the
// layer it had.
void FieldMapBuilder::AssignLinkedLayers(const EventList& linked, const LayerList* layers) {
    if (layers == nullptr)
        return;
    for (const std::shared_ptr<FieldObjectData>& entry : linked) {
        auto* link = dynamic_cast<LinkedEventEntry*>(entry.get());
        if (link == nullptr || (link->linkMode != 2 && link->linkMode != 3))
            continue;
        bool found = false;
        for (const std::shared_ptr<DecodedMapObject>& decoded : *layers) {
            const auto* layer = dynamic_cast<const MapObjectLayer*>(decoded.get());
            if (layer == nullptr)
                continue;
            found = std::any_of(layer->objects.begin(), layer->objects.end(), [&](const auto& record) {
                const eng::Vector2 d = record->tilePosition - link->pixelPosition;
                // The squared distance is compared, so 1e-10 allows the points to lie just under
                // 0.00001 apart. That absorbs float rounding while a neighbouring position still
                // fails the test.
                return (record->type == 3 || record->type == 22) && d.x * d.x + d.y * d.y < 1e-10f;
            });
            if (found) {
                // Object layers count from 9 while the entry stores a number counted from 0, so a
                // match on layer 10 stores 1. The break makes the first matching layer in list
                // order win.
                link->layer = layer->layer - 9;
                break;
            }
        }
    }
}

// Makes one controller for each controller entry and pairs it with the first component whose
// groupValue equals the entry's targetObjectId. It gets the entries and components of all sets, so
// a controller can target an object from another set. When no component matches, the controller is
// still added, with no target assigned here.
std::vector<std::shared_ptr<MapEntityPart>> FieldMapBuilder::BuildMapObjectControllers(
    const FieldEntity& map, const EventList& entries, const ComponentList& components) {
    std::vector<std::shared_ptr<MapEntityPart>> controllers;
    for (const std::shared_ptr<FieldObjectData>& entry : entries) {
        auto typed = std::dynamic_pointer_cast<ControllerEventEntry>(entry);
        if (typed == nullptr)
            continue;
        auto controller = std::make_shared<MapObjectController>(map.GetId(), typed);
        for (const eng::Ref<MapObjectComponent>& component : components)
            if (component && component->data != nullptr &&
                component->data->groupValue == typed->targetObjectId) {
                controller->target = component;
                break;
            }
        controllers.push_back(std::move(controller));
    }
    return controllers;
}

// Decides by the component's kind whether it gets a billboard: 5, 6, 10 and 11 do, other kinds do
// not. A null component, one without data or record, or one whose record is not drawn is skipped,
// so callers can hand over the result of BuildObjects unchecked.
void FieldMapBuilder::AddAnimationPlayer(eng::Transform* parent, AnimationList& players,
                                         MapObjectComponent* component) {
    if (component == nullptr || component->data == nullptr || component->record == nullptr ||
        !component->record->drawFlag)
        return;
    const std::int32_t type = component->data->kind;
    eng::GameObject* effect = nullptr;
    bool followsMotion = false;
    if (type == 5 || type == 6) {
        // A character whose row says it does not move gets no effect object; a moving one with motions does.
        const std::int32_t characterId = type == 5 ? component->record->masterId : component->record->linkId;
        const CharacterRecord* row = characterId != 0 && MasterData::HasInstance()
                                         ? MasterData::Instance()->Get<CharacterRecord>(characterId)
                                         : nullptr;
        // A character counts as still only when its row was found and column 1 is 0. With id 0, no
        // master data or no such row it counts as moving, and then the visual's motions alone
        // decide whether an effect object is copied.
        const bool still = row != nullptr && row->GetInt(1) == 0;
        const auto* visual = component->gameObject()->GetComponent<FieldActorVisual>();
        if (!still && visual != nullptr && visual->HasMotion())
            effect = CopyFieldPrefab(RequirePrefab("motion_effect"), parent);
        // Set for kinds 5 and 6 even when no effect object was made. Kinds 10 and 11 reach the
        // billboard with the flag false.
        followsMotion = true;
    } else if (type != 10 && type != 11) {
        return;
    }
    std::shared_ptr<PerspectiveBillboard> billboard = CreateAnimationPlayer(parent, effect, component);
    billboard->SetMotionSet(followsMotion);
    billboard->SetAltitudeFromRules(component->data->durationFrames);
    players.push_back(std::move(billboard));
}

// Makes a new object under the parent for the billboard to work on. When the component's object
// has no FieldActor, the billboard is built from the transform alone and the effect is not used.
// With an actor, the visual may still be null, which is the case for a component without an effect
// object.
std::shared_ptr<PerspectiveBillboard> FieldMapBuilder::CreateAnimationPlayer(eng::Transform* parent,
                                                                             eng::GameObject* effect,
                                                                             MapObjectComponent* component) {
    eng::GameObject* object = eng::GameObject::Create(kAnimationPlayerName);
    object->transform()->SetParent(parent, true);
    FieldActor* actor = component != nullptr ? component->gameObject()->GetComponent<FieldActor>() : nullptr;
    FieldActorVisual* visual = effect != nullptr ? effect->GetComponent<FieldActorVisual>() : nullptr;
    if (actor == nullptr)
        return std::make_shared<PerspectiveBillboard>(object->transform());
    return std::make_shared<PerspectiveBillboard>(actor, visual, object->transform(), true);
}

// Unlike AddAnimationPlayer, this does not look at the component's kind or draw flag, hangs the
// player under the holder instead of the map's root, and uses no effect object and an altitude of
// 0. A null component also gives a player, built from the transform alone.
void FieldMapBuilder::AddPlainAnimationPlayer(AnimationList& players, MapObjectComponent* component) {
    std::shared_ptr<PerspectiveBillboard> billboard =
        CreateAnimationPlayer(holder_.get(), nullptr, component);
    billboard->SetMotionSet(true);
    billboard->SetAltitudeFromRules(0.0f);
    players.push_back(std::move(billboard));
}

// Files one finished set under its key and adds its contents to the lists that span all sets. Both
// the direct and the staged build end each set here. The linked layers and the controllers are
// worked out from those lists, so they must wait until this has run for the last set.
void FieldMapBuilder::StoreObjectSet(FieldEntity& map, const std::string& key, const LayerList* layers,
                                     const std::shared_ptr<ComponentList>& components,
                                     const std::shared_ptr<AnimationList>& players,
                                     const std::array<float, 4>& loopRect, ComponentList& allComponents,
                                     EventList& allEntries, EventList& linked) {
    std::shared_ptr<EventList> entries = CollectEventEntries(layers);
    if (entries == nullptr)
        entries = std::make_shared<EventList>();
    map.AddChildren(key, components);
    map.SetMapObjects(key, entries);
    map.SetAnimations(key, players);
    allComponents.insert(allComponents.end(), components->begin(), components->end());
    for (const std::shared_ptr<FieldObjectData>& entry : *entries) {
        allEntries.push_back(entry);
        // Kind 18 is the number CollectEventEntries makes linked entries for. AssignLinkedLayers
        // casts each entry again, so one of another class in this list would be skipped there.
        if (entry->kind == 18)
            linked.push_back(entry);
    }
    // The rectangle is the same for every component of the map and is written through the
    // references, so the objects in allComponents carry it as well.
    for (const eng::Ref<MapObjectComponent>& component : *components)
        if (component)
            component->loopRect = loopRect;
}

// Builds all sets of a map in one call. The map is looked up by name among the held maps, so
// FinishMapEntity must have run first. A map that is not held, or has no view or tile map, is left
// as it is without an error.
void FieldMapBuilder::BuildMapObjects(const std::string& mapName) {
    FieldEntity* map = GetHeldMap(mapName);
    if (map == nullptr)
        return;
    const std::shared_ptr<FieldMapView>& view = map->GetMapView();
    if (view == nullptr || view->tileMap.TileMap == nullptr)
        return;
    eng::GameObject* parent = map->GetRootObject();
    const bool flag = map->IsLinkedValueZero();
    const std::array<float, 4> loopRect = LoopRectOf(*map);
    const MapTileGrid* mesh = view->tileMap.TileMesh.get();

    ComponentList allComponents;
    EventList allEntries;
    EventList linked;
    // The default set and the keyed sets go through the same steps. Each call makes fresh lists
    // for its own key, while the three lists outside collect across the calls.
    const auto buildSet = [&](const std::string& key, const MapEntityInfo& info) {
        auto players = std::make_shared<AnimationList>();
        auto components = std::make_shared<ComponentList>(
            BuildLayerObjects(map, *players, parent, LayersOf(info), mesh, flag));
        StoreObjectSet(*map, key, LayersOf(info), components, players, loopRect, allComponents, allEntries,
                       linked);
    };
    buildSet(FieldEntity::kDefaultKey, view->objects);
    for (const auto& [key, info] : view->objectsByKey)
        buildSet(key, info);
    // A later call replaces the layer an earlier one found. The default set goes first, so where a
    // keyed set also has a record at the same position, the keyed set's layer is the one kept.
    AssignLinkedLayers(linked, LayersOf(view->objects));
    for (const auto& [key, info] : view->objectsByKey)
        AssignLinkedLayers(linked, LayersOf(info));
    map->mapObjectControllers = std::make_shared<std::vector<std::shared_ptr<MapEntityPart>>>(
        BuildMapObjectControllers(*map, allEntries, allComponents));
    SetUpSwitchKinds(allComponents);
}

// Works out the encounter group of each cell for one record and passes the result to store, so the
// caller chooses whether it becomes the grid's default or a keyed variant. A null record returns
// before store is called. It runs on a pool thread within StartEncounterGridJob.
void FieldMapBuilder::BuildCellEncounterTable(
    EncounterGrid& grid, const MapPartRecord* record, const MasterData* data,
    const std::function<void(std::shared_ptr<std::vector<std::shared_ptr<EncounterGroup>>>,
                             std::shared_ptr<std::vector<EncounterAreaSet>>)>& store) {
    if (record == nullptr)
        return;
    grid.SetLayerSize(record->width, record->height);
    grid.SetOrigin(0, 0);
    const FieldMapSeams::PaletteTable palettes = FieldMapSeams::Current().encounterPalettes();
    // The list gets its full size up front and does not grow afterwards, so the pointers that
    // byPalette takes into it stay valid. Each slot also stays in line with its palette's index:
    // an id missing from the table leaves its slot default made.
    auto entries = std::make_shared<std::vector<EncounterAreaSet>>(record->palettes.size());
    std::map<std::int32_t, const EncounterAreaSet*> byPalette;
    for (std::size_t i = 0; i < record->palettes.size(); ++i) {
        // Of two rows with the palette id, the first in table order is the palette.
        const std::int32_t id = record->palettes[i];
        const auto palette =
            std::find_if(palettes.begin(), palettes.end(),
                         [id](const FieldMapSeams::PaletteRow& row) { return row.first == id; });
        if (palette == palettes.end())
            continue;
        EncounterMap::FillAreaEntry(data, palette->first, palette->second, (*entries)[i]);
        // When a record lists the same palette id twice, both slots are filled and the later one
        // is the one that cells use.
        byPalette[palette->first] = &(*entries)[i];
    }
    // Negative sizes become 0 before the product is taken. Converted to size_t as they are, they
    // would ask for a huge list.
    const std::int32_t width = std::max(record->width, 0);
    const std::int32_t height = std::max(record->height, 0);
    auto groups = std::make_shared<std::vector<std::shared_ptr<EncounterGroup>>>(
        static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    for (std::int32_t y = 0; y < height; ++y)
        for (std::int32_t x = 0; x < width; ++x) {
            // Two indices are needed because the record and the grid can differ in width. With a
            // record 20 wide and a grid 24 wide, the cell at x 3, y 2 is index 43 in the record
            // and cell 51 in the grid's values. A cell outside the values, or a grid without
            // values, counts as 0.
            const std::size_t index = static_cast<std::size_t>(y) * width + x;
            const std::int64_t cell = static_cast<std::int64_t>(y) * grid.width + x;
            const std::int32_t value = grid.cellValues != nullptr && cell >= 0 &&
                                               static_cast<std::size_t>(cell) < grid.cellValues->size()
                                           ? (*grid.cellValues)[static_cast<std::size_t>(cell)]
                                           : 0;
            if (index >= record->cells.size())
                continue;
            // The record's cell holds a palette id and the grid's value picks the group within
            // that palette. A cell with an unknown palette, or a value its palette has no group
            // for, keeps a null group.
            const auto set = byPalette.find(record->cells[index]);
            if (set == byPalette.end() || set->second->groups == nullptr)
                continue;
            if (const auto group = set->second->groups->find(value); group != set->second->groups->end())
                (*groups)[index] = group->second;
        }
    store(std::move(groups), std::move(entries));
}

// Fills the table that StoreJobResults later hands to the map and clears. A table that already has
// entries is kept, whatever map id is asked for, while an empty one is worked out again. A map
// without a definition leaves an empty table, not an absent one.
void FieldMapBuilder::ComputeVariantTable(std::int32_t mapId) {
    if (variantTable.has_value() && !variantTable->empty())
        return;
    variantTable.emplace();
    const std::vector<FieldRunLists::VariantDefinition>& definitions =
        FieldRunLists::Current().variantDefinitions;
    const auto it = std::find_if(definitions.begin(), definitions.end(),
                                 [mapId](const auto& definition) { return definition.mapId == mapId; });
    if (it == definitions.end())
        return;
    // When several options of a slot match the flags, each overwrites the one before, so the last
    // match gives the value. A slot without a match gets no entry.
    for (const FieldRunLists::VariantSlot& slot : it->slots)
        for (const FieldRunLists::VariantOption& option : slot.options)
            if (MaskUtil::Matches(kVariantFlagKind, option.required, option.excluded))
                (*variantTable)[slot.id] = option.value;
}

// Makes the map's root object under the holder and the entity around its loaded view. Callers wait
// for IsMapViewLoaded first, since a name missing from the ready views throws. The entity is not
// yet held and has no cell tables; FinishMapEntity and the job results add those.
std::shared_ptr<FieldEntity> FieldMapBuilder::CreateMapEntity(const MapLoadRequest& request) {
    if (!holder_)
        throw eng::InvalidOperationException("FieldMapBuilder: maps are built only once a holder is set");
    eng::GameObject* instance = CopyFieldPrefab(RequirePrefab("map_root"), holder_.get());
    auto* root = instance->GetComponent<MapRootComponent>();
    if (root == nullptr)
        root = instance->AddComponent<MapRootComponent>();
    const auto it = t_->readyMapViews.find(request.GetMapName());
    if (it == t_->readyMapViews.end())
        throw eng::InvalidOperationException(
            fmt::format("FieldMapBuilder: the map view of '{}' is not loaded", request.GetMapName()));
    auto map = std::make_shared<FieldEntity>(request.GetMapId(), it->second);
    instance->set_name(it->second->name);
    map->SetRoot(instance, root);
    // The encounter map starts with an empty area table. Its grid arrives later, when the
    // encounter job's store step runs, and both that step and FinishMapEntity reach it by casting
    // tileGrid back to EncounterMap.
    auto encounters = std::make_shared<EncounterMap>(map->GetGridSize());
    encounters->LoadAreaTable({});
    map->tileGrid = std::move(encounters);
    map->tileGroups = BuildTileGroups(it->second.get());
    return map;
}

// Gathers the animated tiles that share a number in the extra part, so that they can be handled as
// one group. Returns null when the view has no extra part, and throws when there is one but no
// tile map, because the tile map's width is needed to index it.
std::shared_ptr<FieldMapBuilder::TileGroups> FieldMapBuilder::BuildTileGroups(const FieldMapView* view) {
    if (view == nullptr)
        throw eng::ArgumentNullException("FieldMapBuilder: tile groups need a map view");
    if (view->extraMap == nullptr)
        return nullptr;
    const TileMapDocument* tileMap = view->tileMap.TileMap.get();
    if (tileMap == nullptr)
        throw eng::InvalidOperationException(
            fmt::format("FieldMapBuilder: the map '{}' has an extra part but no tile map", view->name));
    const MapTileGrid* mesh = view->tileMap.TileMesh.get();
    const std::int64_t stride = tileMap->width;
    const MapRect& area = view->area;
    std::vector<std::int32_t> order;
    std::map<std::int32_t, std::vector<std::shared_ptr<TileAnimation>>> cells;
    // Every extra layer is matched against each of the tile layers 9 to 12, so one group can hold
    // tiles from several layers that lie on the same cell.
    for (const MapLayerRecord& layer : view->extraMap->layers)
        for (std::int32_t sortingLayer = 9; sortingLayer <= 12; ++sortingLayer) {
            // A mesh layer must match in both sorting number and name, and the first that does is
            // taken. A sorting layer without one adds nothing to the groups.
            const MapLayer* grid = nullptr;
            if (mesh != nullptr)
                for (const MapLayer& candidate : mesh->layers)
                    if (candidate.sortingLayer == sortingLayer &&
                        candidate.name == MapLayerNames::NameOf(sortingLayer)) {
                        grid = &candidate;
                        break;
                    }
            if (grid == nullptr)
                continue;
            for (std::int32_t r = 0; r < area.height; ++r)
                for (std::int32_t c = 0; c < area.width; ++c) {
                    // The extra data covers the whole map, while the mesh tiles cover only the
                    // area. With a map width of 40 and an area at 10, 5 that is 20 wide, row 1 and
                    // column 2 read data index 12 + 6 * 40 = 252 but tile 1 * 20 + 2 = 22.
                    const std::int64_t index = (area.x + c) + (area.y + r) * stride;
                    if (index < 0 || static_cast<std::size_t>(index) >= layer.data.size())
                        continue;
                    const std::int32_t number = layer.data[static_cast<std::size_t>(index)];
                    const auto tile = static_cast<std::size_t>(r) * static_cast<std::size_t>(area.width) +
                                      static_cast<std::size_t>(c);
                    // Only a cell that draws a tile joins a group; an empty cell's tile is id 0.
                    if (number <= 0 || tile >= grid->tiles.size() || grid->tiles[tile] == nullptr ||
                        grid->tiles[tile]->baseTileId <= 0)
                        continue;
                    // try_emplace reports a number as added only the first time it is met, so
                    // order holds each number once, by first appearance. The loop below relies on
                    // that, as it moves each list out of cells.
                    auto [entry, added] = cells.try_emplace(number);
                    if (added)
                        order.push_back(number);
                    entry->second.push_back(grid->tiles[tile]);
                }
        }
    auto groups = std::make_shared<TileGroups>();
    for (const std::int32_t number : order) {
        auto group = std::make_shared<TileGroup>();
        group->groupNumber = number;
        group->groupCells = std::move(cells[number]);
        for (const std::shared_ptr<TileAnimation>& cell : group->groupCells) {
            cell->Configure(false, false);
            cell->Override(false, std::nullopt);
        }
        (*groups)[number] = std::move(group);
    }
    return groups;
}

// Switches the roots of object layers 9 to 11 of the current map. Nothing happens without a
// current map or its layer roots, and a layer that has no root object is skipped.
void FieldMapBuilder::SetLayerGroupsActive(bool active) {
    if (currentMap_ == nullptr)
        return;
    MapLayerRoots* roots = currentMap_->layerRoots.get();
    if (roots == nullptr)
        return;
    for (std::int32_t layer = 9; layer <= 11; ++layer)
        if (eng::GameObject* object = roots->GetLayerRoot(layer))
            object->SetActive(active);
}

// Needs the layer roots that FinishMapEntity attaches, so it must run after it. Without them, or
// without a collision document, no shapes are made. A badly named layer throws, and both build
// routines catch that and drop the whole map.
void FieldMapBuilder::CreateCollisionShapes(const FieldEntity& map) {
    const std::shared_ptr<FieldMapView>& view = map.GetMapView();
    MapLayerRoots* roots = map.layerRoots.get();
    const MapDocument* document = view != nullptr ? view->collision.CollisionMap.get() : nullptr;
    if (document == nullptr || roots == nullptr)
        return;
    const std::vector<LayerCollisionShapes> sets =
        CollisionShapeUtil::BuildNamedShapeSets(*document, map.GetFlipKind(), view->area);
    // Only the three object layers carry shapes: a collision layer named for another one is a format fault
    // of the map, refused before any shape is made.
    for (const LayerCollisionShapes& set : sets)
        if (set.layer < 9 || set.layer > 11)
            throw eng::FormatException(fmt::format(
                "FieldMapBuilder: the collision layer '{}' of map '{}' names no object layer (9 to 11)",
                set.name, map.GetMapName().value_or(document->name)));
    roots->CreateShapeObjects(&sets, true, nullptr);
}

// Completes the entity on the main thread while the two jobs are already running, then adds it to
// the held maps. A name that is already held is refused before anything is attached, so an
// existing map is not replaced.
void FieldMapBuilder::FinishMapEntity(const std::shared_ptr<FieldEntity>& map,
                                      const MapLoadRequest& request) {
    const std::shared_ptr<FieldMapView>& view = map->GetMapView();
    if (view == nullptr)
        throw eng::InvalidOperationException("FieldMapBuilder: a map without its view cannot be finished");
    const std::string name = map->GetMapName().value_or(std::string());
    if (t_->heldMaps.contains(name))
        throw eng::InvalidOperationException(
            fmt::format("FieldMapBuilder: the map '{}' is held already", name));
    AssignTilesetTexture(map->GetName(), view->tileMap);
    RegisterTileAssets(*map);
    auto* root = dynamic_cast<MapRootComponent*>(map->GetRootComponent());
    // With a root component of another class the map gets no layer roots. CreateCollisionShapes
    // and SetLayerGroupsActive then do nothing for it.
    if (root != nullptr) {
        root->SetCells(view->collision.Cells, true, nullptr);
        auto* layerRoots = map->GetRootObject()->AddComponent<MapLayerRoots>();
        for (std::int32_t layer = 9; layer <= 11; ++layer)
            layerRoots->SetLayerRoot(layer, root->GetLayerObject(layer));
        layerRoots->SetShapeTemplate(MapLayerRoots::CreateShapeTemplate(map->GetRootObject()->transform()));
        map->layerRoots = layerRoots;
    }
    map->cellObjectValues = std::make_shared<std::map<std::string, std::int32_t>>();
    // The state value is 11 unless the map has a variable part and a remap part with at least one
    // layer; then the name of the first remap layer gives it.
    std::int32_t sortingLayer = 11;
    if (view->variable.has_value()) {
        if (view->remap.has_value() && view->remap->CollisionMap != nullptr &&
            !view->remap->CollisionMap->layers.empty()) {
            sortingLayer = SortingLayerUtil::NameToLayer(view->remap->CollisionMap->layers.front().name);
        }
        // The callback holds the table weakly, so the root component does not keep it alive.
        // Values reported after the map has let go of the table are dropped.
        std::weak_ptr<std::map<std::string, std::int32_t>> values = map->cellObjectValues;
        if (root != nullptr)
            root->SetCells(view->variable->Cells, false,
                           [values](const std::string& key, std::int32_t value) {
                               if (auto table = values.lock())
                                   (*table)[key] = value;
                           });
    }
    map->stateValue = sortingLayer;
    // A map with an overlay part gets its encounter overlay at the level the run's area list gives the map.
    if (view->overlay.has_value() && view->overlay->CollisionMap != nullptr) {
        // A map that the area list does not mention gets level 1.
        const std::int32_t level = FieldRunLists::Current().EncounterLevelOf(map->GetId()).value_or(1);
        auto area = std::make_shared<EncounterArea>(level);
        area->Setup(view->overlay->CollisionMap->layers, view->area.x, view->area.y, view->area.width,
                    view->area.height);
        map->encounterArea = std::move(area);
    }
    // The root is switched off before the build can yield, so a map that is still waiting for its
    // jobs is not active. BuildMapCoroutine activates it as its last step.
    map->GetRootObject()->SetActive(false);
    // A map whose request names an encounter group has that one fixed encounter everywhere.
    if (auto* encounters = dynamic_cast<EncounterMap*>(map->tileGrid.get());
        encounters != nullptr && request.GetMapColumn8() > 0 && MasterData::HasInstance())
        if (const auto* group = MasterData::Instance()->Get<EncounterGroupRecord>(request.GetMapColumn8()))
            encounters->SetFixedEncounter(
                EncounterGroup::Build(*group),
                EncounterAreaInfo{0, map->GetRecord() != nullptr ? map->GetInt7() : 0, 0});
    // From here on the map can be found by name, which BuildMapObjects and BuildMapObjectsStaged
    // depend on. StoreJobResults takes it out again if the build fails.
    t_->heldMaps[name] = map;
}

// The job's result is a function, not the tables themselves. The pool thread reads the view and
// makes the tables, and the returned step writes them into the map when StoreJobResults calls it
// on the main thread.
eng::Task<FieldMapBuilder::StoreStep> FieldMapBuilder::StartCellTablesJob(
    const std::shared_ptr<FieldEntity>& map) {
    // A copy of the shared pointer goes into the job and keeps the view alive until the job is
    // done with it.
    const std::shared_ptr<FieldMapView> view = map->GetMapView();
    // The cell tables are made off the main thread from the view's decoded cells; what they make is stored
    // on the main thread once the build has seen both jobs end.
    bool wrapX = false;
    bool wrapY = false;
    FlagPairUtil::FromType(map->GetFlipKind(), wrapX, wrapY);
    return eng::ThreadPool::Run([view, map, wrapX, wrapY]() -> StoreStep {
        auto collision = MapCellTableUtil::BuildCollisionTable(view->collision, view->area, wrapX, wrapY);
        // A view without a variable or extra part gives a null table, and the store step writes
        // that null to the map.
        auto variable = view->variable.has_value()
                            ? MapCellTableUtil::BuildVariableTable(*view->variable, view->area, wrapX, wrapY)
                            : nullptr;
        auto extra = view->extraMap != nullptr
                         ? MapCellTableUtil::BuildExtraTable(*view->extraMap, view->area, wrapX, wrapY)
                         : nullptr;
        return [map, collision, variable, extra] {
            map->collisionCells = collision;
            map->variableCells = variable;
            map->extraCells = extra;
        };
    });
}

// Like the cell table job, it returns a step that is run later. The grid belongs to the job alone
// until then, so filling it on the pool thread needs no lock.
eng::Task<FieldMapBuilder::StoreStep> FieldMapBuilder::StartEncounterGridJob(
    const std::shared_ptr<FieldEntity>& map) {
    const std::shared_ptr<FieldMapView> view = map->GetMapView();
    // The encounter grid is made off the main thread from the remap part and the encounter records. The
    // master data is looked up here, on the main thread: resolving an engine reference reads the engine's
    // object table, which the main thread grows as it makes objects meanwhile.
    const MasterData* data = MasterData::HasInstance() ? MasterData::Instance().get() : nullptr;
    return eng::ThreadPool::Run([view, map, data]() -> StoreStep {
        // A null step means there is nothing to store. StoreJobResults passes over it, and the
        // encounter map stays without a grid from this job.
        if (!view->remap.has_value())
            return nullptr;
        auto grid = std::make_shared<EncounterGrid>();
        const MapDocument* remap = view->remap->CollisionMap.get();
        if (remap != nullptr && !remap->layers.empty()) {
            // The values are set before the tables are built because BuildCellEncounterTable reads
            // them to choose each cell's group. The layer's data is copied, so the grid does not
            // depend on the view.
            grid->SetCellValues(std::make_shared<std::vector<std::int32_t>>(remap->layers.front().data));
            grid->SetSize(view->area.width, view->area.height);
        }
        BuildCellEncounterTable(*grid, view->record.get(), data, [&grid](auto groups, auto areas) {
            grid->SetDefaults(std::move(groups), std::move(areas));
        });
        // The keyed records are resolved against the same cell values as the default one, each
        // stored as a variant under its key.
        for (const auto& entry : view->recordsByKey) {
            const auto& key = entry.first;
            BuildCellEncounterTable(*grid, entry.second.get(), data, [&grid, &key](auto groups, auto areas) {
                grid->AddVariantGroups(key, std::move(groups));
                grid->AddVariantAreas(key, std::move(areas));
            });
        }
        return [map, grid] {
            if (auto* encounters = dynamic_cast<EncounterMap*>(map->tileGrid.get())) {
                encounters->SetGrid(grid);
                // Follows SetGrid and passes no key, so none of the keyed variants is asked for at
                // the start.
                grid->SelectVariant(nullptr);
            }
        };
    });
}

// Must be called after all jobs have completed. A failure passed in from the build keeps every
// step from running, and an error from one job stops the steps after it. Returns false when the
// map was dropped, with the reason left in buildError_.
bool FieldMapBuilder::StoreJobResults(const std::shared_ptr<FieldEntity>& map, const std::string& mapName,
                                      std::vector<eng::Task<StoreStep>>& jobs, std::string failure) {
    for (const eng::Task<StoreStep>& job : jobs) {
        if (!failure.empty())
            break;
        try {
            if (const StoreStep& store = job.Result())
                store();
        } catch (const std::exception& error) {
            failure = error.what();
        }
    }
    // The finished jobs hold shared pointers to the map inside their store steps. They are let go
    // here, before the map may be destroyed.
    jobs.clear();
    if (!failure.empty()) {
        // No half-built map stays: it is neither held nor current, and the current map stays current.
        buildError_ = fmt::format("FieldMapBuilder: the map '{}' was not built: {}", mapName, failure);
        eng::Debug::LogError(buildError_);
        t_->heldMaps.erase(mapName);
        // The root object is fetched before the entity is destroyed, as it is destroyed separately
        // afterwards. The caller's shared pointer keeps the entity itself alive through this,
        // although it has already left the held maps.
        eng::GameObject* root = map->GetRootObject();
        map->Destroy();
        if (root != nullptr)
            eng::Object::Destroy(root);
        return false;
    }
    // The table is used once: clearing it makes the next ComputeVariantTable work it out anew
    // instead of keeping this map's values.
    if (variantTable.has_value()) {
        map->SetExtraTable(*variantTable);
        variantTable.reset();
    }
    return true;
}

namespace {

// An empty list counts as completed. The build routines poll this once per step and yield in
// between, so the main thread is not blocked while the pool works.
bool AllCompleted(const std::vector<eng::Task<FieldMapBuilder::StoreStep>>& jobs) {
    return std::all_of(jobs.begin(), jobs.end(), [](const auto& job) { return job.IsCompleted(); });
}

}  // namespace

// The entity must exist first, since the jobs take the view from it. They then run beside
// FinishMapEntity, which is possible because they leave the map itself untouched until their store
// steps are called. The encounter job is added first, so its step is also stored first.
std::shared_ptr<FieldEntity> FieldMapBuilder::StartNewMap(const MapLoadRequest& request,
                                                          std::vector<eng::Task<StoreStep>>& jobs) {
    std::shared_ptr<FieldEntity> map = CreateMapEntity(request);
    jobs.push_back(StartEncounterGridJob(map));
    jobs.push_back(StartCellTablesJob(map));
    FinishMapEntity(map, request);
    return map;
}

// Builds the requested map, or reuses it when it is held already, and makes it current. The
// request is taken by value as a shared pointer, so the routine's own frame keeps it alive across
// the yields.
eng::Routine FieldMapBuilder::BuildMapCoroutine(std::shared_ptr<const MapLoadRequest> request) {
    const std::string mapName = request->GetMapName();
    while (!IsMapViewLoaded(mapName))
        co_yield nullptr;
    buildError_.clear();
    objectFactory_->ResetForMap();
    objectFactory_->SelectMap(request->GetMapId());
    if (FieldEntity* held = GetHeldMap(mapName)) {
        // A held map keeps its objects and tables. Only its tileset texture and tile assets are
        // set again before it is activated.
        AssignTilesetTexture(held->GetName(), held->GetMapView()->tileMap);
        RegisterTileAssets(*held);
    } else {
        std::vector<eng::Task<StoreStep>> jobs;
        std::shared_ptr<FieldEntity> map = StartNewMap(*request, jobs);
        // The error is carried out of the try block as text because a coroutine cannot yield
        // inside a catch handler, and the jobs must still be waited for before the map may be
        // taken down.
        std::string failure;
        try {
            CreateCollisionShapes(*map);
            CreatePicturePlanes(*map);
            BuildMapObjects(mapName);
        } catch (const std::exception& error) {
            failure = error.what();
        }
        while (!AllCompleted(jobs))
            co_yield nullptr;
        // After a failure the routine ends here, before the activation, and the map that was
        // current stays so.
        if (!StoreJobResults(map, mapName, jobs, failure))
            co_return;
    }
    FieldEntity* held = GetHeldMap(mapName);
    RefreshEntityLayers(*held);
    ActivateMap(mapName);
}

// Prepares a map ahead of use: it ends up held but is not activated, and the object factory is not
// reset or pointed at it. The first yield puts off all work until the routine is resumed. For a
// map that is held already, just the tileset texture is set again.
eng::Routine FieldMapBuilder::BuildMapEntityStaged(std::shared_ptr<const MapLoadRequest> request) {
    co_yield nullptr;
    const std::string mapName = request->GetMapName();
    while (!IsMapViewLoaded(mapName))
        co_yield nullptr;
    buildError_.clear();
    if (FieldEntity* held = GetHeldMap(mapName)) {
        AssignTilesetTexture(held->GetName(), held->GetMapView()->tileMap);
        co_return;
    }
    std::vector<eng::Task<StoreStep>> jobs;
    std::shared_ptr<FieldEntity> map = StartNewMap(*request, jobs);
    std::string failure;
    try {
        CreateCollisionShapes(*map);
        CreatePicturePlanes(*map);
        // The staged layer build runs to its end within this frame, as the only task of its own runner.
        TaskRunner runner(TaskRunner::kSequential);
        runner.Add(CoroutineTask::Create(BuildMapObjectsStaged(mapName)));
        runner.Start();
        // Updating in a loop uses up every yield of the staged build at once. The routine's own
        // yields come before this, for the view, and after it, for the jobs.
        while (runner.GetActiveCount() > 0)
            runner.Update();
        runner.Dispose();
    } catch (const std::exception& error) {
        failure = error.what();
    }
    while (!AllCompleted(jobs))
        co_yield nullptr;
    // The returned flag is not needed, as nothing follows. A failed build has been logged and its
    // map removed by then.
    StoreJobResults(map, mapName, jobs, failure);
}

// Answers no for every record, so BuildObjectsStaged pauses after a record but not before one.
bool FieldMapBuilder::WaitsBeforeRecord(const MapObjectDef&) {
    return false;
}

// The stepwise form of BuildLayerObjects. The result lists are shared pointers held by value, so
// they last as long as the routine. The map and layers are plain pointers, which the caller must
// keep alive until the routine has ended.
eng::Routine FieldMapBuilder::BuildObjectsStaged(FieldEntity* map, const LayerList* layers,
                                                 std::shared_ptr<ComponentList> components,
                                                 std::shared_ptr<AnimationList> players) {
    if (layers == nullptr)
        co_return;
    eng::GameObject* parent = map->GetRootObject();
    const MapTileGrid* mesh = map->GetMapView()->tileMap.TileMesh.get();
    const bool flag = map->IsLinkedValueZero();
    for (const std::shared_ptr<DecodedMapObject>& decoded : *layers) {
        const auto* layer = dynamic_cast<const MapObjectLayer*>(decoded.get());
        if (layer == nullptr)
            continue;
        for (const std::shared_ptr<MapObjectDef>& record : layer->objects) {
            if (record != nullptr && WaitsBeforeRecord(*record))
                co_yield nullptr;
            MapObjectComponent* built = BuildObjects(map, *components, record, parent, layer, mesh, flag);
            AddAnimationPlayer(parent->transform(), *players, built);
            // One record is built per step. The yield also comes after a record that gave no
            // component, so the number of steps follows the number of records.
            co_yield nullptr;
        }
    }
}

// The stepwise form of BuildMapObjects. The name is taken by value because a reference could
// outlive its string once the routine is suspended.
eng::Routine FieldMapBuilder::BuildMapObjectsStaged(std::string mapName) {
    FieldEntity* map = GetHeldMap(mapName);
    if (map == nullptr || map->GetMapView() == nullptr || map->GetMapView()->tileMap.TileMap == nullptr)
        co_return;
    // This is a copy of the shared pointer, where BuildMapObjects takes a reference. It keeps the
    // view alive across the yields, and with it the infos that sets points to.
    const std::shared_ptr<FieldMapView> view = map->GetMapView();
    const std::array<float, 4> loopRect = LoopRectOf(*map);
    ComponentList allComponents;
    EventList allEntries;
    EventList linked;
    std::vector<std::pair<std::string, const MapEntityInfo*>> sets{
        {FieldEntity::kDefaultKey, &view->objects}};
    for (const auto& [key, info] : view->objectsByKey)
        sets.emplace_back(key, &info);
    // The sets are built one after another, each with a runner of its own. A set is stored once
    // its runner has no active task left, so the map does not list a partly built set.
    for (const auto& [key, info] : sets) {
        auto components = std::make_shared<ComponentList>();
        auto players = std::make_shared<AnimationList>();
        TaskRunner runner(TaskRunner::kSequential);
        runner.Add(CoroutineTask::Create(BuildObjectsStaged(map, LayersOf(*info), components, players)));
        runner.Start();
        while (runner.GetActiveCount() > 0) {
            co_yield nullptr;
            runner.Update();
        }
        runner.Dispose();
        StoreObjectSet(*map, key, LayersOf(*info), components, players, loopRect, allComponents, allEntries,
                       linked);
    }
    // Here the keyed sets are searched first and the default set last. As a later match replaces
    // an earlier one, the default set's layer is kept where both have a record at the position.
    for (const auto& [key, info] : view->objectsByKey)
        AssignLinkedLayers(linked, LayersOf(info));
    AssignLinkedLayers(linked, LayersOf(view->objects));
    map->mapObjectControllers = std::make_shared<std::vector<std::shared_ptr<MapEntityPart>>>(
        BuildMapObjectControllers(*map, allEntries, allComponents));
    // Runs once after the last set, so it gets the components of all sets together, as at the end
    // of BuildMapObjects.
    SetUpSwitchKinds(allComponents);
}

}  // namespace game
