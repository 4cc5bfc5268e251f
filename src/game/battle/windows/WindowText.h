#pragma once

#include <cstdint>
#include <string>

namespace game {

// The battle windows' texts: a message key's text with its variables substituted, and the text of a place of
// the shared key table; empty without the message tables.
class WindowText {
public:
    WindowText() = delete;
    static std::string Message(const std::string& key);
    static std::string Place(std::int32_t place);
};

}  // namespace game
