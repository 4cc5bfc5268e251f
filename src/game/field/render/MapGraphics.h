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
#include "engine/render/RenderTexture.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/MonoSingleton.h"
#include "game/field/render/FieldHudLayout.h"
#include "game/field/render/FieldHudSettings.h"
#include "game/field/render/MapTrackedEntry.h"
#include "game/state/field/FieldLocationState.h"
#include "game/state/field/LocationRecord.h"
#include "game/state/script/ScriptVariableKind.h"
#include "game/system/assets/AssetLoadRequest.h"
#include "game/ui/managers/HudWindow.h"
#include "game/ui/managers/IFieldMapInfo.h"
#include "game/ui/managers/IFieldMapSource.h"
#include "game/ui/managers/MapEntityTracker.h"
#include "game/ui/managers/MapMarkerOverlay.h"
#include "game/ui/managers/MapMarkerSet.h"
#include "game/ui/managers/MiniMapView.h"
#include "game/ui/managers/SpriteIconSet.h"

namespace game {

class GraphicToggle;
class IHudEventSource;
class LocationRecord;
class MasterRecord;
class NoticePanel;
class Table33Record;
class Table34Record;
class Table57Record;
class Table66Record;
class Table69Record;
class SwitchToggle;

// The field's on-screen display manager: the minimap (a MapMarkerOverlay: markers by id, zoom steps, the
// area picture), the map window (a MiniMapView over the map camera's picture), the area panel, the status
// windows, the on-screen buttons and their flags, and the anchors that place them for either screen layout.
// Its loading (the routines that load its two asset lists and build its windows), its visibility and modes,
// the area panel's record and mode, what it tracks, its part of the saved location, its input listener and
// the callback slots the field scene fills. The operations that use a window are called after the windows
// are built; a window the prefabs did not give is skipped. Main thread only.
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

