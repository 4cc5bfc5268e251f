#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/core/KeyedText.h"

namespace game {

// A list of key and text pairs, and the text the records holding one put before other texts.
struct KeyedTextList {
    std::string text;
    // None while the record holds no list.
    std::shared_ptr<std::vector<KeyedText>> pairs;

    // The text of the first pair with the key (exact comparison); the empty text, never none, without a
    // list, for the empty key or a key no pair has.
    std::string Find(std::string_view key) const;
    // The holder's text followed by the given one (none counting as empty); none for no holder.
    static std::optional<std::string> Prefix(const KeyedTextList* holder,
                                             const std::optional<std::string>& text);
};

}  // namespace game
