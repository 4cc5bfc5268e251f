// The split party's groups as the event scripts move them: the proxies of the groups that wait, the tile
// places of a split and the actor refreshes after a switch.

#include <fmt/format.h>

#include "engine/core/Debug.h"
#include "game/field/actors/DirectionUtil.h"
#include "game/field/actors/FieldActor.h"
#include "game/field/actors/SortingLayerUtil.h"
#include "game/field/view/FieldMapController.h"

namespace game {

void FieldMapController::PlaceProxy(std::int32_t id, const eng::Vector3& position, std::int32_t direction,
                                    bool keepDepth) {
    FieldActor* proxy = FindActor(id);
    if (proxy == nullptr) {
        eng::Debug::Log(fmt::format("FieldMapController: no proxy actor has the script id {}", id));
        return;
    }
    // Keeping depth: the layer the proxy stands on. Otherwise the floor layer of the place's depth, and a
    // place with none (a tile's place has depth 0) stands on the player's floor.
    eng::Vector3 at = position;
    std::int32_t layer = keepDepth ? SortingLayerUtil::ToLayerOrNone(proxy->gameObject()->layer())
                                   : SortingLayerUtil::BaseOrderToLayer(static_cast<std::int32_t>(at.z));
    if (!keepDepth && layer == 0 && player_ != nullptr) {
        layer = SortingLayerUtil::ToLayerOrNone(player_->gameObject()->layer());
        if (layer != 0)
            at.z = static_cast<float>(SortingLayerUtil::LayerToBaseOrder(layer));
    }
    proxy->Place(at, layer, direction);
    proxy->gameObject()->SetActive(true);
}

eng::Vector3 FieldMapController::TileToPosition(std::int32_t x, std::int32_t y) {
    return TileToWorld(eng::Vector3{static_cast<float>(x), static_cast<float>(y), 0.0f});
}

}  // namespace game
