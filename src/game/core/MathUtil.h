#pragma once

#include <array>

#include "engine/math/Vector.h"

namespace game {

// Small numeric helpers of the game: remapping, directions, integer arithmetic and ranges.
class MathUtil {
public:
    MathUtil() = delete;

    // The reference screen height in pixels.
    static constexpr int ReferenceHeight = 216;

    // Sector centres in degrees for SnapAngle: even entries match within 30 degrees, odd ones within 15.
    // Cardinal directions therefore own 60-degree sectors and diagonals 30-degree ones; 0 and 360 both
    // stand for "right" so that the sector around 0 needs no wrap.
    static constexpr std::array<float, 9> SectorAngles{0.0f,   45.0f,  90.0f,  135.0f, 180.0f,
                                                       225.0f, 270.0f, 315.0f, 360.0f};

    // Maps x linearly from [fromMin, fromMax] to [toMin, toMax], without clamping.
    static float Remap(float x, float fromMin, float fromMax, float toMin, float toMax);
    // The vector's direction in degrees, in (-180, 180].
    static float AngleDegrees(const eng::Vector2& v);
    // The centre of the sector the vector's direction falls in, 0 when none matches.
    static float SnapAngle(const eng::Vector2& v);
    // The eight-way grid step of the vector's direction: each component -1, 0 or 1.
    static eng::Vector2 SnapDirection8(const eng::Vector2& v);
    // Euclid's algorithm from the smaller argument: the greatest common divisor of two positive numbers
    // (1080 and 1920 give 120). A zero argument gives the other one, as ScreenUtil::Gcd, whose body this
    // is: the remainder by the smaller would otherwise divide by zero.
    static int Gcd(int a, int b);
    // lo <= v <= hi.
    static bool InRange(int v, int lo, int hi) { return lo <= v && v <= hi; }
};

}  // namespace game
