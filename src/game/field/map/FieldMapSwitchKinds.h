#pragma once

#include <cstdint>

namespace game {

// The map object types of the switch kinds the map builder places (FieldMapBuilderSwitches.cpp).
struct FieldMapSwitchKinds {
    static constexpr std::int32_t kFadeSprite = 40;
    static constexpr std::int32_t kAnchoredActor = 41;
    static constexpr std::int32_t kTileRectArea = 42;
    static constexpr std::int32_t kPartsActor = 43;
    // A one-way box: open towards the directions of the record's direction flags.
    static constexpr std::int32_t kCollisionBox = 44;
    // A switch object: its link id names the one-way box it opens while triggered.
    static constexpr std::int32_t kSwitchObject = 45;
    static constexpr std::int32_t kJumpArea = 46;
    static constexpr std::int32_t kTimerArea = 47;

    static bool Contains(std::int32_t type);
};

}  // namespace game
