/*
 * Maps condition ids to message keys and resolves a listed id's key through FixedText. Several ids
 * may share a key: 684 leads to "condition.id.621", the same text as 621.
 */
#include "game/system/messages/IdTextTable.h"

#include "game/system/messages/FixedText.h"

namespace game {

const std::map<std::int32_t, std::string>& IdTextTable::Keys() {
    // Built on the first call and kept, so the reference handed out stays valid.
    static const std::map<std::int32_t, std::string> keys = {
        {401, "condition.id.401"}, {402, "condition.id.402"}, {403, "condition.id.403"},
        {601, "condition.id.601"}, {621, "condition.id.621"}, {32, "condition.id.32"},
        {34, "condition.id.34"},   {665, "condition.id.665"}, {666, "condition.id.665"},
        {681, "condition.id.665"}, {684, "condition.id.621"},
    };
    return keys;
}

std::string IdTextTable::GetText(std::int32_t id) {
    const auto found = Keys().find(id);
    return found == Keys().end() ? std::string() : FixedText::OfKey(found->second);
}

}  // namespace game
