#pragma once

#include <cstdint>

namespace game {

// A loop (or flip) kind as its two axis flags: 0 neither, 1 horizontal, 2 vertical, 3 both.
class FlagPairUtil {
public:
    FlagPairUtil() = delete;

    // Another kind leaves both flags as they were.
    static void FromType(std::int32_t kind, bool& x, bool& y);
    // Another kind gives (0, 0).
    static void FromTypeInt(std::int32_t kind, std::int32_t& x, std::int32_t& y);
};

}  // namespace game
