/*
 * Holds a slider's value to its range by passing each new value, bound or rounding mode through
 * Clamp.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

namespace eng {

float Slider::Clamp(float value) const {
    // A minimum above the maximum is read as the range between the two.
    const float low = std::min(minValue_, maxValue_);
    // Ordering the bounds first also meets std::clamp's precondition that low is not above high.
    const float high = std::max(minValue_, maxValue_);
    float clamped = std::clamp(value, low, high);
    if (wholeNumbers_)
        clamped = std::round(clamped);
    return clamped;
}

void Slider::set_minValue(float minimum) {
    minValue_ = minimum;
    value_ = Clamp(value_);
}

void Slider::set_maxValue(float maximum) {
    maxValue_ = maximum;
    value_ = Clamp(value_);
}

void Slider::set_value(float value) {
    // Comparing after the clamp means that setting 5 on a 0 to 1 slider already at 1 raises no
    // event.
    const float clamped = Clamp(value);
    if (clamped == value_)
        return;
    value_ = clamped;
    onValueChanged.Invoke(value_);
}

void Slider::set_wholeNumbers(bool whole) {
    wholeNumbers_ = whole;
    value_ = Clamp(value_);
}

}  // namespace eng
