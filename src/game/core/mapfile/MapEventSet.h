#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/core/mapfile/MapEventEntry.h"

namespace game {

// The event definitions of a map.
struct MapEventSet {
    // None while the map has no list.
    std::shared_ptr<std::vector<MapEventEntry>> entries;

    // The first entry of that name (exact comparison); null without a list and for no name or the empty
    // name, even when an entry's name is empty.
    const MapEventEntry* FindEntry(const std::optional<std::string>& name) const;
};

}  // namespace game
