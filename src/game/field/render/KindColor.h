#pragma once

#include <cstdint>

#include "engine/math/Color.h"

namespace game {

// A kind and the colour drawn for it; white until the owner sets it.
struct KindColor {
    std::int32_t kind = 0;
    eng::Color color = eng::Color::white();
};

}  // namespace game
