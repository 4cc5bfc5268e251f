#pragma once

#include <any>
#include <cstdint>

#include "engine/math/Vector.h"
#include "game/core/PositionValue.h"

namespace game {

// A value record of seven fields whose owner and meaning are not settled: a position value, a
// four-float value, two ints, two references and a final int.
struct SevenFieldRecord {
    PositionValue position;
    eng::Vector4 value{};
    std::int32_t intA = 0;
    std::int32_t intB = 0;
    std::any refA;
    std::any refB;
    std::int32_t finalInt = 0;

    void SetFinalInt(std::int32_t number) { finalInt = number; }
};

}  // namespace game
