#pragma once

#include <cstdint>
#include <string>

namespace game {

// One payload tag found in a text: where it starts and what the tag holds between its brackets.
struct PayloadTagMatch {
    std::int32_t position = 0;
    // The whole tag as written, for messages.
    std::string tag;
    // The tag's value: its kind word and its JSON payload.
    std::string value;
};

}  // namespace game
