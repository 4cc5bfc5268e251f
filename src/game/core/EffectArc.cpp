/*
 * Evaluates the cubic by repeated interpolation: three points between neighbouring controls, then
 * two, then one; at t = 0.5 the four points weigh 1:3:3:1.
 */
#include "game/core/EffectArc.h"

namespace game {

eng::Vector3 EffectArc::Evaluate(const eng::Vector3& start, const eng::Vector3& end, float t) {
    const eng::Vector3 c1 = start + kStartControl;
    const eng::Vector3 c2 = end + kEndControl;
    const eng::Vector3 a = eng::Vector3::Lerp(start, c1, t);
    const eng::Vector3 b = eng::Vector3::Lerp(c1, c2, t);
    const eng::Vector3 c = eng::Vector3::Lerp(c2, end, t);
    return eng::Vector3::Lerp(eng::Vector3::Lerp(a, b, t), eng::Vector3::Lerp(b, c, t), t);
}

}  // namespace game
