#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Coroutine.h"
#include "engine/core/Object.h"
#include "game/field/chartset/ChartViewerControl.h"
#include "game/system/modes/SceneSetRoot.h"
#include "game/system/scenes/ModeController.h"

namespace eng {
class GameObject;
class Transform;
}  // namespace eng

namespace game {

class ChartMapView;
class ChartMarker;
class ChartPointer;
class ChartSiteCaption;
class FieldMapBuilder;
class MapObjectSet;
class ParameterSet;
class PointerInputGate;
struct ChartLinkPoint;
struct ChartNode;
struct ChartSitePoint;

// The chart of scene set B's state 2: one destination group at a time as its field map, loaded and built by
// the field's map loader and builder inside the chart's scene, with the group's points laid over it. The
// pointer hovers a point (a site's name shows in the caption); decide on a known site opens the destination
// screen (set state 3), on a link whose node is obtained the record viewer (set state 4, mode 2); the page
// inputs (actions 10 and 11) jump to the previous or next destination group the system data unlocked;
// cancel leaves for the record list (set state 1). Coming back from a screen it opened it only reveals the
// map again. Main thread only.
//
// Its own states: 0 start-up, 1 waiting for the chart's link assets, 2 waiting for a destination, 3 loading
// a map, 4 browsing, 5 building (entered at the start of a load), 6 leaving, 7 opening the destination
// screen, 8 opening the record viewer.
class ChartViewer final : public ModeController, public SceneSetRootB, public ChartViewerControl {
public:
    static constexpr int kOwnState = 2;
    static constexpr float kFadeSeconds = 0.4f;
    static constexpr float kRevealSeconds = 0.5f;
    static constexpr float kSettleSeconds = 0.2f;
    static constexpr float kMusicStopSeconds = 0.4f;
    static constexpr std::int32_t kCancelAction = 1;
    static constexpr std::int32_t kDecideAction = 0;
    static constexpr std::int32_t kHoldAction = 2;
    static constexpr std::int32_t kPreviousAction = 10;
    static constexpr std::int32_t kNextAction = 11;
    // The first map the map view is given before any destination is asked for.
    static constexpr std::int32_t kFirstMapId = 1;
    static constexpr const char* kWaitLogText = "Chart: waiting for the link assets";
    static constexpr const char* kReadyLogText = "Chart: the link assets are loaded";
    static constexpr const char* kBuildLogText = "Chart: building the map";

    // The chart's parameters for a node: the node, and its destination group at the index once its
    // collection entry is obtained (group 1 otherwise, or when the index is outside its groups); empty
    // without a node.
    static std::shared_ptr<ParameterSet> CreateParameters(ChartNode* node, std::int32_t index);

    ChartViewer();
    ~ChartViewer() override;

    // Scene settings.
    eng::Ref<eng::Transform> displayParent;
    eng::Ref<PointerInputGate> inputGate;
    eng::Ref<eng::GameObject> mapRoot;

    void OnStateEnter(int state) override;
    void OnStateUpdate(int state) override;
    void OnStateExit(int state) override;

    // Opens the destination group the parameters name (`ViewerDestination`); a group the chart asset
    // cache's destination table lacks is a KeyNotFoundException naming it. Nothing for no parameters.
    void OpenFromParameters(const std::shared_ptr<ParameterSet>& parameters);
    // Stores the map in the map view with the group, then loads it (state 3) unless the map's destination
    // row is locked, when onLocked runs instead (when given) and the state stays.
    void RequestDestination(std::int32_t mapId, std::int32_t group, std::function<void()> onLocked);
    std::int32_t GetMapIdForDestination(std::int32_t group) const;
    // Whether the page jumps can reach another destination group: more than one destination row is unlocked.
    bool CanCycle() const override;
    void JumpToNextDestination() override;
    void JumpToPreviousDestination() override;
    void OnHoverChanged(ChartMarker* marker);
    bool IsHoveredSelectable() const override;
    void ConfirmHovered() override;
    void SelectSite(ChartSitePoint* site);
    void SelectLink(ChartLinkPoint* link);
    void RequestLeave() override;
    void HideCaption();
    void TickMapObjects();
    void TickMapObjectsLate();

    ChartMapView* MapView() const { return mapView_.get(); }
    ChartSiteCaption* Caption() const { return caption_.get(); }
    ChartPointer* Pointer() const { return pointer_.get(); }
    MapObjectSet* MapObjects() const { return mapObjects_.get(); }
    ChartMarker* HoveredMarker() const { return hovered_.get(); }
    const std::shared_ptr<ParameterSet>& NextParameters() const { return nextParameters_; }
    bool AreNodeAssetsLoaded() const { return nodeAssetsLoaded_; }

    std::string TypeName() const override { return "ChartViewer"; }

protected:
    void ResetValues() override;
    void AddStates(StateMachine<int>& states) override;
    TaskPtr CreateLoadingTask() override;
    bool SetUp() override;
    void ExitOwnState() override;
    void ReleaseView() override;

private:
    bool SetupView();
    bool SetupPointer();
    eng::Routine WaitPointAssetsRoutine();
    eng::Routine LoadNodeAssetsRoutine();
    eng::Routine OpenRequestedRoutine();
    eng::Routine BrowseRoutine();
    eng::Routine WaitNodeAssetsRoutine();
    void QueueMapLoad();
    TaskPtr RevealSteps();
    void EnterBuild();
    void UpdateLoading();
    void UpdateBrowse();
    void QueueLeave(bool (ChartViewer::*action)());
    bool OpenDestinationScreen();
    bool OpenRecordViewer();
    bool LeaveViewer();
    void Jump(int direction);
    void Jump(int direction, std::size_t hops);
    void Queue(TaskPtr task);

    std::unique_ptr<ChartMapView> mapView_;
    std::shared_ptr<FieldMapBuilder> mapBuilder_;
    std::unique_ptr<MapObjectSet> mapObjects_;
    std::unique_ptr<ChartSiteCaption> caption_;
    eng::Ref<ChartPointer> pointer_;
    eng::Ref<ChartMarker> hovered_;
    std::shared_ptr<ParameterSet> nextParameters_;
    bool nodeAssetsLoaded_ = false;
};

}  // namespace game
