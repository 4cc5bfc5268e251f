/*
 * Closed formulas for easing curves, in which each Out curve is its In curve mirrored: Out(t) = 1
 * - In(1 - t).
 */
#include "game/core/common/Easing.h"

#include "engine/math/Mathf.h"

namespace game {

float Easing::InQuad(float t) {
    return eng::Mathf::Pow(t, 2.0f);
}

float Easing::OutQuad(float t) {
    // Equals 2t - t x t: at t = 0.5 it gives -1.5 x -0.5 = 0.75.
    return (t - 2.0f) * -t;
}

float Easing::InCubic(float t) {
    return eng::Mathf::Pow(t, 3.0f);
}

float Easing::OutCubic(float t) {
    return eng::Mathf::Pow(t - 1.0f, 3.0f) + 1.0f;
}

float Easing::InQuart(float t) {
    return eng::Mathf::Pow(t, 4.0f);
}

float Easing::OutQuart(float t) {
    // The even power loses the sign of t - 1, hence the subtraction where the odd powers add 1.
    return 1.0f - eng::Mathf::Pow(t - 1.0f, 4.0f);
}

float Easing::InQuint(float t) {
    return eng::Mathf::Pow(t, 5.0f);
}

float Easing::OutQuint(float t) {
    return eng::Mathf::Pow(t - 1.0f, 5.0f) + 1.0f;
}

float Easing::InExpo(float t) {
    return eng::Mathf::Pow(2.0f, 10.0f * (t - 1.0f));
}

float Easing::OutExpo(float t) {
    return 1.0f - eng::Mathf::Pow(2.0f, -10.0f * t);
}

}  // namespace game
