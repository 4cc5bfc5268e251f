#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/math/Vector.h"
#include "game/state/field/FieldGraphicsStateRecord.h"

namespace game {

// Where a map load puts the player: position A (and its facing) and position B, the encounter counter and
// threshold, the view text and the graphics state record saved with the location.
struct MapPlacement {
    eng::Vector3 positionA{};
    std::int32_t facingA = 0;
    eng::Vector3 positionB{};
    std::int32_t facingB = 0;
    std::int32_t encounterCount = 0;
    std::int32_t encounterThreshold = 0;
    std::string viewText;
    std::shared_ptr<FieldGraphicsStateRecord> graphics;
    std::shared_ptr<void> extra;
};

}  // namespace game
