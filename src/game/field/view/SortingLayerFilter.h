#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>
#include <vector>

namespace game {

// Which sorting layers a shader value request reaches: the listed ones, or every layer without a list.
struct SortingLayerFilter {
    static bool Passes(std::int32_t layer, const std::optional<std::vector<std::int32_t>>& filter) {
        return !filter.has_value() || std::find(filter->begin(), filter->end(), layer) != filter->end();
    }
};

}  // namespace game
