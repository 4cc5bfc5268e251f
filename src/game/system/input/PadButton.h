#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace game {

// Game-pad buttons: 0-3 the face buttons, 4-7 the directional pad, 8-12 the others. The member names key the
// glyph tables.
enum class PadButton : std::int32_t {
    South = 0,
    East = 1,
    West = 2,
    North = 3,
    DpadUp = 4,
    DpadDown = 5,
    DpadLeft = 6,
    DpadRight = 7,
    LeftShoulder = 8,
    RightShoulder = 9,
    LeftTrigger = 10,
    RightTrigger = 11,
    Start = 12,
};

inline constexpr int kPadButtonCount = 13;
// The answer for "no pad button" wherever a pad button id is asked for.
inline constexpr int kNoPadButton = 999;

// The member name of a pad button id; empty for any other value (999 included).
std::string_view PadButtonName(int id);
// The id of a member name, or empty.
std::optional<int> FindPadButton(std::string_view name);

}  // namespace game
