#pragma once

#include <cstdint>
#include <string>

namespace game {

// A coloured span of a message: its text between the shown-character positions `start` and `end`, the colour
// text put into its rich-text colour tag and the sound it plays when its line is shown (0 for none).
struct MessageHighlight {
    int line = 0;
    int page = 0;
    std::string text;
    int start = 0;
    int end = 0;
    std::string colour;
    std::int32_t sound = 0;
};

}  // namespace game
