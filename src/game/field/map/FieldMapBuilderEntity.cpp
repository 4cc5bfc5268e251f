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
#include "game/core/mapfile/TileMapDocument.h"
#include "game/data/master/EncounterGroupRecord.h"
#include "game/data/master/MasterData.h"
#include "game/field/map/EncounterMap.h"
#include "game/field/map/FieldEntity.h"
#include "game/field/map/FieldMapBuilder.h"
#include "game/field/map/FieldMapSeams.h"
#include "game/field/map/FieldMapView.h"
#include "game/field/map/FieldPrefabCopies.h"
#include "game/field/map/MapCellLayer.h"
#include "game/field/map/MapDecoders.h"
#include "game/field/map/MapLoadRequest.h"
#include "game/field/map/MapObjectController.h"
#include "game/field/map/MapObjectLayer.h"
#include "game/field/map/MapRootComponent.h"
#include "game/field/map/TileGroup.h"

namespace game {

namespace {

const FieldMapBuilder::LayerList* LayersOf(const MapEntityInfo& info) {
    return info.Objects.get();
}

// The first decoded cell layer of a part, copied (the job's own table), or null.
std::shared_ptr<MapCellLayer> FirstCellLayer(const MapRootComponent::Cells& cells) {
    if (cells == nullptr)
        return nullptr;
    for (const std::shared_ptr<DecodedMapCell>& cell : *cells)
        if (const auto* layer = dynamic_cast<const MapCellLayer*>(cell.get()))
            return std::make_shared<MapCellLayer>(*layer);
    return nullptr;
}

// A background job of a new map: its result is stored on the main thread by the step it answers.
using StoreStep = std::function<void()>;

}  // namespace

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

FieldMapBuilder::ComponentList FieldMapBuilder::BuildLayerObjects(FieldEntity* map, AnimationList& players,
                                                                  eng::GameObject* parent,
                                                                  const LayerList* layers,
                                                                  const MapTileGrid* mesh, bool flag) {
    ComponentList components;
    if (layers == nullptr)
        return components;
    if (map == nullptr || parent == nullptr)
        throw eng::ArgumentNullException("FieldMapBuilder: a map's objects need the map and its root object");
    for (const std::shared_ptr<DecodedMapObject>& decoded : *layers) {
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

std::shared_ptr<FieldMapBuilder::EventList> FieldMapBuilder::CollectEventEntries(const LayerList* layers) {
    if (layers == nullptr)
        return nullptr;
    auto entries = std::make_shared<EventList>();
    for (const std::shared_ptr<DecodedMapObject>& decoded : *layers) {
        const auto* layer = dynamic_cast<const MapObjectLayer*>(decoded.get());
        if (layer == nullptr)
            continue;
        for (const std::shared_ptr<MapObjectDef>& record : layer->objects) {
            if (record->type == 18)
                entries->push_back(FieldObjectData::Create<LinkedEventEntry>(*record));
            else if (record->type == 20)
                entries->push_back(FieldObjectData::Create<ControllerEventEntry>(*record));
            else if (record->type == 23)
                entries->push_back(FieldObjectData::Create<FieldObjectData>(*record));
        }
    }
    return entries;
}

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
                return (record->type == 3 || record->type == 22) && d.x * d.x + d.y * d.y < 1e-10f;
            });
            if (found) {
                link->layer = layer->layer - 9;
                break;
            }
        }
    }
}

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

