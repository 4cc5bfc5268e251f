#pragma once

#include <cstdint>
#include <optional>

#include "engine/math/Vector.h"

namespace game {

class FieldActor;

// How long actors take per tile.
class FieldTimingUtil {
public:
    FieldTimingUtil() = delete;

    // Seconds per one-tile step of a speed kind, divided by the speed factor: none or 0 → 0.24, 1 → 0.48,
    // 2 → 0.12, 3 → 0.96, 4 → 0.06, 5 → 1.92, 6 → 0.16, 7 → 0.096, 8 → 0.08, any other kind → 0.24.
    static float GetSecondsPerTile(std::optional<std::int32_t> speedKind, float speedFactor);
    // The same for a step in the direction: a diagonal one (both components non-zero) takes the square root
    // of 2 times as long.
    static float GetStepSeconds(const eng::Vector2& direction, float speedFactor,
                                std::optional<std::int32_t> speedKind);
    // The actor's current step (from its step start to its step target, x and y) at its own speed scale.
    static float GetActorStepSeconds(const FieldActor& actor, std::optional<std::int32_t> speedKind);
    // The rate of a kind: 0 → 0, 2 → 1.575, 3 → 6.3, 4 → 9.45, 5 → 0.1, 6 → 0.2, 1 and any other → 3.15.
    static float GetRateForKind(std::int32_t kind);
};

}  // namespace game