    // The scene root's set-up and teardown of the display, and its per-frame step. Setup keeps camera 13's
    // own texture, hides the second HUD object and the minimap and closes the menu; Teardown gives camera 13
    // its texture back, destroys the HUD's copy, drops the trackers, callbacks, icon set and icon table and
    // unloads the prefabs. The step (UpdateDisplay: not the engine's frame update, which the display does not
    // use) is counted.
    void Setup();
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
    // The map window container shows while the minimap does not.
    void SetVisible(bool visible);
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
    void ShowAreaPanel(bool on);
    void HideAreaPanel() { ShowAreaPanel(false); }
    bool IsAreaPanelActive() const { return areaPanelActive_; }
    void ShowAreaInfo(std::int32_t areaId) { areaInfoId_ = areaId; }
    std::int32_t GetAreaInfoId() const { return areaInfoId_; }
    // The area panel shows the text of the message key with the argument (kept until the panel draws it).
    void ShowPanelText(const std::string& messageKey, std::int32_t argument) {
        panelTextKey_ = messageKey;
        panelTextArgument_ = argument;
        if (areaPanel)
            areaPanel->ShowText(messageKey, argument);
    }
    const std::string& GetPanelTextKey() const { return panelTextKey_; }
    std::int32_t GetPanelTextArgument() const { return panelTextArgument_; }
    // --- the map state: the map the minimap and the map window show ---
    // Its source record (the map's location record), id, value (the location's int 13), marker group (1
    // until a map names one) and size in tiles.
    struct MapState {
        const MasterRecord* source = nullptr;
        std::int32_t mapId = 0;
        std::int32_t mapValue = 0;
        std::int32_t groupId = 1;
        std::int32_t width = 0;
        std::int32_t height = 0;
    };
    // What the map state reads of the field map controller.
    struct MapStateView {
        bool runBlocked = false;
        std::int32_t width = 0;
        std::int32_t height = 0;
    };
    // The map's id and size, and its group (kept only when above 0).
    void SetMapState(std::int32_t mapId, std::int32_t width, std::int32_t height, std::int32_t groupId) {
        mapState_.mapId = mapId;
        mapState_.width = width;
        mapState_.height = height;
        if (groupId > 0)
            mapState_.groupId = groupId;
    }
    // Id, size, group (when above 0), value and source record of another map state.
    void SetMapStateFrom(const MapState& other);
    // The entered map: while the controller blocks running, its id and the controller's size; in every case
    // the value (int 13 of the location record, 0 without one) and the group (the location's map, when it
    // names one above 0).
    void SetMapStateFromMap(const MapStateView& controller, std::int32_t mapId, const LocationRecord* record);
    const MapState& GetMapState() const { return mapState_; }
    std::int32_t GetMapId() const { return mapState_.mapId; }
    std::int32_t GetMapWidth() const { return mapState_.width; }
    std::int32_t GetMapHeight() const { return mapState_.height; }
    std::int32_t GetMapGroupId() const { return mapState_.groupId; }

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
    // The field map the trackers place their objects on (the field driver gives it while the field runs):
    // world positions to tiles for the player tracker and the tracked objects, and the map the map window
    // draws. None: the trackers stay at the origin.
    void SetFieldMap(std::shared_ptr<IFieldMapSource> source, std::shared_ptr<IFieldMapInfo> info);
    IFieldMapInfo* GetFieldMapInfo() const { return fieldMapInfo_.get(); }
    // The player's position source: its tile on the area drawing, its heading (the icon value) and the id
    // of the tracked object the player is on (0 none).
    MapEntityTracker& GetPlayerTracker() { return playerTracker_; }
    std::int32_t playerTrackedId = 0;
    // The objects the minimap follows beside the player: AddTracked appends an unbound entry at the origin
    // and gives the minimap a marker of the id (nothing when the tracked-object rule takes the id);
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
    // The display keeps it as its location record, which a save copies into the state's record.
    void ApplyGraphicsRecord(const FieldGraphicsStateRecord& record) {
        location_ = field::LocationRecord::FromGraphicsState(record);
    }
    FieldGraphicsStateRecord GetGraphicsRecord() const { return location_.ToGraphicsState(); }
    const field::LocationRecord& location() const { return location_; }
    field::LocationRecord& location() { return location_; }
    void WriteGraphicsState(FieldGraphicsStateRecord& record) const override;
    // The four calls the field scene gives the display (two into the map controller, two into the scene);
    // the display does not call them yet.
    std::array<std::function<void()>, 4> fieldCallbacks;

    // --- windows, layout and teardown ---
    static constexpr std::size_t kWindowCount = 15;
    static constexpr std::int32_t kMapCameraIndex = 13;
    static constexpr const char* kMapTextureSuffix = " (field HUD)";
    static constexpr const char* kIconSetGroup = "ui_area_map";
    static constexpr const char* kIconSetName = "icon_set";
    // Builds the windows from the loaded prefabs under the layout root's parents (the icon set, the minimap,
    // the map window with its own copy of camera 13's texture, the area panel, the third and fourth windows).
    // A prefab that did not load or lacks its window component is logged naming it and skipped.
    void Initialize();
    // Moves the minimap and windows 1 to 15 to the first anchor of their pair when the layout option is set,
    // else the second, and copies that anchor's anchors and pivot.
    void ApplyLayout();
    // InvalidOperationException naming the window when its transform is no rect transform.
    static void CopyAnchors(eng::Transform* window, eng::Transform* anchor);
    // The layout option: the configuration's screen layout switch.
    static bool LayoutOption();

