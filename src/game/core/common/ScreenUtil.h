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
};

}  // namespace game
