#pragma once

#include <cstdint>
#include <utility>

namespace game {

// The key and value selectors a battle unit status passes when it builds a new map from its keyed values
// and further entries.
class UnitStatusSelectors {
public:
    using Entry = std::pair<const std::int32_t, std::int32_t>;

    static std::int32_t KeyOf(const Entry& entry) { return entry.first; }
    static std::int32_t ValueOf(const Entry& entry) { return entry.second; }
};

}  // namespace game