    eng::Ref<FieldHudLayout> layoutRoot;
    // Windows 1 to 15 in the placing order of ApplyLayout (entry 0 unused); the scene's HUD gives them.
    std::array<eng::Ref<HudWindow>, kWindowCount + 1> windows;
    eng::Ref<MapMarkerOverlay> minimapWindow;
    // The screen-space holder the minimap is made in; the layout places it (the minimap itself without one).
    eng::Transform* GetMinimapHolder() const { return minimapHolder_.get(); }
    eng::Ref<MiniMapView> mapWindow;
    eng::Ref<HudWindow> areaPanel;
    eng::Ref<HudWindow> thirdWindow;
    eng::Ref<HudWindow> fourthWindow;
    eng::Ref<HudWindow> extraComponent;
    eng::Ref<SpriteIconSet> iconSet;
    eng::Ref<eng::GameObject> hudObject1;
    eng::Ref<eng::GameObject> hudObject2;
    eng::Ref<eng::RenderTexture> GetMapCameraTexture() const { return mapCameraTexture_; }
    eng::RenderTexture* GetOwnMapTexture() const { return ownMapTexture_.get(); }

    // --- flags ---
    // slot = offset + id / 256 (truncated), index = id % 256; the slot picks a script-variable kind in
    // ascending order. A negative id reads as not set.
    static bool TryDecodeFlag(std::int32_t id, std::int32_t offset, ScriptVariableKind& kind,
                              std::int32_t& index);
    // ArgumentException naming the id when its slot is no kind.
    static bool IsFlagSet(std::int32_t id, std::int32_t offset);
    static bool IsFlagSetA(std::int32_t id) { return IsFlagSet(id, 0); }
    static bool IsFlagSetB(std::int32_t id) { return IsFlagSet(id, 4); }

    // --- visibility and modes ---
    void SetMinimapShown(bool on);
    void SetMapContainerActive(bool on);
    void ToggleMapContainer();
    // Mode 0 to 2 (callers keep to it).
    void ApplyModeVisibility(std::int32_t mode);
    // Types 0 to 2 switch the window groups; any other changes nothing. Answers the HUD rule's answer.
    bool SetHudMode(std::int32_t type);
    std::int32_t GetHudMode() const { return hudMode_; }
    void ShowDefaultHud();
    void HideDefaultHud();
    void BringMinimapToFront();
    void CycleMinimapZoom();

    // --- windows ---
    void ShowWindow(std::size_t window, bool on);
    void ShowWindow14() { ShowWindow(14, true); }
    void HideWindow14() { ShowWindow(14, false); }
    void ShowWindow15() { ShowWindow(15, true); }
    void HideWindow15() { ShowWindow(15, false); }
    void ShowThirdWindow();
    void HideThirdWindow();
    // The fourth window shows exactly when the fourth-window rule says yes (no rule: no).
    void RefreshFourthWindow();
    void SetAreaPanelActive(bool on) { ShowAreaPanel(on); }
    // Windows 4, 5, 13 and 15 keep a value; other windows are an ArgumentException.
    void SetWindowValue(std::size_t window, std::int32_t value);
    // Adds a callback to the callback list of window 4 or 12 (other windows: ArgumentException); it hears
    // the window's state each time the window is set.
    void SetWindowCallback(std::size_t window, std::function<void(bool)> callback);
    void SetWindowSprite(eng::Sprite* sprite);
    void InvokeWindow(std::size_t window, std::int32_t a, std::int32_t b);
    void SetWindow13Active(bool on) { ShowWindow(13, on); }
    void SetWindow8Active(bool on) { ShowWindow(8, on); }
    bool IsWindow8Enabled() const;
    void SetWindow8State(bool on);
    bool IsWindow6Enabled() const;
    void SetWindow6State(bool on);
    bool IsWindow4Idle() const;
    void ShowExtraComponent(std::int32_t value);
    void HideExtraComponent();
    void SetObject1Active(bool on);
    void SetObject2Active(bool on);
    HudWindow* GetWindow(std::size_t window) const;
    // Window 5 (a ModeWindow) hears the source's five events and takes the sprite and flip of the renderer
    // the source reports. Without window 5 nothing is registered.
    void RegisterWindow5Events(IHudEventSource& source);
    // The map window takes the map's size in tiles and the map as its picture source; the list form takes
    // its first map (an empty list is an ArgumentException) and then hides the map window container.
    bool ShowMapFor(IFieldMapInfo& map);
    bool ShowMapForList(const std::vector<IFieldMapInfo*>& maps);
    // The map window's picture source.
    void SetMapWindowContent(IFieldMapInfo* map);
    // The minimap shows the picture of the request once it is loaded.
    void SetMinimapLoadRequest(AssetLoadRequest* request);
    // Window 6's look: switched through it when window 6 changes its enabled state; its dimmed flag is
    // window 6's value (false without it).
    eng::Ref<GraphicToggle> window6Tint;
    bool GetWindow6Value() const;

