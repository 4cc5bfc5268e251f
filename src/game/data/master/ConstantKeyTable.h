#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace game {

// The condition ids the condition display shows, in order, and the game constants six condition ids read
// their value from. Both come from the game constant table: the shown ids are the values of
// `ConditionShownId01` to `ConditionShownId13` (a missing or 0 constant leaves its place out), the values are
// the ints of `ConditionValue<id>`. Main thread only.
class ConstantKeyTable {
public:
    static constexpr std::size_t kShownCount = 13;

    ConstantKeyTable() = delete;

    // The shown ids from the loaded constants.
    static std::vector<std::int32_t> ShownIds();
    // Condition id -> game constant key: 401, 402, 403, 601, 437 and 668.
    static const std::map<std::int32_t, std::string>& ConstantKeys();
    // The constant's int 1 for a listed id; 0 for an id not listed (and for a constant the table lacks).
    static std::int32_t GetValue(std::int32_t id);
};

}  // namespace game
