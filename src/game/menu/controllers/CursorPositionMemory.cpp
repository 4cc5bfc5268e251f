/*
 * Looks up remembered cursor positions by key, or by key and sub-key, in two separate maps. With
 * the option off and no force the answer is 0, the same as for an unknown key, so callers cannot
 * tell these cases apart.
 */
#include "game/menu/controllers/CursorPositionMemory.h"

#include "game/system/config/ConfigManager.h"

namespace game {

bool CursorPositionMemory::IsOptionOn() {
    return ConfigManager::Instance().GetSwitch2();
}

std::int32_t CursorPositionMemory::Get(std::int32_t key, bool force) const {
    if (!force && !IsOptionOn())
        return 0;
    // Uses find because a lookup must not add an entry.
    const auto found = positions_.find(key);
    return found != positions_.end() ? found->second : 0;
}

std::int32_t CursorPositionMemory::GetSub(std::int32_t key, std::int32_t subKey, bool force) const {
    if (!force && !IsOptionOn())
        return 0;
    const auto inner = subPositions_.find(key);
    if (inner == subPositions_.end())
        return 0;
    const auto found = inner->second.find(subKey);
    return found != inner->second.end() ? found->second : 0;
}

}  // namespace game
