#include "game/field/mapview/MapMarker.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/field/mapview/MapMarkerView.h"

namespace game::mapview {

MapMarker::MapMarker(MapMarkerView* markerView) : view_(markerView) {}

void MapMarker::Reset() {
    data_.reset();
    if (view_)
        view_->transform()->set_localPosition({0.0f, 0.0f, 0.0f});
}

void MapMarker::Destroy() {
    if (view_)
        eng::Object::Destroy(view_->gameObject());
    view_ = nullptr;
    data_.reset();
}

}  // namespace game::mapview
