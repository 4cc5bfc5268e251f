#pragma once

#include <cstdint>

namespace game {

// Look-ups on map kinds.
class MapKindUtil {
public:
    MapKindUtil() = delete;

    // The special map kinds of FieldConstants (6 and 17).
    static bool IsSpecialKind(std::int32_t kind);
};

}  // namespace game
