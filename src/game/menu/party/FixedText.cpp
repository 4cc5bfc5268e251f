#include "game/menu/party/FixedText.h"

#include "engine/core/Object.h"
#include "game/system/messages/MessageTable.h"

namespace game {

std::string FixedText::Get(const char* key) {
    return MessageTable::HasInstance() ? MessageTable::Instance()->Get(key, true) : std::string();
}

std::string FixedText::OfKey(const std::string& key) {
    if (key.empty() || !MessageTable::HasInstance())
        return {};
    return MessageTable::Instance()->Get(key, true);
}

}  // namespace game
