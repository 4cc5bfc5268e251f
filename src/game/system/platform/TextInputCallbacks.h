#pragma once

#include <functional>
#include <string>

namespace game {

// What to call when the pending on-screen keyboard closes: with the entered text, or on cancel.
struct TextInputCallbacks {
    std::function<void(const std::string&)> OnSubmit;
    std::function<void()> OnCancel;
};

}  // namespace game
