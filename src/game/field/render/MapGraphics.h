#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Coroutine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "game/core/MonoSingleton.h"
#include "game/field/render/MapTrackedEntry.h"
#include "game/state/field/FieldLocationState.h"
#include "game/system/assets/AssetLoadRequest.h"

namespace game {

class NoticePanel;

// The field's on-screen display manager: the minimap, the map window, the area panel and the status
// windows. So far its loading (the routines that load its two asset lists and finish its set-up), its
// visibility, its refresh, the area panel's record and mode, what it tracks, its part of the saved location,
// its input listener and the callback slots the field scene fills; its windows, markers and layouts come
// with the field's display.
class MapGraphics : public MonoSingleton<MapGraphics>, public FieldGraphicsSource {
public:
    using NameList = std::vector<std::pair<std::string, std::string>>;

    // The window prefabs, all in one group: the map window, the area panel, the third and fourth windows and
    // the minimap window.
    static const NameList& DefaultPrefabList();

    // Queues the request's polling with the asset loader and keeps it in the pending list.
    void AddLoadRequest(const std::shared_ptr<AssetLoadRequest>& request);
    // One step per frame: requests every asset of the extra list (text assets), then of the prefab list
    // (prefabs), each through AddLoadRequest; then, once every request is finished, clears the list,
    // finishes loading, sets the ready flag, yields once more and ends.
    eng::Routine LoadRoutine();
    // Refreshes with the argument on its first step, yields once and ends on its second.
    eng::Routine RefreshRoutine(std::int32_t argument);

    // The scene root's set-up and teardown of the display, and its per-frame step: so far the display is
    // marked present, then absent with its pending loads and ready flag dropped; its step (UpdateDisplay: not
    // the engine's frame update, which the display does not use) is counted (the
    // windows it will step come with the field's display).
    void Setup() { present_ = true; }
    void Teardown();
    void UpdateDisplay() { ++updateCount_; }
    bool IsPresent() const { return present_; }
    int GetUpdateCount() const { return updateCount_; }

    // The set-up once the assets are in.
    void FinishLoading();
    // The loading sequence's step with the field camera: the display asks it for the camera from now on.
    bool PrepareWithCamera(void* camera);
    // The loading sequence's preparation of the display for the entered map.
    eng::Routine PreparationRoutine();
    void Refresh(std::int32_t argument);
    void SetVisible(bool visible) { visible_ = visible; }
    // Activate or deactivate the idle indicator object (shown after the player has stood still a while);
    // each answers whether it changed anything (false without an indicator).
    bool ShowIdleIndicator();
    bool HideIdleIndicator();
    // The map panel mode (0 off; 1 and 2 on): the walking driver's panel keys work the panel while it is on.
    bool SetPanelMode(std::int32_t mode);
    bool IsPanelMode() const { return panelMode_ != 0; }
    // Whether the map window shows on this area (the field's panel rule decides).
    void SetMapPanelShown(bool shown) { mapPanelShown_ = shown; }
    bool IsMapPanelShown() const { return mapPanelShown_; }
    // The panel's two key operations (mode on: A; off: B), so far counted; the panel comes with the display.
    void PanelOperationA() { ++panelOperationsA_; }
    void PanelOperationB() { ++panelOperationsB_; }
    int GetPanelOperationCountA() const { return panelOperationsA_; }
    int GetPanelOperationCountB() const { return panelOperationsB_; }
    // The area panel: whether it is on, and the area whose information it was last asked to show (0 none;
    // no area list gives it a text yet).
    void ShowAreaPanel(bool on) { areaPanelActive_ = on; }
    void HideAreaPanel() { areaPanelActive_ = false; }
    bool IsAreaPanelActive() const { return areaPanelActive_; }
    void ShowAreaInfo(std::int32_t areaId) { areaInfoId_ = areaId; }
    std::int32_t GetAreaInfoId() const { return areaInfoId_; }
    // The area panel shows the text of the message key with the argument (kept until the panel draws it).
    void ShowPanelText(const std::string& messageKey, std::int32_t argument) {
        panelTextKey_ = messageKey;
        panelTextArgument_ = argument;
    }
    const std::string& GetPanelTextKey() const { return panelTextKey_; }
    std::int32_t GetPanelTextArgument() const { return panelTextArgument_; }
    // The map the map window shows: its id and size in tiles, and its group (kept only when above 0).
    void SetMapState(std::int32_t mapId, std::int32_t width, std::int32_t height, std::int32_t groupId) {
        mapId_ = mapId;
        mapWidth_ = width;
        mapHeight_ = height;
        if (groupId > 0)
            mapGroupId_ = groupId;
    }
    std::int32_t GetMapId() const { return mapId_; }
    std::int32_t GetMapWidth() const { return mapWidth_; }
    std::int32_t GetMapHeight() const { return mapHeight_; }
    std::int32_t GetMapGroupId() const { return mapGroupId_; }

