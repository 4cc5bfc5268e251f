#pragma once

namespace game {

// Easing curves from a progress t to a value, in single precision with the engine's float power. Nothing is
// clamped: a t outside 0 to 1 goes through the formula as it is. The two exponential curves do not meet the
// ends exactly (InExpo(0) and 1 - OutExpo(1) are 2^-10), as their callers expect.
class Easing {
public:
    Easing() = delete;

    static float InQuad(float t);
    static float OutQuad(float t);
    static float InCubic(float t);
    static float OutCubic(float t);
    static float InQuart(float t);
    static float OutQuart(float t);
    static float InQuint(float t);
    static float OutQuint(float t);
    static float InExpo(float t);
    static float OutExpo(float t);
};

}  // namespace game
