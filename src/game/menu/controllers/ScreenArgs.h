#pragma once

#include <cstdint>
#include <memory>

namespace game {

// What a screen hands the menu controller it opens: a reference of the screen's choosing, a value (a
// member's place or a row) and a flag (opened from a host).
struct ScreenArgs {
    std::shared_ptr<void> reference;
    std::int32_t value = 0;
    bool flag = false;
};

}  // namespace game
