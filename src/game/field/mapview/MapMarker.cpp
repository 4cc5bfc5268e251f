#include "game/field/mapview/MapMarker.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/field/mapview/MapMarkerView.h"
#include "game/field/mapview/MapViewWidget.h"

namespace game::mapview {

MapMarker::MapMarker(MapMarkerView* markerView) : view_(markerView) {}

void MapMarker::Reset() {
    if (view_) {
        // Hidden and without an icon until data is applied again, so a reused view shows nothing stale.
        view_->gameObject()->SetActive(false);
        MapMarkerView::SetIcon(view_.get(), nullptr, MapViewWidget::kIconSizeFactor);
        view_->transform()->set_localPosition({0.0f, 0.0f, 0.0f});
    }
    data_.reset();
}

void MapMarker::Destroy() {
    Reset();
    if (view_)
        eng::Object::Destroy(view_->gameObject());
    view_ = nullptr;
}

}  // namespace game::mapview
