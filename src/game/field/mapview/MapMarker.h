#pragma once

#include <memory>

#include "engine/core/Object.h"
#include "game/field/mapview/MapMarkerData.h"

namespace game {
class MapMarkerView;
}

namespace game::mapview {

// One marker of a map view: its view (the copied template) and what it shows. Main thread only. (The area
// map's marker record, which the map screen binds to the objects it stands for, is game::MapMarker.)
class MapMarker {
public:
    explicit MapMarker(MapMarkerView* markerView);

    MapMarkerView* view() const { return view_.get(); }
    MapMarkerData* data() const { return data_.get(); }
    void SetData(std::unique_ptr<MapMarkerData> data) { data_ = std::move(data); }
    // Back to no data: the view's object hidden, its icon cleared and the view at the origin.
    void Reset();
    // Reset, then the view's object goes; the marker keeps no view.
    void Destroy();

private:
    eng::Ref<MapMarkerView> view_;
    std::unique_ptr<MapMarkerData> data_;
};

}  // namespace game::mapview
