/*
 * Looks texts up in the message table, giving an empty string for an empty key or while no table
 * exists.
 */
#include "game/battle/windows/WindowText.h"

#include "game/core/MessageKeys.h"
#include "game/system/messages/MessageTable.h"

namespace game {

std::string WindowText::Message(const std::string& key) {
    if (key.empty() || !MessageTable::HasInstance())
        return {};
    return MessageTable::Instance()->Get(key, true);
}

std::string WindowText::Place(std::int32_t place) {
    return Message(MessageKeys::At(place));
}

}  // namespace game
