#pragma once

namespace eng {

// What a pointer click hands the component clicked: which button made it.
struct PointerEventData {
    enum class InputButton { Left = 0, Right = 1, Middle = 2 };

    InputButton button = InputButton::Left;
};

}  // namespace eng
