#pragma once

#include <cstdint>

namespace game {

// A flag condition over script variables. A flag id packs a variable: its low 8 bits are the index and the
// bits above are added to the base kind.
class MaskUtil {
public:
    MaskUtil() = delete;

    // True unless a required id above 0 names a variable that is 0, or an excluded id above 0 names one that
    // is exactly 1. Ids of 0 or less are not read. The store's script error for a kind or index it rejects
    // passes through.
    static bool Matches(std::int32_t baseKind, std::int32_t requiredId, std::int32_t excludedId);
};

}  // namespace game
