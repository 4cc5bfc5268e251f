#pragma once

#include <string>

namespace game {

// One key and its text.
struct KeyedText {
    std::string key;
    std::string value;
};

}  // namespace game
