#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Coroutine.h"
#include "engine/core/Object.h"
#include "engine/math/Vector.h"

namespace eng {
class Camera;
class GameObject;
class Transform;
}  // namespace eng

namespace game {

class ChartMarker;
class ChartPointer;
class FieldMapBuilder;
class GroupMember;
class MapLoadRequest;
struct ChartPointGroup;

// The chart's map: the field map of the current destination group, loaded by the field's map loader and
// built by its builder under the chart's scene, with a marker object for each point of the group's point
// group laid over it, and the marker under the pointer (hovered; the hover callback hears every change).
//
// A map load is run by the chart viewer as four preparation actions around LoadMapRoutine: the field
// resources the builder takes requested and waited for (a frame limit ends the wait with an error naming
// what did not arrive), the previous map's markers taken down, the resources bound to the builder (once),
// and after the load the new group's markers put up; RevealRoutine then shows them. Main thread only.
class ChartMapView {
public:
    using HoverCallback = std::function<void(ChartMarker*)>;
    using PointGroups = std::map<std::int32_t, ChartPointGroup>;
    // How near the pointer a marker is hovered (chart units).
    static constexpr float kHoverRadius = 16.0f;
    // Frames the field resources may take to arrive before the wait gives up.
    static constexpr int kResourceFrameLimit = 600;
    // The camera entry the chart is seen through (the field's).
    static constexpr std::int32_t kCameraEntry = 0;
    static constexpr const char* kDisplayName = "ChartDisplay";

    ChartMapView();
    ~ChartMapView();
    ChartMapView(const ChartMapView&) = delete;
    ChartMapView& operator=(const ChartMapView&) = delete;

    void Setup(eng::GameObject* owner, std::shared_ptr<FieldMapBuilder> builder);
    // Makes the display object (the markers' parent, hidden) under the parent.
    void BuildDisplay(eng::Transform* parent);
    // Nothing hovered, the display hidden.
    void Prepare();
    // The point groups the markers are made from (the chart model's, which outlives the view).
    void SetPointGroups(PointGroups* groups) { pointGroups_ = groups; }
    // The same, and the markers of the current group made again at once.
    void ApplyPointGroups(PointGroups* groups);
    // Stores the map to load; the group becomes the current destination group.
    void SetRequest(std::shared_ptr<MapLoadRequest> request, std::int32_t group);

    // The preparation actions of a map load, in the order they run; each answers true once done.
    bool PrepareResources();
    bool TakeDownMarkers();
    bool BindResources();
    bool PutUpMarkers();
    // Loads the stored request through the field's map loader and builds it (InvalidOperationException
    // without one); a load that fails is an error naming the map, and the chart then shows no map.
    eng::Routine LoadMapRoutine();
    // Shows the markers and the map, and puts the camera over the group's points.
    eng::Routine RevealRoutine();

    // Finds the marker under the pointer; a change of it goes to the hover callback.
    void Tick();
    // The map objects' per-frame step (the registry's members of the built map and the map object set are
    // stepped by their owners; the view refreshes its markers' places).
    void TickObjects();
    // Puts the camera back where it was before the reveal moved it.
    void RestoreCamera();
    // Takes the markers down, unregisters the map's members and forgets everything.
    void Release();

    HoverCallback hoverCallback;
    // The map load: empty, the field's map loader and builder (with their resources); a routine given here
    // loads instead, and the resource steps have nothing to do.
    std::function<eng::Routine(std::shared_ptr<const MapLoadRequest>)> mapLoader;
    void SetPointer(ChartPointer* pointer);

    std::int32_t GetCurrentGroup() const { return currentGroup_; }
    const std::shared_ptr<MapLoadRequest>& GetRequest() const { return request_; }
    ChartMarker* GetHoveredMarker() const { return hovered_.get(); }
    const std::vector<eng::Ref<ChartMarker>>& GetMarkers() const { return markers_; }
    eng::GameObject* GetDisplay() const { return display_.get(); }
    eng::Camera* GetCamera() const;
    // The map id of the last map built; 0 before one.
    std::int32_t GetLoadedMapId() const { return loadedMapId_; }
    std::int32_t GetLoadCount() const { return loadCount_; }
    bool IsRevealed() const { return revealed_; }

private:
    ChartPointGroup* CurrentPointGroup() const;
    void MakeMarkers();
    void RegisterMapMembers();
    void UnregisterMapMembers();

    eng::Ref<eng::GameObject> owner_;
    std::shared_ptr<FieldMapBuilder> builder_;
    eng::Ref<eng::GameObject> display_;
    PointGroups* pointGroups_ = nullptr;
    std::shared_ptr<MapLoadRequest> request_;
    std::int32_t currentGroup_ = 0;
    std::vector<eng::Ref<ChartMarker>> markers_;
    eng::Ref<ChartMarker> hovered_;
    eng::Ref<ChartPointer> pointer_;
    std::vector<eng::Ref<GroupMember>> mapMembers_;
    std::optional<eng::Vector3> savedCamera_;
    int resourceFrames_ = 0;
    bool resourcesBound_ = false;
    bool revealed_ = false;
    std::int32_t loadedMapId_ = 0;
    std::int32_t loadCount_ = 0;
};

}  // namespace game
