/*
 * Hands out five party positions and remembers in an array of flags which are gone. A claim on a
 * taken position either throws or moves to the lowest free one.
 */
#include "game/event/manager/PartySlotAllocator.h"

#include <algorithm>

#include <fmt/format.h>

#include "game/state/script/ScriptException.h"
#include "game/system/config/ConfigManager.h"

namespace game {

bool PartySlotAllocator::IsTaken(std::int32_t position) const {
    return position >= 0 && position < kPositions && taken_[static_cast<std::size_t>(position)];
}

std::int32_t PartySlotAllocator::Acquire(std::int32_t id, bool strict) {
    // Widening before the negation keeps the lowest 32-bit id from overflowing. Id -1003 gives
    // 1003 - 1001 = 2; id -5 gives -996 and is refused.
    const std::int64_t position = id < 0 ? -static_cast<std::int64_t>(id) - 1001 : id;
    if (position < 0 || position >= kPositions)
        throw ScriptException(fmt::format("Object id {} names no party position", id));
    if (!taken_[static_cast<std::size_t>(position)]) {
        taken_[static_cast<std::size_t>(position)] = true;
        return id;
    }
    if (strict)
        throw ScriptException(fmt::format("The party position of object id {} is already taken", id));
    // The party limit bounds only this search; the direct claim above accepts position 4 even
    // under a smaller limit.
    const std::int32_t limit = std::min(ConfigManager::GetPartyLimit(), kPositions);
    for (std::int32_t i = 0; i < limit; ++i) {
        if (!taken_[static_cast<std::size_t>(i)]) {
            taken_[static_cast<std::size_t>(i)] = true;
            return ToId(i);
        }
    }
    throw ScriptException(fmt::format("No free party position is left for object id {}", id));
}

}  // namespace game