void FieldMapBuilder::AddAnimationPlayer(eng::Transform* parent, AnimationList& players,
                                         MapObjectComponent* component) {
    if (component == nullptr || component->data == nullptr || component->record == nullptr ||
        !component->record->drawFlag)
        return;
    const std::int32_t type = component->data->kind;
    if (type != 5 && type != 6 && type != 10 && type != 11)
        return;
    eng::GameObject* object = eng::GameObject::Create(kAnimationPlayerName);
    object->transform()->SetParent(parent, true);
    auto player = std::make_shared<MapAnimationPlayer>();
    player->objects[0] = object;
    players.push_back(std::move(player));
}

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
    const auto buildSet = [&](const std::string& key, const MapEntityInfo& info) {
        auto players = std::make_shared<AnimationList>();
        auto components = std::make_shared<ComponentList>(
            BuildLayerObjects(map, *players, parent, LayersOf(info), mesh, flag));
        std::shared_ptr<EventList> entries = CollectEventEntries(LayersOf(info));
        if (entries == nullptr)
            entries = std::make_shared<EventList>();
        map->AddChildren(key, components);
        map->SetMapObjects(key, entries);
        map->SetAnimations(key, players);
        allComponents.insert(allComponents.end(), components->begin(), components->end());
        for (const std::shared_ptr<FieldObjectData>& entry : *entries) {
            allEntries.push_back(entry);
            if (entry->kind == 18)
                linked.push_back(entry);
        }
        for (const eng::Ref<MapObjectComponent>& component : *components)
            if (component)
                component->loopRect = loopRect;
    };
    buildSet(FieldEntity::kDefaultKey, view->objects);
    for (const auto& [key, info] : view->objectsByKey)
        buildSet(key, info);
    AssignLinkedLayers(linked, LayersOf(view->objects));
    for (const auto& [key, info] : view->objectsByKey)
        AssignLinkedLayers(linked, LayersOf(info));
    map->mapObjectControllers = std::make_shared<std::vector<std::shared_ptr<MapEntityPart>>>(
        BuildMapObjectControllers(*map, allEntries, allComponents));
}

