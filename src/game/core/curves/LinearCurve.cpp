#include "game/core/curves/LinearCurve.h"

namespace game {

double LinearCurve::Evaluate(double x) const {
    const std::vector<ValueRange>& p = points();
    if (p.size() == 1)
        return p.front().y;
    for (std::size_t i = 0; i + 1 < p.size(); ++i) {
        if (p[i].x <= x && x <= p[i + 1].x) {
            // A zero-width segment (a step) answers its first value: 0 / 0 would make the value NaN.
            if (p[i + 1].x == p[i].x)
                return p[i].y;
            const double t = (x - p[i].x) / (p[i + 1].x - p[i].x);
            return (1.0 - t) * p[i].y + t * p[i + 1].y;
        }
    }
    return p.back().y;
}

std::vector<ValueRange> LinearCurve::MakeRamp(float length, float start, float end) {
    return {{0.0, static_cast<double>(start)}, {static_cast<double>(length), static_cast<double>(end)}};
}

}  // namespace game