    // --- icons ---
    void SetIconTarget(eng::SpriteRenderer* target);
    void SetIconTarget2(eng::SpriteRenderer* target) { iconTarget2_ = target; }
    void RefreshIcons();
    // The icon table: a target's sprite name to the icon shown for it.
    std::map<std::string, eng::Ref<eng::Sprite>> iconTable;
    eng::Ref<eng::Image> iconImage1;
    eng::Ref<eng::Image> iconImage2;

    // --- buttons ---
    static constexpr std::size_t kButtonCount = 11;
    void PressButton(std::size_t button);
    void ReleaseButton(std::size_t button);
    bool GetButtonFlag(std::size_t button) const { return buttonFlags_.at(button); }
    void SetButtonFlag(std::size_t button, bool on) { buttonFlags_.at(button) = on; }
    void ClearButtonFlags();
    bool IsHudEnabled() const { return enableQuery && enableQuery(); }
    void OnMenuButton();
    void RequestMenu();
    bool IsMenuOpen() const { return menuOpen_; }

    // The field driver's callbacks: the three release actions of buttons 0 to 2, the enable query (minimap
    // mode), the heading query, the action with a flag and the plain action.
    std::array<std::function<void()>, 3> buttonActions;
    std::function<bool()> enableQuery;
    std::function<float()> headingQuery;
    std::function<void(bool)> flagAction;
    std::function<void()> plainAction;
    // The rule hooks: the HUD rule (true without it), the fourth-window rule, the minimap rule and the menu
    // rule (false without them).
    std::function<bool()> hudRule;
    std::function<bool()> fourthWindowRule;
    std::function<bool()> minimapRule;
    std::function<bool()> menuRule;
    // The settings the HUD was made with (mode table, confirm sound, icon names).
    FieldHudSettings settings = FieldHudSettings::Current();