void FieldMapBuilder::BuildCellEncounterTable(
    EncounterGrid& grid, const MapPartRecord* record,
    const std::function<void(std::shared_ptr<std::vector<std::shared_ptr<EncounterGroup>>>,
                             std::shared_ptr<std::vector<EncounterAreaSet>>)>& store) {
    if (record == nullptr)
        return;
    grid.SetLayerSize(record->width, record->height);
    grid.SetOrigin(0, 0);
    const FieldMapSeams::PaletteTable palettes = FieldMapSeams::Current().encounterPalettes();
    auto entries = std::make_shared<std::vector<EncounterAreaSet>>(record->palettes.size());
    std::map<std::int32_t, const EncounterAreaSet*> byPalette;
    for (std::size_t i = 0; i < record->palettes.size(); ++i) {
        const auto palette = palettes.find(record->palettes[i]);
        if (palette == palettes.end())
            continue;
        EncounterMap::FillAreaEntry(palette->first, palette->second, (*entries)[i]);
        byPalette[palette->first] = &(*entries)[i];
    }
    const std::int32_t width = std::max(record->width, 0);
    const std::int32_t height = std::max(record->height, 0);
    auto groups = std::make_shared<std::vector<std::shared_ptr<EncounterGroup>>>(
        static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    for (std::int32_t y = 0; y < height; ++y)
        for (std::int32_t x = 0; x < width; ++x) {
            const std::size_t index = static_cast<std::size_t>(y) * width + x;
            const std::int64_t cell = static_cast<std::int64_t>(y) * grid.width + x;
            const std::int32_t value = grid.cellValues != nullptr && cell >= 0 &&
                                               static_cast<std::size_t>(cell) < grid.cellValues->size()
                                           ? (*grid.cellValues)[static_cast<std::size_t>(cell)]
                                           : 0;
            if (index >= record->cells.size())
                continue;
            const auto set = byPalette.find(record->cells[index]);
            if (set == byPalette.end() || set->second->groups == nullptr)
                continue;
            if (const auto group = set->second->groups->find(value); group != set->second->groups->end())
                (*groups)[index] = group->second;
        }
    store(std::move(groups), std::move(entries));
}

void FieldMapBuilder::ComputeVariantTable(std::int32_t mapId) {
    if (variantTable.has_value() && !variantTable->empty())
        return;
    variantTable.emplace();
    const std::vector<FieldMapSeams::VariantDefinition> definitions =
        FieldMapSeams::Current().variantDefinitions();
    const auto it = std::find_if(definitions.begin(), definitions.end(),
                                 [mapId](const auto& definition) { return definition.mapId == mapId; });
    if (it == definitions.end())
        return;
    const std::uint32_t bits = FieldMapSeams::Current().conditionBits();
    for (const FieldMapSeams::VariantSlot& slot : it->slots)
        for (const FieldMapSeams::VariantOption& option : slot.options)
            if ((bits & option.required) == option.required && (bits & option.excluded) == 0)
                (*variantTable)[slot.id] = option.value;
}

std::shared_ptr<FieldEntity> FieldMapBuilder::CreateMapEntity(const MapLoadRequest& request) {
    if (!holder_)
        throw eng::InvalidOperationException("FieldMapBuilder: maps are built only once a holder is set");
    eng::GameObject* instance = CopyFieldPrefab(RequirePrefab("map_root"), holder_.get());
    auto* root = instance->GetComponent<MapRootComponent>();
    if (root == nullptr)
        root = instance->AddComponent<MapRootComponent>();
    const auto it = readyMapViews_.find(request.GetMapName());
    if (it == readyMapViews_.end())
        throw eng::InvalidOperationException(
            fmt::format("FieldMapBuilder: the map view of '{}' is not loaded", request.GetMapName()));
    auto map = std::make_shared<FieldEntity>(request.GetMapId(), it->second);
    instance->set_name(it->second->name);
    map->SetRoot(instance, root);
    auto encounters = std::make_shared<EncounterMap>(map->GetGridSize());
    encounters->LoadAreaTable({});
    map->tileGrid = std::move(encounters);
    map->tileGroups = BuildTileGroups(it->second.get());
    return map;
}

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
    for (const MapLayerRecord& layer : view->extraMap->layers)
        for (std::int32_t sortingLayer = 9; sortingLayer <= 12; ++sortingLayer) {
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
                    const std::int64_t index = (area.x + c) + (area.y + r) * stride;
                    if (index < 0 || static_cast<std::size_t>(index) >= layer.data.size())
                        continue;
                    const std::int32_t number = layer.data[static_cast<std::size_t>(index)];
                    const auto tile = static_cast<std::size_t>(r) * static_cast<std::size_t>(area.width) +
                                      static_cast<std::size_t>(c);
                    if (number <= 0 || tile >= grid->tiles.size() || grid->tiles[tile] == nullptr)
                        continue;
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

void FieldMapBuilder::SetLayerGroupsActive(bool active) {
    if (currentMap_ == nullptr)
        return;
    auto* root = dynamic_cast<MapRootComponent*>(currentMap_->GetRootComponent());
    if (root == nullptr)
        return;
    for (std::int32_t layer = 9; layer <= 11; ++layer)
        if (eng::GameObject* object = root->GetLayerObject(layer))
            object->SetActive(active);
}

void FieldMapBuilder::FinishMapEntity(const std::shared_ptr<FieldEntity>& map,
                                      const MapLoadRequest& request) {
    const std::shared_ptr<FieldMapView>& view = map->GetMapView();
    if (view == nullptr)
        throw eng::InvalidOperationException("FieldMapBuilder: a map without its view cannot be finished");
    const std::string name = map->GetMapName().value_or(std::string());
    if (heldMaps_.contains(name))
        throw eng::InvalidOperationException(
            fmt::format("FieldMapBuilder: the map '{}' is held already", name));
    auto* root = dynamic_cast<MapRootComponent*>(map->GetRootComponent());
    if (root != nullptr)
        root->SetCells(view->collision.Cells, true, nullptr);
    map->cellObjectValues = std::make_shared<std::map<std::string, std::int32_t>>();
    std::int32_t sortingLayer = 11;
    if (view->variable.has_value()) {
        if (view->remap.has_value() && view->remap->CollisionMap != nullptr &&
            !view->remap->CollisionMap->layers.empty()) {
            static const char* const kLayerNames[] = {"floor0", "floor1", "floor2", "floor3"};
            const std::string& first = view->remap->CollisionMap->layers.front().name;
            sortingLayer = 0;
            for (std::int32_t i = 0; i < 4; ++i)
                if (first == kLayerNames[i])
                    sortingLayer = 9 + i;
        }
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
        const std::int32_t level = FieldMapSeams::Current().encounterLevel(map->GetId()).value_or(1);
        auto area = std::make_shared<EncounterArea>(level);
        area->Setup(view->overlay->CollisionMap->layers, view->area.x, view->area.y, view->area.width,
                    view->area.height);
        map->encounterArea = std::move(area);
    }
    map->GetRootObject()->SetActive(false);
    // A map whose request names an encounter group has that one fixed encounter everywhere.
    if (auto* encounters = dynamic_cast<EncounterMap*>(map->tileGrid.get());
        encounters != nullptr && request.GetMapColumn8() > 0 && MasterData::HasInstance())
        if (const auto* group = MasterData::Instance()->Get<EncounterGroupRecord>(request.GetMapColumn8()))
            encounters->SetFixedEncounter(
                EncounterGroup::Build(*group),
                EncounterAreaInfo{0, map->GetRecord() != nullptr ? map->GetInt7() : 0, 0});
    heldMaps_[name] = map;
}

eng::Routine FieldMapBuilder::BuildMapCoroutine(std::shared_ptr<const MapLoadRequest> request) {
    const std::string mapName = request->GetMapName();
    while (!IsMapViewLoaded(mapName))
        co_yield nullptr;
    buildError_.clear();
    if (GetHeldMap(mapName) == nullptr) {
        std::shared_ptr<FieldEntity> map = CreateMapEntity(*request);
        const std::shared_ptr<FieldMapView> view = map->GetMapView();
        bool wrapX = false;
        bool wrapY = false;
        map->GetFlip(wrapX, wrapY);
        // The cell tables are made off the main thread from the view's decoded cells; what they make is
        // stored on the main thread once both jobs have ended.
        const std::int32_t wrapMode = map->GetFlipKind();
        eng::Task<StoreStep> cellJob = eng::ThreadPool::Run([view, map, wrapMode]() -> StoreStep {
            // The tables come from the parts' documents (their decoded cells when the load decoded them).
            const auto decode = [&](const MapCollisionInfo& part, bool variablePart) {
                if (part.Cells != nullptr || part.CollisionMap == nullptr)
                    return FirstCellLayer(part.Cells);
                MapDecoders::CellArray cells =
                    variablePart ? MapDecoders::DecodeVariableCells(*part.CollisionMap, wrapMode, view->area)
                                 : MapDecoders::DecodeCollision(*part.CollisionMap, wrapMode, view->area);
                return FirstCellLayer(cells);
            };
            auto collision = decode(view->collision, false);
            auto variable = view->variable.has_value() ? decode(*view->variable, true) : nullptr;
            return [map, collision, variable] {
                map->collisionCells = collision;
                map->variableCells = variable;
            };
        });
        // The encounter grid is made off the main thread from the remap part and the encounter records.
        eng::Task<StoreStep> gridJob = eng::ThreadPool::Run([view, map]() -> StoreStep {
            if (!view->remap.has_value())
                return nullptr;
            auto grid = std::make_shared<EncounterGrid>();
            const MapDocument* remap = view->remap->CollisionMap.get();
            if (remap != nullptr && !remap->layers.empty()) {
                grid->SetCellValues(std::make_shared<std::vector<std::int32_t>>(remap->layers.front().data));
                grid->SetSize(view->area.width, view->area.height);
            }
            BuildCellEncounterTable(*grid, view->record.get(), [&grid](auto groups, auto areas) {
                grid->SetDefaults(std::move(groups), std::move(areas));
            });
            for (const auto& entry : view->recordsByKey) {
                const auto& key = entry.first;
                BuildCellEncounterTable(*grid, entry.second.get(), [&grid, &key](auto groups, auto areas) {
                    grid->AddVariantGroups(key, std::move(groups));
                    grid->AddVariantAreas(key, std::move(areas));
                });
            }
            return [map, grid] {
                if (auto* encounters = dynamic_cast<EncounterMap*>(map->tileGrid.get())) {
                    encounters->SetGrid(grid);
                    grid->SelectVariant(nullptr);
                }
            };
        });
        FinishMapEntity(map, *request);
        std::string failure;
        try {
            BuildMapObjects(mapName);
        } catch (const std::exception& error) {
            failure = error.what();
        }
        while (!cellJob.IsCompleted() || !gridJob.IsCompleted())
            co_yield nullptr;
        for (const eng::Task<StoreStep>* job : {&cellJob, &gridJob}) {
            if (!failure.empty())
                break;
            try {
                if (const StoreStep& store = job->Result())
                    store();
            } catch (const std::exception& error) {
                failure = error.what();
            }
        }
        if (!failure.empty()) {
            // No half-built map stays: it is neither held nor current, and the current map stays current.
            buildError_ = fmt::format("FieldMapBuilder: the map '{}' was not built: {}", mapName, failure);
            eng::Debug::LogError(buildError_);
            heldMaps_.erase(mapName);
            eng::GameObject* root = map->GetRootObject();
            map->Destroy();
            if (root != nullptr)
                eng::Object::Destroy(root);
            co_return;
        }
        if (variantTable.has_value()) {
            map->SetExtraTable(*variantTable);
            variantTable.reset();
        }
    }
    FieldEntity* held = GetHeldMap(mapName);
    RefreshEntityLayers(*held);
    ActivateMap(mapName);
}

}  // namespace game
