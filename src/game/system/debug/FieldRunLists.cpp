/*
 * Looks up the current run's field lists and answers even without a run.
 */
#include "game/system/debug/FieldRunLists.h"

#include "game/system/debug/SharedContext.h"

namespace game {

const FieldRunLists& FieldRunLists::Current() {
    // Static, so the returned reference stays valid.
    static const FieldRunLists empty;
    const RunContext* context = SharedContext::GetCurrent();
    return context != nullptr ? context->field : empty;
}

std::optional<std::int32_t> FieldRunLists::EncounterLevelOf(std::int32_t mapId) const {
    // The first entry for a map wins.
    for (const AreaEntry& area : areas)
        if (area.mapId == mapId)
            return area.encounterLevel;
    return std::nullopt;
}

}  // namespace game
