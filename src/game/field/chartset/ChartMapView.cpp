/*
 * Loads and builds the current group's field map, lays a marker over it for each point of the
 * group and tracks the marker nearest the pointer. SetRequest chooses the map and the group;
 * PrepareResources, TakeDownMarkers, BindResources, LoadMapRoutine, PutUpMarkers and RevealRoutine
 * then follow in that order. Markers hang under the display object, so BuildDisplay has to come
 * before them. A map that fails to load is logged rather than thrown, so the later steps can still
 * run.
 */
#include "game/field/chartset/ChartMapView.h"

#include <fmt/format.h>

#include <cmath>
#include <utility>

#include "engine/core/Debug.h"
#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "game/core/UiExtensions.h"
#include "game/field/chartset/ChartMarker.h"
#include "game/field/chartset/ChartPointer.h"
#include "game/field/map/FieldCommonTables.h"
#include "game/field/map/FieldEntity.h"
#include "game/field/map/FieldMapBuilder.h"
#include "game/field/map/FieldMapLoader.h"
#include "game/field/map/FieldSpriteEffectManager.h"
#include "game/field/map/MapLoadRequest.h"
#include "game/state/chart/ChartModel.h"
#include "game/system/assets/AssetLoader.h"
#include "game/system/input/GroupMember.h"
#include "game/system/input/ObjectGroupRegistry.h"
#include "game/system/modes/SceneRootHooks.h"
#include "game/system/tasks/CoroutineTask.h"
#include "game/system/tasks/TaskRunner.h"

