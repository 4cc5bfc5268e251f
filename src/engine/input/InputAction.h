#pragma once

#include <string>
#include <vector>

#include "engine/math/Vector.h"

namespace eng {

// An action of the input-system package: a name and the pad controls it reads. Its value is that of the
// control with the largest magnitude, or zero while no pad is connected.
class InputAction {
public:
    InputAction(std::string name, std::vector<std::string> controls);

    const std::string& name() const { return name_; }
    const std::vector<std::string>& controls() const { return controls_; }

    // Defined for float (a button's value; a two-axis control gives its length) and Vector2.
    template <class T>
    T ReadValue() const;

private:
    std::string name_;
    std::vector<std::string> controls_;
};

template <>
float InputAction::ReadValue<float>() const;
template <>
Vector2 InputAction::ReadValue<Vector2>() const;

}  // namespace eng
