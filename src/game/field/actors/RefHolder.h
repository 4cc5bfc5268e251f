#pragma once

#include <any>
#include <cstdint>

namespace game {

// A held item and a 64-bit value (0 at first).
struct RefHolder {
    std::any item;
    std::int64_t extra = 0;

    explicit RefHolder(std::any held) : item(std::move(held)) {}
};

}  // namespace game
