#include "game/field/setup/MapSceneSetup.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Debug.h"
#include "engine/core/Errors.h"
#include "engine/render/Camera.h"
#include "game/core/mapfile/TileMapDocument.h"
#include "game/field/actors/CameraManager.h"
#include "game/field/actors/FieldActor.h"
#include "game/field/actors/FieldViewUtil.h"
#include "game/field/actors/PerspectiveFieldCamera.h"
#include "game/field/actors/ScreenManager.h"
#include "game/field/actors/SortingLayerUtil.h"
#include "game/field/map/FieldEntity.h"
#include "game/field/map/FieldMapBuilder.h"
#include "game/field/map/FieldMapLoader.h"
#include "game/field/map/FieldMapView.h"
#include "game/field/map/MapEntityParts.h"
#include "game/field/map/MapLoadRequest.h"
#include "game/field/render/FieldRegisteredObjects.h"
#include "game/field/render/MapLayerMaterials.h"
#include "game/field/setup/MarkerLayer.h"
#include "game/field/setup/MarkerObject.h"
#include "game/field/setup/MenuAssetTable.h"
#include "game/field/setup/OverrideFlags.h"
#include "game/field/setup/OverrideTargetSet.h"
#include "game/field/setup/SmoothFollower.h"
#include "game/field/view/MapCameraRig.h"
#include "game/field/view/MapViewLayer.h"
#include "game/system/input/GroupMember.h"
#include "game/system/input/ObjectGroupRegistry.h"
#include "game/system/sound/AssetRequestBatch.h"
#include "game/system/sound/SoundManager.h"
#include "game/system/tasks/CoroutineTask.h"
#include "game/system/tasks/TaskRunner.h"

