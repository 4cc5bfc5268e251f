#pragma once

#include <any>
#include <array>
#include <cstddef>
#include <cstdint>
#include <utility>

namespace game {

// Two pairs of an integer and an object, and a 16-byte value; a copy takes all five.
struct PairedValueRecord {
    struct Pair {
        std::int32_t number = 0;
        std::any object;
    };

    Pair first;
    Pair second;
    std::array<std::byte, 16> value{};

    PairedValueRecord() = default;
    PairedValueRecord(Pair a, Pair b, const std::array<std::byte, 16>& bytes)
        : first(std::move(a)), second(std::move(b)), value(bytes) {}
    PairedValueRecord(const PairedValueRecord&) = default;
    PairedValueRecord& operator=(const PairedValueRecord&) = default;
};

}  // namespace game
