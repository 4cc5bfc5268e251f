#pragma once

#include <cstdint>
#include <optional>

namespace game {

// How long actors take per tile.
class FieldTimingUtil {
public:
    FieldTimingUtil() = delete;

    // Seconds per one-tile step of a speed kind, divided by the speed factor: none or 0 → 0.24, 1 → 0.48,
    // 2 → 0.12, 3 → 0.96, 4 → 0.06, 5 → 1.92, 6 → 0.16, 7 → 0.096, 8 → 0.08, any other kind → 0.24.
    static float GetSecondsPerTile(std::optional<std::int32_t> speedKind, float speedFactor);
};

}  // namespace game
