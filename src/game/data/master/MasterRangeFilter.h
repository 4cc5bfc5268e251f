#pragma once

#include <cstdint>

namespace game {

class MasterRecord;

// Narrows the rows of a master table for a character row: a row is kept when its int column 4 equals the held
// value and its int column 2 lies in (lower, upper]. The three tests are separate so that a caller can chain
// them as filters; the bounds come already resolved. A null record is a NullReferenceException.
struct MasterRangeFilter {
    std::int32_t value = 0;
    std::int32_t lower = 0;
    std::int32_t upper = 0;

    bool MatchesValue(const MasterRecord* record) const;
    // Strictly above the lower bound.
    bool AboveLower(const MasterRecord* record) const;
    // At most the upper bound.
    bool WithinUpper(const MasterRecord* record) const;
    // All three.
    bool Matches(const MasterRecord* record) const {
        return MatchesValue(record) && AboveLower(record) && WithinUpper(record);
    }
};

}  // namespace game
