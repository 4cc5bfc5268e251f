#pragma once

#include <string>

namespace game {

// The message text (variables substituted) of a fixed message key (MessageKeys) for the menu panels: the
// empty text while the message tables are missing.
class FixedText {
public:
    FixedText() = delete;
    static std::string Get(const char* key);
    // The message of a record's key with its variables substituted; the empty text for an empty key or
    // while the message tables are missing.
    static std::string OfKey(const std::string& key);
};

}  // namespace game
