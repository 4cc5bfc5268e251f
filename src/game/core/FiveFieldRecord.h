#pragma once

#include <any>
#include <cstdint>
#include <utility>

namespace game {

// Four references, an 8-byte value and an int, each as given.
struct FiveFieldRecord {
    std::any first;
    std::any second;
    std::any third;
    std::any fourth;
    std::int64_t value = 0;
    std::int32_t number = 0;

    FiveFieldRecord(std::any a, std::any b, std::any c, std::any d, std::int64_t big, std::int32_t small)
        : first(std::move(a)),
          second(std::move(b)),
          third(std::move(c)),
          fourth(std::move(d)),
          value(big),
          number(small) {}
};

}  // namespace game
