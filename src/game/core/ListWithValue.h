#pragma once

#include <any>
#include <cstdint>
#include <memory>
#include <vector>

#include "game/core/RequiredArgument.h"

namespace game {

// A required list and an 8-byte value.
struct ListWithValue {
    std::shared_ptr<std::vector<std::any>> list;
    std::int64_t value = 0;

    ListWithValue(const std::shared_ptr<std::vector<std::any>>& items, std::int64_t number)
        : list(RequiredArgument::Pointer(items, "ListWithValue", "list")), value(number) {}
};

}  // namespace game
