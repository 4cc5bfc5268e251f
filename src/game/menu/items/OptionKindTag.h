#pragma once

#include <cstdint>

namespace game::items {

// The kind of an options row, or of an options tab (the page kind it opens, 0 for the leave tab). Set by
// the prefab.
struct OptionKindTag {
    std::int32_t kind = 0;
};

}  // namespace game::items
