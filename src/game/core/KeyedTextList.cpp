/*
 * Finds texts by linear scan and joins prefixes, returning copies independent of the list.
 */
#include "game/core/KeyedTextList.h"

namespace game {

std::string KeyedTextList::Find(std::string_view key) const {
    if (pairs == nullptr || key.empty())
        return {};
    for (const KeyedText& pair : *pairs)
        if (pair.key == key)
            return pair.value;
    // Callers cannot tell this miss from a matching pair whose value is empty.
    return {};
}

std::optional<std::string> KeyedTextList::Prefix(const KeyedTextList* holder,
                                                 const std::optional<std::string>& text) {
    if (holder == nullptr)
        return std::nullopt;
    // With holder text "a_", none gives "a_".
    return holder->text + text.value_or(std::string());
}

}  // namespace game
