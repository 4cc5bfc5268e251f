#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>

namespace game {

// The message text (variables substituted) of a fixed text by its place in the key table (MessageKeys) for
// the menus: the empty text for a place not listed or while the message tables are missing.
class FixedText {
public:
    FixedText() = delete;
    static std::string Get(std::int32_t place);
    // The texts of the places, one line each (a popup's caption of several fixed lines).
    static std::string Lines(std::initializer_list<std::int32_t> places);
    // The message of a record's key with its variables substituted; the empty text for an empty key or
    // while the message tables are missing.
    static std::string OfKey(const std::string& key);
};

}  // namespace game
