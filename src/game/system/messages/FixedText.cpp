/*
 * Looks up fixed menu texts: a place becomes a key, and OfKey turns the key into its message.
 */
#include "game/system/messages/FixedText.h"

#include "engine/core/Object.h"
#include "game/core/MessageKeys.h"
#include "game/system/messages/MessageTable.h"

namespace game {

std::string FixedText::Get(std::int32_t place) {
    return OfKey(MessageKeys::At(place));
}

std::string FixedText::Lines(std::initializer_list<std::int32_t> places) {
    std::string text;
    bool first = true;
    for (const std::int32_t place : places) {
        // The break goes before each text but the first, so three places give two breaks, and a
        // place with an empty text still keeps its line.
        if (!first)
            text += '\n';
        text += Get(place);
        first = false;
    }
    return text;
}

std::string FixedText::OfKey(const std::string& key) {
    if (key.empty() || !MessageTable::HasInstance())
        return {};
    return MessageTable::Instance()->Get(key, true);
}

}  // namespace game
