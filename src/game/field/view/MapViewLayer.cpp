#include "game/field/view/MapViewLayer.h"

#include <algorithm>

#include "engine/core/GameObject.h"

namespace game {

void MapViewLayer::SetUp(FieldEntity* map, FieldMapBuilder* /*layerSource*/,
                         std::shared_ptr<MapViewData> data) {
    map_ = map;
    data_ = std::move(data);
    ready_ = false;
    markersActive_ = false;
}

void MapViewLayer::OnFollow(const eng::Vector3& desired, const eng::Vector3& shift, bool /*unclamped*/) {
    followPoint_ = desired + shift;
}

void MapViewLayer::Destroy() {
    map_ = nullptr;
    data_ = nullptr;
    eng::Object::Destroy(gameObject());
}

void MapViewLayer::TakeOver(const MapViewLayer& other) {
    if (&other == this)
        return;
    tileState_ = other.tileState_;
    layerEntries_ = other.layerEntries_;
    followPoint_ = other.followPoint_;
    displayPoint_ = other.displayPoint_;
    markersActive_ = other.markersActive_;
    ++takeOverCount_;
}

std::int32_t MapViewLayer::GetWidthLimit() const {
    return static_cast<std::int32_t>(std::min(size_.x, viewSize_.x));
}

std::int32_t MapViewLayer::GetHeightLimit() const {
    return static_cast<std::int32_t>(std::min(size_.y, viewSize_.y));
}

}  // namespace game
