#include "game/field/view/MapViewLayer.h"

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

}  // namespace game
