#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Object.h"

namespace game {

// The battle's sprite markers, one per marker record id, placed under the battle's enemy root. So far the
// requests: a record id asked for stays pending in request order. Loading the marker prefab and sprites and
// placing the markers come with the battle's assets.
class BattleMarkerSet {
public:
    void Setup(eng::Ref<eng::Object> parent) { markerParent_ = std::move(parent); }
    void AddMarker(std::int32_t recordId) { pendingMarkers_.push_back(recordId); }
    // The per-frame step: places the pending markers whose assets are loaded (none so far).
    void Tick() {}
    const std::vector<std::int32_t>& GetPendingMarkers() const { return pendingMarkers_; }

private:
    std::vector<std::int32_t> pendingMarkers_;
    eng::Ref<eng::Object> markerParent_;
};

}  // namespace game
