#pragma once

#include <any>
#include <cstdint>

#include "engine/math/Vector.h"

namespace game {

// A value record of nine fields whose owner and meaning are not settled: a byte, a float, an int, a
// reference, a four-float vector, two flags, an int and a reference.
struct NineFieldRecord {
    std::uint8_t byteValue = 0;
    float floatValue = 0.0f;
    std::int32_t intA = 0;
    std::any refA;
    eng::Vector4 vector{};
    bool flagA = false;
    bool flagB = false;
    std::int32_t intB = 0;
    std::any refB;

    NineFieldRecord() = default;
    // The vector from a three-float vector, its fourth component 0.
    NineFieldRecord(std::uint8_t b, float f, std::int32_t a, std::any r1, const eng::Vector3& v, bool fa,
                    bool fb, std::int32_t ib, std::any r2)
        : byteValue(b),
          floatValue(f),
          intA(a),
          refA(std::move(r1)),
          vector(v.x, v.y, v.z, 0.0f),
          flagA(fa),
          flagB(fb),
          intB(ib),
          refB(std::move(r2)) {}
};

}  // namespace game
