#pragma once

namespace game {

// Screen shape tests.
class ScreenUtil {
public:
    ScreenUtil() = delete;

    // Euclid's algorithm with the larger argument first: the greatest common divisor of two non-negative
    // numbers; Gcd(a, 0) is a, Gcd(0, 0) is 0.
    static int Gcd(int a, int b);
    // Whether the screen's current size reduces to w : h (1920 x 1080 is 16 : 9, not 32 : 18).
    static bool IsAspect(int w, int h);
    // The screen is narrower than 4:3: width × 3 < height × 4 (exactly 4:3 is not).
    static bool IsNarrowerThan4x3();
    // The screen is wider than 21:9: height × 21 < width × 9.
    static bool IsWiderThan21x9();
};

}  // namespace game
