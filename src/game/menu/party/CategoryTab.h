#pragma once

#include <cstdint>

namespace game {

class MasterRecord;

// One tab of the pointer-driven member category screen: a category tab with its category record, or the
// extra tab (no record). Other kinds are skipped by the tab column.
struct CategoryTab {
    static constexpr std::int32_t kCategory = 1;
    static constexpr std::int32_t kExtra = 2;

    std::int32_t kind = 0;
    const MasterRecord* record = nullptr;
};

}  // namespace game
