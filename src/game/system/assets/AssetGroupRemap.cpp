/*
 * Looks group numbers up in a fixed table that is built once and never changed.
 */
#include "game/system/assets/AssetGroupRemap.h"

namespace game {

const std::map<std::int32_t, std::int32_t>& AssetGroupRemap::Table() {
    static const std::map<std::int32_t, std::int32_t> table{{0, 0}, {1, 1}, {2, 7}, {3, 6}, {4, 5}};
    return table;
}

std::optional<std::int32_t> AssetGroupRemap::Find(std::int32_t groupNumber) {
    const auto& table = Table();
    const auto found = table.find(groupNumber);
    // A miss must stay distinct from a mapped 0: Find(0) gives 0, Find(5) gives nullopt.
    if (found == table.end())
        return std::nullopt;
    return found->second;
}

}  // namespace game
