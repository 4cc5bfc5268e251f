/*
 * Owns one MapObjectHost from the first Bind with a non-null owner until Release, and forwards
 * Update to it in between.
 */
#include "game/field/map/MapObjectSet.h"

#include "game/field/map/MapObjectHost.h"

namespace game {

MapObjectSet::MapObjectSet() = default;

MapObjectSet::~MapObjectSet() = default;

void MapObjectSet::Bind(eng::MonoBehaviour* owner) {
    if (released_ || host_ != nullptr || owner == nullptr)
        return;
    host_ = std::make_shared<MapObjectHost>(owner);
}

void MapObjectSet::Update() {
    if (host_ != nullptr)
        host_->Update();
}

void MapObjectSet::Release() {
    if (host_ != nullptr) {
        host_->Release();
        host_ = nullptr;
    }
    // Set even when nothing was bound, so a later Bind creates no host.
    released_ = true;
}

}  // namespace game