    // --- markers ---
    // The tables the markers come from: the map table (by marker group: int 2 its marker range, texts 0 to
    // 2 the asset group, the minimap picture and its second asset), the marker ranges (int 1 how many
    // markers, int 2 the first id), the markers (the area map's points), the markers' cells (int 1 the
    // marker) and the progress rows (int 1 the flag that marks one done, int 2 the marker, int 3 the category
    // 1 or 2, int 4 1: counted).
    using MapTableRecord = Table57Record;
    using MarkerRangeRecord = Table33Record;
    using MarkerRecord = Table34Record;
    using MarkerCellRecord = Table66Record;
    using ProgressRecord = Table69Record;
    using MarkerSetCallback = std::function<void(MapMarkerSet*)>;
    // Runs BuildMarkers on its first step and ends on its next.
    eng::Routine BuildMarkersRoutine(MarkerSetCallback callback);
    // The minimap's markers for the map state's group: the range's markers marked shown (int 7 = 1) that
    // the run's override list lets through, set up with the location and map tables and flagged by the
    // script flag of their int 6, linked to each other, handed to the minimap with the map's picture
    // requests, given their cells, counts and the party's markers. The callback hears the finished set,
    // or nothing when the group has no map row (the minimap then shows no markers). The minimap is hidden
    // at the end.
    void BuildMarkers(const MarkerSetCallback& callback);
    // The minimap shows the markers (forced or not), the player at the origin with icon 0 and heading 0,
    // visible while the HUD is enabled.
    void SetMarkers(std::vector<std::unique_ptr<MapPointData>> markers, bool force);
    // Each marker takes the cells of its id, then the list is dropped.
    static void ClearMarkerExtras(const std::vector<MapPointData*>& markers);
    // Counts the progress rows per marker and category and gives every marker its two labels.
    static void ApplyProgressCounts(const std::vector<MapPointData*>& markers);
    using ItemSetup = MapPointData& (*)(MapPointData&, std::int32_t, std::int32_t);
    static void ApplyCounts(const std::vector<MapPointData*>& markers,
                            const std::map<std::int32_t, std::int32_t>& totals,
                            const std::map<std::int32_t, std::int32_t>& done, ItemSetup setup);
    // The two item set-ups the counts use: the first (or second) item key with the two counts as the
    // marker's first (or second) label; answer the marker.
    static MapPointData& FirstItemSetup(MapPointData& marker, std::int32_t total, std::int32_t done);
    static MapPointData& SecondItemSetup(MapPointData& marker, std::int32_t total, std::int32_t done);
    // The player's marker and the markers of the bound tracked objects, into the set.
    void BuildPartyMarkers(MapMarkerSet& set);
    // A marker at the tracker's place on the drawing with its icon value and the kind; visible, or (the
    // second) visible while the tracked entry is bound on the map state's map.
    std::unique_ptr<MapPointData> CreateMarkerRecord(MapTracker* tracker, std::int32_t kind);
    std::unique_ptr<MapPointData> CreateMarkerRecordWithVisibility(const MapTrackedEntry* entry,
                                                                   std::int32_t kind);
    // Each frame: in minimap mode (the enable query says so) the player's marker and the tracked objects'
    // markers move, the marker of the object the player is on is hidden; otherwise the map window shows the
    // player.
    void UpdateMarkers();
    std::size_t GetMarkerCount() const { return markerCount_; }
    const MapMarkerSet* GetMarkerSet() const { return markerSet_.get(); }
    // Drops the last build's set; its picture requests no longer show anything.
    void DropMarkerSet();
    // The tracked-object rule: true takes the id away from the tracked objects (none: every id is kept).
    std::function<bool(std::int32_t)> trackedRule;

    // The HUD's part after a step: the area the player stands in now, the fourth window and the icons.
    void RefreshAfterStep(std::int32_t areaId);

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
    // The display's two switches; none until the display makes them.
    eng::Ref<SwitchToggle> firstSwitch;
    eng::Ref<SwitchToggle> secondSwitch;
    // Each puts its handler (MapGraphicsSwitches) on its switch with the completion callback; false, and
    // nothing added, when the display has no such switch. Teardown takes every handler off both switches.
    bool AddFirstSwitchHandler(std::function<void(bool)> completion);
    bool AddSecondSwitchHandler(std::function<void(bool)> completion);
    // What the field scene's two switches change: the map window follows the party's map (on: it shows the
    // field map and its container; off: ShowMapForList with the field map, which hides the container), and
    // the minimap's markers (their parent) are shown or hidden. Nothing without the field map or the minimap.
    void SetMapFollowing(bool on);
    void SetMarkersShown(bool on);
    bool AreMarkersShown() const;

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
    field::LocationRecord location_;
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
    MapState mapState_;
    std::shared_ptr<IFieldMapSource> fieldMapSource_;
    std::shared_ptr<IFieldMapInfo> fieldMapInfo_;
    MapEntityTracker playerTracker_;
    std::unique_ptr<MapMarkerSet> markerSet_;
    eng::Ref<eng::Transform> minimapHolder_;
    eng::Ref<eng::RenderTexture> mapCameraTexture_;
    eng::Ref<eng::RenderTexture> ownMapTexture_;
    std::array<bool, kButtonCount> buttonFlags_{};
    bool menuOpen_ = false;
    std::size_t markerCount_ = 0;
    std::int32_t hudMode_ = -1;
    eng::Ref<eng::SpriteRenderer> iconTarget1_;
    eng::Ref<eng::SpriteRenderer> iconTarget2_;
};

}  // namespace game
