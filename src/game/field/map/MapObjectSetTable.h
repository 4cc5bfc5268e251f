#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/Object.h"

namespace eng {
class GameObject;
}

namespace game {

// One object of a map object set: its state goes from value A to value B (B to A backward), with an extra
// object when there is one. The objects are engine references: one destroyed since reads as null.
struct MapObjectSetItem {
    eng::Ref<eng::GameObject> target;
    std::int32_t valueA = 0;
    std::int32_t valueB = 0;
    eng::Ref<eng::GameObject> extra;
};

// A set of map objects switched together, and the value applied once it is switched (0: none). Entry 2 also
// keeps an enabled flag and a cell.
struct MapObjectSetEntry {
    std::vector<MapObjectSetItem> items;
    std::int32_t finalValue = 0;
    bool enabled = false;
    std::int32_t x = 0;
    std::int32_t y = 0;
};

// The map object sets the event commands switch, by index; the current map's objects fill them (Set) and
// they are emptied when the map goes (Clear). One table per running engine. Main thread only.
class MapObjectSetTable {
public:
    static constexpr std::size_t kEntryCount = 4;
    static constexpr std::int32_t kPositionedEntry = 2;

    // An index outside the table is an IndexOutOfRangeException naming it.
    static MapObjectSetEntry& Entry(std::int32_t index);
    static void Set(std::int32_t index, MapObjectSetEntry entry);
    static void SetEntry2Position(bool enabled, std::int32_t x, std::int32_t y);
    static void Clear();
};

}  // namespace game
