#pragma once

#include <cstdint>
#include <vector>

namespace game {

class ConditionRecord;

// What every damage calculation answers: the amount (positive damages, negative heals), the result code,
// whether the calculation got past its hit evaluation, and the conditions the hit inflicts.
struct DamageInfo {
    using ConditionList = std::vector<const ConditionRecord*>;

    // Result codes; the calculations of items and keyed effects also answer 4 (a cure) and -1 (no result),
    // which callers pass on unchanged.
    static constexpr std::int32_t kNoResult = -1;
    static constexpr std::int32_t kNormal = 0;
    static constexpr std::int32_t kCritical = 1;
    static constexpr std::int32_t kMiss = 2;
    static constexpr std::int32_t kNoDamage = 3;
    static constexpr std::int32_t kCure = 4;
    static constexpr std::int32_t kMpDamage = 5;

    std::int32_t Value = 0;
    std::int32_t Result = kNormal;
    // 1 once the calculation went past its hit evaluation.
    std::int32_t HitLanded = 0;
    ConditionList ConditionData;
};

}  // namespace game
