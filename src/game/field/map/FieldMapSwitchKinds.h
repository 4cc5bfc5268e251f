#pragma once

#include <cstdint>

namespace game {

// The map object types of the switch kinds the map builder places (FieldMapBuilderSwitches.cpp).
struct FieldMapSwitchKinds {
    static constexpr std::int32_t kFadeSprite = 50;
    static constexpr std::int32_t kAnchoredActor = 51;
    static constexpr std::int32_t kTileRectArea = 52;
    static constexpr std::int32_t kPartsActor = 53;
    // A one-way box: open towards the directions of the record's direction flags.
    static constexpr std::int32_t kCollisionBox = 54;
    // A switch object: its link id names the one-way box it opens while triggered.
    static constexpr std::int32_t kSwitchObject = 55;
    static constexpr std::int32_t kJumpArea = 56;
    static constexpr std::int32_t kTimerArea = 57;

    static bool Contains(std::int32_t type);
};

}  // namespace game
