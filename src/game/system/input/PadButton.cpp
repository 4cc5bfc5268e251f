/*
 * Converts between pad button ids and names through one table, indexed by id one way and searched
 * in order the other.
 */
#include "game/system/input/PadButton.h"

namespace game {

namespace {
// The order must follow the PadButton values, since the id is the index: 4 gives "DpadUp".
constexpr std::string_view kNames[kPadButtonCount] = {
    "South",     "East",         "West",          "North",       "DpadUp",       "DpadDown", "DpadLeft",
    "DpadRight", "LeftShoulder", "RightShoulder", "LeftTrigger", "RightTrigger", "Start"};
}

std::string_view PadButtonName(int id) {
    return id >= 0 && id < kPadButtonCount ? kNames[id] : std::string_view{};
}

std::optional<int> FindPadButton(std::string_view name) {
    for (int i = 0; i < kPadButtonCount; ++i)
        if (kNames[i] == name)
            return i;
    return std::nullopt;
}

}  // namespace game
