/*
 * Scans the catalogue's entries in order; the returned pointer holds only while that vector stays
 * unchanged.
 */
#include "game/field/map/MapCatalog.h"

namespace game {

const MapCatalogEntry* MapCatalog::FindEntry(const std::string& name) const {
    if (name.empty())
        return nullptr;
    for (const MapCatalogEntry& entry : entries)
        if (entry.name == name)
            return &entry;
    return nullptr;
}

}  // namespace game
