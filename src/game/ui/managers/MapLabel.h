#pragma once

#include <cstdint>
#include <string>

namespace game {

// A label of an area map point: a message key and two numbers shown with it.
struct MapLabel {
    std::string key;
    std::int32_t a = 0;
    std::int32_t b = 0;
};

}  // namespace game
