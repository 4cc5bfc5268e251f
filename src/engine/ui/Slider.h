#pragma once

#include <string>

#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace eng {

// A slider's range and value: a data holder (nothing is drawn, no handle is dragged). The value always stays
// inside [minValue, maxValue] and, with wholeNumbers, is rounded to a whole number; changing a bound moves
// the value back inside. Setting a value that changes it raises onValueChanged with the new value; moving a
// bound does not. Main thread only.
class Slider final : public Selectable {
public:
    UiEvent<float> onValueChanged;

    float minValue() const { return minValue_; }
    float maxValue() const { return maxValue_; }
    float value() const { return value_; }
    bool wholeNumbers() const { return wholeNumbers_; }

    void set_minValue(float minimum);
    void set_maxValue(float maximum);
    void set_value(float value);
    void set_wholeNumbers(bool whole);

    std::string TypeName() const override { return "Slider"; }

private:
    float Clamp(float value) const;

    float minValue_ = 0.0f;
    float maxValue_ = 1.0f;
    float value_ = 0.0f;
    bool wholeNumbers_ = false;
};

}  // namespace eng
