#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace game {

// A value record of the field's map model, filled outside the map loading code: four ints, an encounter
// list and one further reference.
struct MapAreaAttribute {
    std::array<std::int32_t, 4> values{};
    std::vector<std::int32_t> EncountList;
    std::shared_ptr<void> extra;
};

}  // namespace game
