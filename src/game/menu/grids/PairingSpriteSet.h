#pragma once

#include <memory>

#include "game/menu/grids/RoutinePairing.h"

namespace game {
class ViewerSpriteSet;
}  // namespace game

namespace game::grids {

// One row of the pairing table with the poses of its character: what the walker spawner queues.
struct PairingSpriteSet {
    RoutinePairing row;
    std::shared_ptr<const ViewerSpriteSet> set;
};

}  // namespace game::grids
