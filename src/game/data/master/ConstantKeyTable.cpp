/*
 * Reads condition settings out of the game constants by building or looking up a constant's key
 * and asking GameConstants for its int on each call, so no value read is kept here.
 */
#include "game/data/master/ConstantKeyTable.h"

#include <fmt/format.h>

#include "game/data/master/GameConstants.h"

namespace game {

std::vector<std::int32_t> ConstantKeyTable::ShownIds() {
    std::vector<std::int32_t> ids;
    for (std::size_t i = 1; i <= kShownCount; ++i) {
        // The index is padded to two digits, so 1 asks for ConditionShownId01 and 13 for
        // ConditionShownId13.
        const std::int32_t id = GameConstants::GetInt(fmt::format("ConditionShownId{:02}", i));
        if (id != 0)
            ids.push_back(id);
    }
    return ids;
}

const std::map<std::int32_t, std::string>& ConstantKeyTable::ConstantKeys() {
    static const std::map<std::int32_t, std::string> keys = {
        {401, "ConditionValue401"}, {402, "ConditionValue402"}, {403, "ConditionValue403"},
        {601, "ConditionValue601"}, {437, "ConditionValue437"}, {668, "ConditionValue668"},
    };
    return keys;
}

std::int32_t ConstantKeyTable::GetValue(std::int32_t id) {
    const auto found = ConstantKeys().find(id);
    return found == ConstantKeys().end() ? 0 : GameConstants::GetInt(found->second);
}

}  // namespace game
