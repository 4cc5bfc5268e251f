#pragma once

#include <cstdint>
#include <map>
#include <optional>

namespace game {

// The built-in translation of asset-group numbers into registry groups: 0 -> 0, 1 -> 1, 2 -> 7, 3 -> 6,
// 4 -> 5. Any other number is not in it (AssetGroupLookup then asks the hub).
class AssetGroupRemap {
public:
    AssetGroupRemap() = delete;

    static const std::map<std::int32_t, std::int32_t>& Table();
    // The registry group of the number, or none when the table lacks it.
    static std::optional<std::int32_t> Find(std::int32_t groupNumber);
};

}  // namespace game
