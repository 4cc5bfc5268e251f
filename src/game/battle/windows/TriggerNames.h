#pragma once

#include <string_view>

namespace game {

// The two animation triggers a party-menu screen of build variant 6 fires on its animator: the first while
// its flag is set, the second otherwise.
class TriggerNames {
public:
    static constexpr std::string_view kSet = "Open";
    static constexpr std::string_view kClear = "Close";

    TriggerNames() = delete;

    static constexpr std::string_view For(bool flag) { return flag ? kSet : kClear; }
};

}  // namespace game
