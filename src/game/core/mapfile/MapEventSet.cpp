/*
 * Finds event entries by a linear scan; the result points into the shared list and lasts only
 * while that is unchanged.
 */
#include "game/core/mapfile/MapEventSet.h"

namespace game {

const MapEventEntry* MapEventSet::FindEntry(const std::optional<std::string>& name) const {
    if (entries == nullptr || !name || name->empty())
        return nullptr;
    for (const MapEventEntry& entry : *entries)
        if (entry.name == *name)
            return &entry;
    return nullptr;
}

}  // namespace game
