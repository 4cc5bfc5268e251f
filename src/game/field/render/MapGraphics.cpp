/*
 * Loads the display's assets in a coroutine, builds its windows once they are in, and keeps the
 * state the field scene hands over. LoadRoutine fills the request list through AddLoadRequest,
 * waits for it and ends in FinishLoading, which calls Initialize. SetPlayerTracker looks up a
 * window, so it belongs after that. AddTracked, BindTracked and ResetTracked share one entry list,
 * which ResetTrackers empties.
 */
#include "game/field/render/MapGraphics.h"

#include <algorithm>

#include "engine/assets/TextAsset.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "game/system/assets/AssetLoader.h"
#include "game/ui/managers/SpriteRendererEvents.h"

namespace game {

const MapGraphics::NameList& MapGraphics::DefaultPrefabList() {
    static const NameList list{{"field_hud", "map_window"},
                               {"field_hud", "area_panel"},
                               {"field_hud", "third_window"},
                               {"field_hud", "fourth_window"},
                               {"field_hud", "minimap_window"}};
    return list;
}

void MapGraphics::AddLoadRequest(const std::shared_ptr<AssetLoadRequest>& request) {
    if (!request)
        return;
    AssetLoader::Instance()->EnqueueInit(request);
    loadRequests_.push_back(request);
}

eng::Routine MapGraphics::LoadRoutine() {
    // Forgets requests left over from before, which the wait below would otherwise count as well.
    loadRequests_.clear();
    for (const auto& [group, name] : extraList) {
        auto request = std::make_shared<AssetLoadRequest>();
        request->Start<eng::TextAsset>(group, name, false);
        AddLoadRequest(request);
    }
    for (const auto& [group, name] : prefabList) {
        auto request = std::make_shared<AssetLoadRequest>();
        request->Start<eng::GameObject>(group, name, false);
        AddLoadRequest(request);
    }
    // The requests are counted after each check and the count is checked on the next frame: the HUD is
    // ready the frame after the last request finished (at once only when there is nothing to load).
    std::size_t done = 0;
    // The list's size is read again on every pass, so a request added during the wait is waited
    // for too.
    while (done != loadRequests_.size()) {
        done = static_cast<std::size_t>(
            std::count_if(loadRequests_.begin(), loadRequests_.end(),
                          [](const std::shared_ptr<AssetLoadRequest>& r) { return r->IsFinished(); }));
        co_yield nullptr;
    }
    loadRequests_.clear();
    FinishLoading();
    // Set after FinishLoading, so code waiting for IsReady does not go on before Initialize has
    // run.
    ready_ = true;
    co_yield nullptr;
}

eng::Routine MapGraphics::RefreshRoutine(std::int32_t argument) {
    Refresh(argument);
    co_yield nullptr;
}

bool MapGraphics::PrepareWithCamera(void* camera) {
    // The lambda keeps the bare pointer and owns nothing, so the camera has to outlive the query's
    // use.
    cameraQuery = [camera] { return camera; };
    return true;
}

eng::Routine MapGraphics::PreparationRoutine() {
    co_return;
}

void MapGraphics::WriteGraphicsState(FieldGraphicsStateRecord& record) const {
    // The target starts from the caller's record, not from a blank one, so CopyTo writes over the
    // values already there.
    field::LocationRecord target = field::LocationRecord::FromGraphicsState(record);
    location_.CopyTo(&target);
    record = target.ToGraphicsState();
}

void MapGraphics::FinishLoading() {
    Initialize();
    setUp_ = true;
}

void MapGraphics::Refresh(std::int32_t argument) {
    lastRefresh_ = argument;
}

bool MapGraphics::SetPanelMode(std::int32_t mode) {
    // False means nothing changed, whether the mode is out of range or already set: from 0, asking
    // for 1 answers true, and asking for 1 again answers false.
    if (mode < 0 || mode > 2 || mode == panelMode_)
        return false;
    panelMode_ = mode;
    return true;
}

void MapGraphics::SetPanelRecord(std::int32_t a, std::int32_t b, std::int32_t c, std::int32_t id) {
    panelValues_ = {a, b, c};
    // The values are replaced in any case, the id only by one above 0: with id 9 current, (4, 5,
    // 6, 0) stores 4, 5, 6 and keeps 9.
    if (id > 0)
        panelId_ = id;
}

bool MapGraphics::RefreshState() {
    ++stateRefreshes_;
    return mapPanelShown_ && visible_;
}

void MapGraphics::SetUpPanel(void* camera, void* directory, eng::GameObject* panelObject) {
    panelCamera_ = camera;
    panelDirectory_ = directory;
    panelObject_ = panelObject;
}

void MapGraphics::SetPlayerTracker(void* controller, void* areaState, eng::Component* player) {
    trackedController_ = controller;
    trackedAreaState_ = areaState;
    trackedPlayer_ = player;
    playerTracker_.Set(fieldMapSource_.get(), player, nullptr);
    // Window 5 mirrors the player's look, through one relay on the player's object.
    if (player != nullptr && dynamic_cast<ModeWindow*>(GetWindow(5)) != nullptr &&
        player->gameObject()->GetComponent<SpriteRendererEvents>() == nullptr) {
        auto* events = player->gameObject()->AddComponent<SpriteRendererEvents>();
        events->Watch(player->GetComponentInChildren<eng::SpriteRenderer>());
        RegisterWindow5Events(*events);
    }
}

// The field map source is kept, so the next SetPlayerTracker can pass it on again.
void MapGraphics::ResetTrackers() {
    trackedController_ = nullptr;
    trackedAreaState_ = nullptr;
    trackedPlayer_ = nullptr;
    playerTracker_.Clear();
    playerTrackedId = 0;
    tracked_.clear();
}

void MapGraphics::AddTracked(std::int32_t id, std::int32_t kind, eng::Object* object) {
    if (trackedRule && trackedRule(id))
        return;
    MapTrackedEntry entry;
    entry.id = id;
    entry.kind = kind;
    entry.object = object;
    tracked_.push_back(std::move(entry));
    // Without a minimap the entry is still kept, but it gets no marker here.
    if (minimapWindow)
        minimapWindow->AddMarker(id);
}

void MapGraphics::BindTracked(const void* controller, std::int32_t id, std::int32_t value) {
    // The loop does not stop at the first match, because AddTracked accepts an id more than once:
    // id 7 added twice has two entries, and both are bound.
    for (MapTrackedEntry& entry : tracked_)
        if (entry.id == id)
            entry.Bind(controller, value);
}

void MapGraphics::ResetTracked(std::int32_t id) {
    for (MapTrackedEntry& entry : tracked_)
        if (entry.id == id)
            entry.Unbind();
}

bool MapGraphics::ShowIdleIndicator() {
    eng::GameObject* indicator = idleIndicator.get();
    // This reads the object's own active flag, so an indicator switched on under an inactive
    // parent already counts as shown.
    if (indicator == nullptr || indicator->activeSelf())
        return false;
    indicator->SetActive(true);
    return true;
}

bool MapGraphics::HideIdleIndicator() {
    eng::GameObject* indicator = idleIndicator.get();
    if (indicator == nullptr || !indicator->activeSelf())
        return false;
    indicator->SetActive(false);
    return true;
}

}  // namespace game