    // --- the area panel ---
    // The panel's record values (a, b, c) of the panel table; the current panel id becomes the id when it is
    // above 0.
    void SetPanelRecord(std::int32_t a, std::int32_t b, std::int32_t c, std::int32_t id);
    // The panel table: a row's three values by panel id (from the display's data; empty until it comes).
    std::map<std::int32_t, std::array<std::int32_t, 3>> panelTable;
    std::int32_t GetPanelId() const { return panelId_; }
    const std::array<std::int32_t, 3>& GetPanelValues() const { return panelValues_; }
    // The panel's state read again; answers whether the map panel shows (shown and the display visible).
    bool RefreshState();
    std::int32_t GetStateRefreshCount() const { return stateRefreshes_; }
    // The panel's set-up with the field camera, its object directory and the panel object of its view
    // objects (the map panel mode).
    void SetUpPanel(void* camera, void* directory, eng::GameObject* panelObject);
    void* GetPanelCamera() const { return panelCamera_; }
    eng::GameObject* GetPanelObject() const { return panelObject_.get(); }

    // --- what the display follows ---
    // The controller, its area state and the player the display tracks; ResetTrackers forgets them and
    // empties the tracked objects.
    void SetPlayerTracker(void* controller, void* areaState, eng::Component* player);
    void ResetTrackers();
    // The objects the minimap follows beside the player: AddTracked appends an unbound entry at the origin;
    // BindTracked binds every entry of the id to the controller and the value, ResetTracked drops the
    // binding of every entry of the id. An id without entries changes nothing.
    void AddTracked(std::int32_t id, std::int32_t kind, eng::Object* object);
    void BindTracked(const void* controller, std::int32_t id, std::int32_t value);
    void ResetTracked(std::int32_t id);
    const std::vector<MapTrackedEntry>& GetTracked() const { return tracked_; }
    eng::Component* GetTrackedPlayer() const { return trackedPlayer_.get(); }
    void* GetTrackedController() const { return trackedController_; }
    // The area the field entered (told by the area state's change handler).
    void OnAreaChanged(std::int32_t areaId) { areaId_ = areaId; }
    std::int32_t GetAreaId() const { return areaId_; }
    // The map the area objects were restored on, with the record's first value (told once an area is
    // entered after a restore).
    void OnAreaObjectsRestored(std::int32_t mapId, std::int32_t recordValue) {
        restoredMapId_ = mapId;
        restoredValue_ = recordValue;
    }
    std::int32_t GetRestoredMapId() const { return restoredMapId_; }
    std::int32_t GetRestoredValue() const { return restoredValue_; }
    // The display's part of the saved field location: applied when the field is entered, written at every
    // save.
    void ApplyGraphicsRecord(const FieldGraphicsStateRecord& record) { graphicsRecord_ = record; }
    const FieldGraphicsStateRecord& GetGraphicsRecord() const { return graphicsRecord_; }
    void WriteGraphicsState(FieldGraphicsStateRecord& record) const override { record = graphicsRecord_; }
    // The four calls the field scene gives the display (two into the map controller, two into the scene);
    // the display does not call them yet.
    std::array<std::function<void()>, 4> fieldCallbacks;

    bool IsReady() const { return ready_; }
    bool IsVisible() const { return visible_; }
    bool IsSetUp() const { return setUp_; }
    std::int32_t GetLastRefresh() const { return lastRefresh_; }
    const std::vector<std::shared_ptr<AssetLoadRequest>>& GetLoadRequests() const { return loadRequests_; }

    // The asset lists the load routine requests; the extra list loads first.
    NameList prefabList = DefaultPrefabList();
    NameList extraList;
    // Asked by the display for the field camera; set by the field scene while it runs.
    std::function<void*()> cameraQuery;
    // The two notifications the field scene installs.
    std::function<void()> notifyA;
    std::function<void()> notifyB;
    // The idle indicator's object, from the display's prefab; none until it is made.
    eng::Ref<eng::GameObject> idleIndicator;
    // The notice the display's switches show (MapGraphicsSwitches); none until the display makes it.
    eng::Ref<NoticePanel> noticePanel;

private:
    std::int32_t panelId_ = 0;
    std::array<std::int32_t, 3> panelValues_{0, 0, 0};
    std::int32_t stateRefreshes_ = 0;
    void* panelCamera_ = nullptr;
    void* panelDirectory_ = nullptr;
    eng::Ref<eng::GameObject> panelObject_;
    void* trackedController_ = nullptr;
    void* trackedAreaState_ = nullptr;
    eng::Ref<eng::Component> trackedPlayer_;
    std::vector<MapTrackedEntry> tracked_;
    std::int32_t areaId_ = 0;
    std::int32_t restoredMapId_ = 0;
    std::int32_t restoredValue_ = 0;
    FieldGraphicsStateRecord graphicsRecord_;
    std::vector<std::shared_ptr<AssetLoadRequest>> loadRequests_;
    bool present_ = false;
    int updateCount_ = 0;
    bool ready_ = false;
    bool visible_ = true;
    bool setUp_ = false;
    std::int32_t lastRefresh_ = 0;
    std::int32_t panelMode_ = 0;
    bool mapPanelShown_ = false;
    int panelOperationsA_ = 0;
    int panelOperationsB_ = 0;
    bool areaPanelActive_ = false;
    std::int32_t areaInfoId_ = 0;
    std::string panelTextKey_;
    std::int32_t panelTextArgument_ = 0;
    std::int32_t mapId_ = 0;
    std::int32_t mapWidth_ = 0;
    std::int32_t mapHeight_ = 0;
    std::int32_t mapGroupId_ = 0;
};

}  // namespace game
