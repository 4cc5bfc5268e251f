#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Coroutine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "game/core/MonoSingleton.h"
#include "game/system/assets/AssetLoadRequest.h"

namespace game {

// The field's on-screen display manager: the minimap, the map window, the area panel and the status
// windows. So far its loading (the routines that load its two asset lists and finish its set-up), its
// visibility, its refresh and the callback slots the field scene fills; its windows, markers and layouts
// come with the field's display.
class MapGraphics : public MonoSingleton<MapGraphics> {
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

private:
    std::vector<std::shared_ptr<AssetLoadRequest>> loadRequests_;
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
    std::int32_t mapId_ = 0;
    std::int32_t mapWidth_ = 0;
    std::int32_t mapHeight_ = 0;
    std::int32_t mapGroupId_ = 0;
};

}  // namespace game