namespace game {

ChartMapView::ChartMapView() = default;

ChartMapView::~ChartMapView() = default;

void ChartMapView::Setup(eng::GameObject* owner, std::shared_ptr<FieldMapBuilder> builder) {
    owner_ = owner;
    builder_ = std::move(builder);
}

void ChartMapView::BuildDisplay(eng::Transform* parent) {
    if (display_)
        return;
    eng::GameObject* display = eng::GameObject::Create(kDisplayName);
    if (parent != nullptr)
        display->transform()->SetParent(parent, false);
    display->SetActive(false);
    display_ = display;
}

void ChartMapView::Prepare() {
    hovered_ = nullptr;
    revealed_ = false;
    UiExtensions::SetObjectActive(display_.get(), false);
}

void ChartMapView::ApplyPointGroups(PointGroups* groups) {
    pointGroups_ = groups;
    MakeMarkers();
}

// Markers already up still belong to the previous group until PutUpMarkers or ApplyPointGroups
// makes them again.
void ChartMapView::SetRequest(std::shared_ptr<MapLoadRequest> request, std::int32_t group) {
    request_ = std::move(request);
    currentGroup_ = group;
}

void ChartMapView::SetPointer(ChartPointer* pointer) {
    pointer_ = pointer;
}

eng::Camera* ChartMapView::GetCamera() const {
    return SceneRootHooks::Camera(kCameraEntry);
}

// Null when no groups are set or the current group has no entry; MakeMarkers then leaves the chart
// without markers.
ChartPointGroup* ChartMapView::CurrentPointGroup() const {
    if (pointGroups_ == nullptr)
        return nullptr;
    const auto found = pointGroups_->find(currentGroup_);
    return found != pointGroups_->end() ? &found->second : nullptr;
}

// Replaces all markers, so calling it twice leaves no duplicates. The old ones go even when there
// is no group or display to make new ones for, and the hover is cleared without telling the hover
// callback.
void ChartMapView::MakeMarkers() {
    for (const eng::Ref<ChartMarker>& marker : markers_)
        if (marker)
            eng::Object::Destroy(marker->gameObject());
    markers_.clear();
    hovered_ = nullptr;
    ChartPointGroup* group = CurrentPointGroup();
    if (group == nullptr || !display_)
        return;
    for (const ChartPointGroup::PointRef& point : group->points) {
        eng::GameObject* object = eng::GameObject::Create(point.site ? "ChartSite" : "ChartLink");
        object->transform()->SetParent(display_->transform(), false);
        auto* marker = object->AddComponent<ChartMarker>();
        float x = 0.0f;
        float y = 0.0f;
        if (point.site) {
            // The marker keeps the address of the model's own point, so the group's point lists
            // must not move their elements while markers exist. An index outside the list throws
            // here.
            marker->site = &group->sitePoints.at(point.index);
            x = marker->site->x;
            y = marker->site->y;
        } else {
            marker->link = &group->linkPoints.at(point.index);
            x = marker->link->x;
            y = marker->link->y;
        }
        object->transform()->set_localPosition({x, y, 0.0f});
        markers_.emplace_back(marker);
    }
}

// --- the map load ---------------------------------------------------------------------------------------

bool ChartMapView::PrepareResources() {
    if (mapLoader)
        return true;
    // The argument is true only on the first call of a wait, while the counter is zero. Both ways
    // out set the counter back to zero, so the next map load begins a fresh wait.
    if (FieldMapBuilder::RequestResourceAssets(resourceFrames_ == 0)) {
        resourceFrames_ = 0;
        return true;
    }
    // Unsuccessful calls 1 to 599 answer false; the 600th logs the error and answers true, so the
    // load goes on without the resources instead of waiting forever.
    if (++resourceFrames_ < kResourceFrameLimit)
        return false;
    std::string missing;
    if (AssetLoader::HasInstance())
        for (const auto& [group, name] : FieldMapBuilder::PrefabNames())
            if (!AssetLoader::Instance()->IsLoadedByName(group, name)) {
                missing = group + " / " + name;
                break;
            }
    eng::Debug::LogError(fmt::format("Chart: the field resources did not load in {} frames{}",
                                     kResourceFrameLimit,
                                     missing.empty() ? "" : " (first missing: " + missing + ")"));
    resourceFrames_ = 0;
    return true;
}

// Only hides the markers; MakeMarkers destroys them later. The old map's members leave the
// registry here, before the load replaces that map.
bool ChartMapView::TakeDownMarkers() {
    revealed_ = false;
    hovered_ = nullptr;
    UiExtensions::SetObjectActive(display_.get(), false);
    UnregisterMapMembers();
    return true;
}

// A failure is logged and still answers true, but resourcesBound_ stays false: LoadMapRoutine then
// refuses the map, and the next map load tries the binding again.
bool ChartMapView::BindResources() {
    if (mapLoader || resourcesBound_ || builder_ == nullptr)
        return true;
    try {
        FieldCommonTables::InstallLoaded();
        builder_->LoadResources(FieldSpriteEffectManager::Instance());
        resourcesBound_ = true;
    } catch (const std::exception& error) {
        eng::Debug::LogError(fmt::format("Chart: the map builder has no resources: {}", error.what()));
    }
    return true;
}

// Has to run after the load, since the members are collected from the builder's current map.
bool ChartMapView::PutUpMarkers() {
    MakeMarkers();
    RegisterMapMembers();
    return true;
}

eng::Routine ChartMapView::LoadMapRoutine() {
    if (request_ == nullptr)
        throw eng::InvalidOperationException("ChartMapView: a map load without a map load request");
    // Holds its own share of the request, so a SetRequest or Release between two frames cannot
    // destroy it while the routine is suspended.
    const std::shared_ptr<MapLoadRequest> request = request_;
    if (mapLoader) {
        eng::Routine load = mapLoader(request);
        while (load.MoveNext())
            co_yield nullptr;
        loadedMapId_ = request->GetMapId();
        ++loadCount_;
        co_return;
    }
    if (builder_ == nullptr || !resourcesBound_) {
        eng::Debug::LogError(fmt::format("Chart: map {} ({}) is not loaded: the map builder is not ready",
                                         request->GetMapId(), request->GetMapName()));
        co_return;
    }
    FieldMapLoader& loader = FieldMapLoader::Instance();
    loader.Load(*request, false);
    while (!loader.IsLoadDone()) {
        loader.Update();
        // Leaves at once when this update completed the load, which saves a frame of waiting.
        if (loader.IsLoadDone())
            break;
        co_yield nullptr;
    }
    // The failure paths return before loadedMapId_ and loadCount_ change, so both still describe
    // the last map that was built.
    if (loader.HasFailed()) {
        eng::Debug::LogError(fmt::format("Chart: map {} ({}) did not load: {}", request->GetMapId(),
                                         request->GetMapName(), loader.GetFailure()));
        loader.Finish();
        co_return;
    }
    TaskRunner runner(TaskRunner::kSequential);
    runner.Add(CoroutineTask::Create(builder_->BuildMapCoroutine(loader.GetRequest())));
    runner.Start();
    loader.Finish();
    // The build advances by one runner update per frame, and the routine ends only when no task is
    // active.
    while (runner.GetActiveCount() > 0) {
        co_yield nullptr;
        runner.Update();
    }
    runner.Dispose();
    // The absence of a current map is how a failed build is noticed here.
    if (builder_->GetCurrentMap() == nullptr) {
        eng::Debug::LogError(
            fmt::format("Chart: map {} ({}) was not built", request->GetMapId(), request->GetMapName()));
        co_return;
    }
    loadedMapId_ = request->GetMapId();
    ++loadCount_;
}

eng::Routine ChartMapView::RevealRoutine() {
    UiExtensions::SetObjectActive(display_.get(), true);
    if (builder_ != nullptr && builder_->GetCurrentMap() != nullptr)
        builder_->SetLayersActive(true);
    if (eng::Camera* camera = GetCamera(); camera != nullptr && !markers_.empty()) {
        eng::Vector3 centre{};
        for (const eng::Ref<ChartMarker>& marker : markers_)
            if (marker)
                centre = centre + marker->transform()->position();
        const float count = static_cast<float>(markers_.size());
        eng::Transform* eye = camera->transform();
        // Saved only once until RestoreCamera clears it, so a second reveal does not overwrite the
        // original position with one this routine set.
        if (!savedCamera_)
            savedCamera_ = eye->position();
        // Moves the camera to the average of the marker positions and keeps its depth: markers at
        // (0, 0) and (10, 20) put it at (5, 10).
        eye->set_position({centre.x / count, centre.y / count, eye->position().z});
    }
    revealed_ = true;
    co_return;
}

void ChartMapView::RestoreCamera() {
    if (!savedCamera_)
        return;
    if (eng::Camera* camera = GetCamera())
        camera->transform()->set_position(*savedCamera_);
    savedCamera_.reset();
}

// --- per frame --------------------------------------------------------------------------------------------

void ChartMapView::Tick() {
    // Stays null without a pointer or before the reveal, so a marker hovered until then is dropped
    // and the callback hears null.
    ChartMarker* found = nullptr;
    if (pointer_ && revealed_) {
        const eng::Vector2& at = pointer_->GetPosition();
        // Squared distances are compared, which avoids a square root: an offset of (12, 9) gives
        // 225, within the limit of 256.
        float best = kHoverRadius * kHoverRadius;
        for (const eng::Ref<ChartMarker>& marker : markers_) {
            if (!marker)
                continue;
            const eng::Vector3 place = marker->transform()->position();
            const float dx = place.x - at.x;
            const float dy = place.y - at.y;
            const float distance = dx * dx + dy * dy;
            // The radius itself still counts, and of two markers equally near the later one in the
            // list wins.
            if (distance <= best) {
                best = distance;
                found = marker.get();
            }
        }
    }
    if (found == hovered_.get())
        return;
    // Stored before the callback runs, so a callback that asks for the hovered marker gets the new
    // one.
    hovered_ = found;
    if (hoverCallback)
        hoverCallback(found);
}

void ChartMapView::TickObjects() {
    // Drops references to members that no longer exist, so the list does not keep dead entries.
    std::erase_if(mapMembers_, [](const eng::Ref<GroupMember>& member) { return !member; });
}

void ChartMapView::RegisterMapMembers() {
    UnregisterMapMembers();
    FieldEntity* map = builder_ != nullptr ? builder_->GetCurrentMap() : nullptr;
    eng::GameObject* root = map != nullptr ? map->GetRootObject() : nullptr;
    if (root == nullptr)
        return;
    std::vector<GroupMember*> members = root->GetComponentsInChildren<GroupMember>(true);
    ObjectGroupRegistry& registry = ObjectGroupRegistry::Instance();
    std::vector<GroupMember*> added;
    // Takes only members that nobody has registered yet. mapMembers_ thus lists just the view's
    // own registrations, and unregistering leaves those made by others alone.
    for (GroupMember* member : members)
        if (!registry.IsRegistered(member)) {
            added.push_back(member);
            mapMembers_.emplace_back(member);
        }
    registry.RegisterAll(added);
}

void ChartMapView::UnregisterMapMembers() {
    ObjectGroupRegistry& registry = ObjectGroupRegistry::Instance();
    for (const eng::Ref<GroupMember>& member : mapMembers_)
        if (member)
            registry.Unregister(member.get());
    mapMembers_.clear();
}

// Forgets the saved camera position without applying it, so RestoreCamera has to come first if the
// camera is to go back. Members are unregistered before the references to the map's builder are
// dropped.
void ChartMapView::Release() {
    UnregisterMapMembers();
    for (const eng::Ref<ChartMarker>& marker : markers_)
        if (marker)
            eng::Object::Destroy(marker->gameObject());
    markers_.clear();
    if (display_)
        eng::Object::Destroy(display_.get());
    display_ = nullptr;
    hovered_ = nullptr;
    pointer_ = nullptr;
    hoverCallback = nullptr;
    pointGroups_ = nullptr;
    request_ = nullptr;
    builder_ = nullptr;
    owner_ = nullptr;
    savedCamera_.reset();
    revealed_ = false;
}

}  // namespace game
