/*
 * Searches the current run's attach entries from front to back; the result points into that list
 * rather than to a copy, so use it at once and do not keep it.
 */
#include "game/battle/effects/AttachEntryLookup.h"

#include "game/system/debug/SharedContext.h"

namespace game {

const BattleContextData::AttachEntry* AttachEntryLookup::Find(std::int32_t kind) {
    const RunContext* run = SharedContext::GetCurrent();
    if (run == nullptr)
        return nullptr;
    for (const BattleContextData::AttachEntry& entry : run->battle.attachEntries)
        if (entry.id == kind)
            return &entry;
    return nullptr;
}

}  // namespace game
