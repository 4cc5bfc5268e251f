#include "game/core/MathUtil.h"

#include <cmath>
#include <cstddef>

#include "engine/math/Mathf.h"
#include "game/core/common/ScreenUtil.h"

namespace game {

float MathUtil::Remap(float x, float fromMin, float fromMax, float toMin, float toMax) {
    return (x - fromMin) / (fromMax - fromMin) * (toMax - toMin) + toMin;
}

float MathUtil::AngleDegrees(const eng::Vector2& v) {
    return eng::Mathf::Atan2(v.y, v.x) * eng::Mathf::Rad2Deg;
}

float MathUtil::SnapAngle(const eng::Vector2& v) {
    const float a = std::fmod(AngleDegrees(v) + 360.0f, 360.0f);
    for (std::size_t i = 0; i < SectorAngles.size(); ++i) {
        const float tolerance = (static_cast<float>(i % 2 == 0 ? 15 : -15) + 45.0f) * 0.5f;
        if (std::fabs(a - SectorAngles[i]) <= tolerance)
            return SectorAngles[i];
    }
    return 0.0f;
}

eng::Vector2 MathUtil::SnapDirection8(const eng::Vector2& v) {
    const float r = SnapAngle(v) * (eng::Mathf::PI / 180.0f);
    const float c = eng::Mathf::Cos(r);
    const float s = eng::Mathf::Sin(r);
    const float x = std::fabs(c) > 0.7f ? eng::Mathf::Sign(c) : 0.0f;
    const float y = std::fabs(s) > 0.7f ? eng::Mathf::Sign(s) : 0.0f;
    return {x, y};
}

// Starting from the smaller argument (the larger taken modulo it first) is the same walk as putting the
// larger first and taking one remainder step, so one body serves both names.
int MathUtil::Gcd(int a, int b) {
    return ScreenUtil::Gcd(a, b);
}

}  // namespace game
