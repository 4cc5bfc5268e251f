/*
 * Keeps a fixed array of map object sets as a service of the current engine, so the static methods
 * share state through that engine and not through globals. Set and SetEntry2Position go through
 * the bounds check in Entry.
 */
#include "game/field/map/MapObjectSetTable.h"

#include <utility>

#include <fmt/format.h>

#include "engine/core/Engine.h"
#include "engine/core/Errors.h"

namespace game {

namespace {

struct MapObjectSetStore {
    std::array<MapObjectSetEntry, MapObjectSetTable::kEntryCount> entries;
};

}  // namespace

MapObjectSetEntry& MapObjectSetTable::Entry(std::int32_t index) {
    auto& entries = eng::Engine::Current().Service<MapObjectSetStore>().entries;
    // Testing for negatives first matters, since the cast below would turn -1 into a huge index.
    if (index < 0 || index >= static_cast<std::int32_t>(entries.size()))
        throw eng::IndexOutOfRangeException(fmt::format("The map object set table has no entry {}", index));
    return entries[static_cast<std::size_t>(index)];
}

void MapObjectSetTable::Set(std::int32_t index, MapObjectSetEntry entry) {
    Entry(index) = std::move(entry);
}

// Items and finalValue keep their values.
void MapObjectSetTable::SetEntry2Position(bool enabled, std::int32_t x, std::int32_t y) {
    MapObjectSetEntry& entry = Entry(kPositionedEntry);
    entry.enabled = enabled;
    entry.x = x;
    entry.y = y;
}

void MapObjectSetTable::Clear() {
    for (MapObjectSetEntry& entry : eng::Engine::Current().Service<MapObjectSetStore>().entries)
        entry = MapObjectSetEntry{};
}

}  // namespace game