namespace game {

namespace {

// The scroll's easing until the owner sets another: an ease in and out.
float SmoothStep(float t) {
    return t * t * (3.0f - 2.0f * t);
}

eng::Camera* RequireCamera(std::int32_t index) {
    eng::Camera* camera = CameraManager::Instance()->GetCamera(index).get();
    if (camera == nullptr)
        throw eng::NullReferenceException(fmt::format("MapSceneSetup: camera {} is missing", index));
    return camera;
}

template <class View>
MapViewLayer* MakeView(eng::Transform* parent, const eng::Vector2& size) {
    View probe;
    eng::GameObject* object = eng::GameObject::Create(probe.TypeName());
    if (parent != nullptr)
        object->transform()->SetParent(parent, false);
    MapViewLayer* view = object->AddComponent<View>();
    view->SetSize(size);
    return view;
}

}  // namespace

MapSceneSetup::MapSceneSetup() : scrollEase(SmoothStep) {}

MapSceneSetup::~MapSceneSetup() = default;

void MapSceneSetup::Init(eng::GameObject* owner, FieldMapBuilder* mapBuilder) {
    if (owner == nullptr)
        throw eng::ArgumentNullException("MapSceneSetup: Init needs its owner");
    root = owner->transform();
    builder = mapBuilder;
    eng::Camera* camera12 = RequireCamera(12);
    eng::Camera* camera0 = RequireCamera(0);
    eng::Camera* camera11 = RequireCamera(11);
    eng::Camera* camera15 = RequireCamera(15);
    camera0->orthographicSize = camera12->orthographicSize;
    camera0->rect = camera12->rect;
    camera15->orthographicSize = camera0->orthographicSize * 1.5f;
    // The field's map view adds the rig to camera 0 the same way when the scene gave none.
    cameraRig = camera0->gameObject()->GetComponent<MapCameraRig>();
    if (!cameraRig)
        cameraRig = camera0->gameObject()->AddComponent<MapCameraRig>();
    cameraRig->viewCamera = camera0;
    camera11->orthographicSize = ScreenManager::Instance().GetLayerSize(4).y * 0.5f;
    actors.clear();
    perspectiveCamera = CameraManager::Instance()->GetPerspectiveCamera();
    if (perspectiveCamera) {
        perspectiveCamera->Initialize(cameraRig.get());
        perspectiveCamera->ResetFieldOfView();
    }
    markerSets.clear();
    selectedMarker = nullptr;
}

void MapSceneSetup::CreateViews(eng::Transform* parent) {
    const eng::Vector2 size =
        ViewSizeOf(ScreenManager::Instance().GetLayerSize(1).y, FieldViewUtil::GetAspectRatio());
    modeZeroView = MakeView<FlatMapView>(parent, size);
    modeOneView = MakeView<TiltMapView>(parent, size * 2.0f);
    auxView = MakeView<FixedMapView>(parent, eng::Vector2{});
}

void MapSceneSetup::CreateActors() {
    CreateCursor();
    CreateProxy();
}

void MapSceneSetup::CreateCursor() {
    if (builder == nullptr)
        throw eng::NullReferenceException("MapSceneSetup: no map builder to make the cursor");
    cursor = builder->CreateCursorActor();
    follower = std::make_unique<SmoothFollower>(cursor.get());
}

void MapSceneSetup::CreateProxy() {
    if (builder == nullptr)
        throw eng::NullReferenceException("MapSceneSetup: no map builder to make the proxy");
    proxyActor = builder->CreateProxyActor();
    proxyActor->gameObject()->set_name(kProxyName);
}

void MapSceneSetup::BuildMarkerSets(const std::map<std::int32_t, std::unique_ptr<MarkerLayer>>& layers) {
    if (builder == nullptr)
        throw eng::NullReferenceException("MapSceneSetup: no map builder to make the markers");
    for (const auto& [key, layer] : layers) {
        if (markerSets.contains(key))
            throw eng::ArgumentException(fmt::format("MapSceneSetup: area {} has a marker set already", key));
        eng::GameObject* holder = eng::GameObject::Create(kMarkerSetPrefix + std::to_string(key));
        holder->transform()->SetParent(root.get(), false);
        auto set = std::make_unique<OverrideTargetSet>(holder);
        const auto make = [&](setup::MapMarker* marker, float value) {
            MapObjectComponent* component = builder->CreateMarkerObject(holder);
            auto* object = component->gameObject()->AddComponent<MarkerObject>();
            object->mapObject = component;
            object->SetMarker(marker, value);
            return object;
        };
        if (layer != nullptr) {
            for (setup::EntryMarker* marker : layer->entryMarkers)
                set->AddFirst(make(marker, MarkerObject::kEntryValue));
            for (setup::GroupMarker* marker : layer->groupMarkers) {
                MarkerObject* object = make(marker, MarkerObject::kGroupValue);
                set->AddSecond(object);
                if (!marker->flag)
                    object->gameObject()->SetActive(false);
            }
        }
        markerSets.emplace(key, std::move(set));
    }
}

void MapSceneSetup::SetLoadRequest(std::shared_ptr<MapLoadRequest> request, std::int32_t area) {
    loadRequest = std::move(request);
    currentArea = area;
}

eng::Routine MapSceneSetup::LoadMapRoutine() {
    if (loadRequest == nullptr)
        throw eng::ArgumentException(kNoRequestError);
    const std::shared_ptr<MapLoadRequest> request = loadRequest;
    FieldMapLoader& loader = FieldMapLoader::Instance();
    loader.Load(*request, true);
    while (!loader.IsLoadDone()) {
        loader.Update();
        co_yield nullptr;
    }
    if (loader.HasFailed() || builder == nullptr) {
        eng::Debug::LogError(fmt::format("MapSceneSetup: map {} ({}) did not load: {}", request->GetMapId(),
                                         request->GetMapName(),
                                         builder == nullptr ? "no map builder" : loader.GetFailure()));
        loader.Finish();
        co_return;
    }
    // The runner is this routine's own: disposed once the build has ended.
    auto runner = std::make_shared<TaskRunner>(TaskRunner::kSequential);
    runner->Add(CoroutineTask::Create(builder->BuildMapCoroutine(loader.GetRequest())));
    runner->Start();
    loader.Finish();
    while (runner->GetActiveCount() > 0) {
        runner->Update();
        co_yield nullptr;
    }
    runner->Dispose();
}

eng::Routine MapSceneSetup::PlayMapMusicRoutine() {
    const FieldEntity* map = GetCurrentMap();
    if (map == nullptr)
        co_return;
    const std::int32_t id = map->GetInt2();
    if (id < 1 || TryPlayMusic(id))
        co_return;
    std::shared_ptr<AssetRequestBatch> entry = SoundManager::Instance()->PlayTableEntry(id);
    while (entry != nullptr && !entry->IsDone())
        co_yield nullptr;
    TryPlayMusic(id);
}

void MapSceneSetup::ShowArea(std::int32_t area) {
    currentArea = area;
    for (const auto& [key, set] : markerSets) {
        eng::GameObject* holder = set->holder.get();
        if (holder != nullptr && holder->activeSelf() != (key == area))
            holder->SetActive(key == area);
    }
}

void MapSceneSetup::PlaceMarkers(FieldEntity& /*map*/, std::int32_t area) {
    const auto it = markerSets.find(area);
    if (it == markerSets.end())
        return;
    const auto place = [this](MarkerObject& object) {
        const eng::Vector2& position = object.GetMarker()->GetPosition();
        const eng::Vector2 tile{std::floor(position.x * 0.0625f), std::floor(position.y * 0.0625f)};
        object.SetTilePosition(tile);
        object.transform()->set_position(TileToWorld(tile.x, tile.y, 1));
    };
    for (const eng::Ref<MarkerObject>& object : it->second->first) {
        if (!object)
            continue;
        if (dynamic_cast<setup::EntryMarker*>(object->GetMarker()) == nullptr)
            throw eng::InvalidOperationException(
                "MapSceneSetup: an entry marker object holds another marker");
        place(*object);
    }
    for (const eng::Ref<MarkerObject>& object : it->second->second) {
        if (!object)
            continue;
        if (dynamic_cast<setup::GroupMarker*>(object->GetMarker()) == nullptr)
            throw eng::InvalidOperationException("MapSceneSetup: a group marker object holds another marker");
        place(*object);
    }
}

void MapSceneSetup::ApplyMarkerGraphics() {
    MenuAssetTable& table = MenuAssetTable::Instance();
    const std::vector<std::string>& names = table.MarkerNames();
    eng::Object* graphicA = table.Get<eng::Sprite>(MenuAssetTable::kMarkerGroup, names.at(0));
    eng::Object* graphicB = table.Get<eng::Sprite>(MenuAssetTable::kMarkerGroup, names.at(1));
    for (const auto& [key, set] : markerSets) {
        for (const eng::Ref<MarkerObject>& object : set->first) {
            if (!object)
                continue;
            auto* marker = dynamic_cast<setup::EntryMarker*>(object->GetMarker());
            if (marker == nullptr)
                throw eng::InvalidOperationException(
                    "MapSceneSetup: an entry marker object holds another marker");
            const setup::OverrideFlags* entry = marker->GetEntry();
            eng::Object* graphic = entry != nullptr && entry->GetFlagA() ? entry->further.get() : graphicB;
            if (!markerGraphicsApplied && object->mapObject)
                FieldMapBuilder::ApplyMarkerGraphic(*object->mapObject, graphic);
        }
        for (const eng::Ref<MarkerObject>& object : set->second) {
            if (!object)
                continue;
            object->SyncLocalPosition();
            if (!markerGraphicsApplied && object->mapObject)
                FieldMapBuilder::ApplyMarkerGraphic(*object->mapObject, graphicA);
        }
    }
    markerGraphicsApplied = true;
}

eng::Vector3 MapSceneSetup::TileToWorld(float tileX, float tileY, std::int32_t layer) const {
    return FieldMapServices::TileToWorld(eng::Vector3{tileX, tileY, static_cast<float>(layer)});
}

eng::Vector3 MapSceneSetup::TileToWorldOnMap(const eng::Vector3& tile, std::int32_t width,
                                             std::int32_t height) {
    return FieldMapServices::TileToWorldOnMap(tile, eng::Vector2Int{width, height});
}

std::int32_t MapSceneSetup::GetMapWidth() const {
    RequireMap("measure the map");
    const TileMapDocument* data = GetCurrentMap()->GetMapView()->GetMapData();
    if (data == nullptr)
        throw eng::NullReferenceException("MapSceneSetup: the current map has no map data");
    for (const auto& layer : data->layers)
        if (layer.width > 0)
            return layer.width;
    return data->width;
}

std::int32_t MapSceneSetup::GetMapHeight() const {
    RequireMap("measure the map");
    const TileMapDocument* data = GetCurrentMap()->GetMapView()->GetMapData();
    if (data == nullptr)
        throw eng::NullReferenceException("MapSceneSetup: the current map has no map data");
    for (const auto& layer : data->layers)
        if (layer.width > 0)
            return layer.height;
    return data->height;
}

eng::Rect MapSceneSetup::GetLoopBounds() const {
    RequireMap("give the loop bounds");
    std::int32_t fx = 0;
    std::int32_t fy = 0;
    GetCurrentMap()->GetFlipFactors(fx, fy);
    return LoopBoundsOf(GetMapWidth(), GetMapHeight(), fx, fy);
}

eng::Rect MapSceneSetup::LoopBoundsOf(std::int32_t width, std::int32_t height, std::int32_t fx,
                                      std::int32_t fy) {
    const std::int32_t wp = width * 16;
    const std::int32_t hp = height * 16;
    return eng::Rect{static_cast<float>((wp / -2) * fx), static_cast<float>((hp / 2) * fy),
                     static_cast<float>(wp * fx), static_cast<float>(hp * fy)};
}

eng::Vector2 MapSceneSetup::ViewSizeOf(float layerHeight, float aspect) {
    return eng::Vector2{layerHeight * std::min(kMaxViewAspect, aspect), layerHeight};
}

void MapSceneSetup::SetRigFlag(bool flag) {
    rigFlag = flag;
    if (cameraRig)
        cameraRig->clampEnabled = !flag;
}

void MapSceneSetup::SetPerspectiveTarget(const std::string& name, std::int32_t setting) {
    if (!perspectiveCamera)
        throw eng::NullReferenceException("MapSceneSetup: no perspective camera");
    perspectiveCamera->SetTarget(name, setting);
    perspectiveCamera->ApplyTargetBounds(name);
}

void MapSceneSetup::SetPerspectiveValue(const std::string& key, float value) {
    if (!perspectiveCamera)
        throw eng::NullReferenceException("MapSceneSetup: no perspective camera");
    perspectiveCamera->SetValue(key, value);
}

void MapSceneSetup::SnapFollower() {
    if (follower != nullptr)
        follower->SnapToTarget();
}

void MapSceneSetup::ReleaseMaterials() {
    ObjectGroupRegistry::Instance().NotifyActiveB();
    modeZeroMaterials.reset();
    modeOneMaterials.reset();
}

void MapSceneSetup::NotifyActiveObjects() {
    ObjectGroupRegistry::Instance().NotifyActiveA();
}

void MapSceneSetup::RefreshViews(bool refresh) {
    if (!refresh)
        return;
    for (MapViewLayer* view : {modeZeroView.get(), modeOneView.get(), auxView.get()})
        if (view != nullptr)
            view->Refresh();
}

void MapSceneSetup::ApplyLayerMaterials(FieldActor& actor) {
    // Mode zero's layer materials, with the map's layer settings its flat view read, as the field does.
    if (modeZeroMaterials == nullptr)
        return;
    if (auto* flat = dynamic_cast<FlatMapView*>(modeZeroView.get()))
        MapLayerMaterials::ApplyToObject(&actor, flat->GetLayerSettings());
}

void MapSceneSetup::SetLayerGroupsActive(bool active) {
    if (builder == nullptr)
        throw eng::NullReferenceException("MapSceneSetup: no map builder");
    builder->SetLayerGroupsActive(active);
}

void MapSceneSetup::HideLayerGroups() {
    SetLayerGroupsActive(false);
    selectedMarker = nullptr;
}

bool MapSceneSetup::ReleaseMap() {
    if (builder == nullptr)
        throw eng::NullReferenceException("MapSceneSetup: no map builder");
    builder->ReleaseCurrentMap(false);
    return true;
}

bool MapSceneSetup::FadeOutMusic() {
    SoundManager::Instance()->StopMusicChannel(0, kMusicFadeSeconds);
    return true;
}

bool MapSceneSetup::TryPlayMusic(std::int32_t id) {
    return SoundManager::Instance()->PlayMusic(id, 0) > 0;
}

GroupMember* MapSceneSetup::MemberOf(eng::Component& object) {
    if (auto* member = dynamic_cast<GroupMember*>(&object))
        return member;
    if (auto* member = object.gameObject()->GetComponent<GroupMember>())
        return member;
    if (auto* actor = object.gameObject()->GetComponent<FieldActor>())
        return FieldObjectMember::Ensure(*actor);
    return nullptr;
}

void MapSceneSetup::RegisterObjects(const std::vector<eng::Component*>& objects) {
    ObjectGroupRegistry& registry = ObjectGroupRegistry::Instance();
    std::vector<GroupMember*> members;
    for (eng::Component* object : objects) {
        GroupMember* member = object != nullptr ? MemberOf(*object) : nullptr;
        if (member != nullptr && !registry.IsRegistered(member) &&
            std::find(members.begin(), members.end(), member) == members.end())
            members.push_back(member);
    }
    registry.RegisterAll(members);
}

void MapSceneSetup::RegisterCursor() {
    if (!cursor)
        throw eng::NullReferenceException("MapSceneSetup: no cursor to register");
    RegisterObjects({cursor.get()});
    actors.emplace_back(cursor.get());
    cursor->stepPermission = nullptr;
    cursor->positionChanged = nullptr;
    cursor->stepStarted = nullptr;
    cursor->armingCounter = nullptr;
    cursor->ClearListeners();
}

bool MapSceneSetup::Suspend() {
    if (perspectiveCamera)
        perspectiveCamera->Suspend();
    if (cameraRig)
        cameraRig->ClearAll();
    if (cursor)
        cursor->ClearListeners();
    ObjectGroupRegistry::Instance().Clear();
    actors.clear();
    wrapObjects.clear();
    return true;
}

void MapSceneSetup::Dispose() {
    root = nullptr;
    if (loadRequest != nullptr)
        loadRequest->ClearPlacement();
    loadRequest.reset();
    actors.clear();
    cameraRig = nullptr;
    builder = nullptr;
    modeZeroMaterials.reset();
    modeOneMaterials.reset();
    if (perspectiveCamera)
        perspectiveCamera->Teardown();
    perspectiveCamera = nullptr;
    wrapObjects.clear();
    proxyActor = nullptr;
    if (cursor) {
        cursor->Release();
        cursor->ClearListeners();
    }
    cursor = nullptr;
    onMarkerSelected = nullptr;
    follower.reset();
    for (eng::Ref<MapViewLayer>* view : {&modeZeroView, &modeOneView, &auxView}) {
        if (*view)
            (*view)->Destroy();
        *view = nullptr;
    }
    for (auto& [key, set] : markerSets)
        set->Release();
    ObjectGroupRegistry::Instance().Clear();
}

FieldEntity* MapSceneSetup::GetCurrentMap() const {
    return builder != nullptr ? builder->GetCurrentMap() : nullptr;
}

FieldActor* MapSceneSetup::GetCursor() const {
    return cursor.get();
}

FieldActor* MapSceneSetup::GetProxy() const {
    return proxyActor.get();
}

MarkerObject* MapSceneSetup::GetSelectedMarker() const {
    return selectedMarker.get();
}

MapViewLayer* MapSceneSetup::GetModeZeroView() const {
    return modeZeroView.get();
}

MapViewLayer* MapSceneSetup::GetModeOneView() const {
    return modeOneView.get();
}

MapViewLayer* MapSceneSetup::GetAuxView() const {
    return auxView.get();
}

void MapSceneSetup::RequireMap(const char* step) const {
    const FieldEntity* map = GetCurrentMap();
    if (map == nullptr || map->GetMapView() == nullptr)
        throw eng::NullReferenceException(fmt::format("MapSceneSetup: no current map to {}", step));
}

}  // namespace game
