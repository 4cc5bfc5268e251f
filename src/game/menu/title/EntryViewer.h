#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/Vector.h"
#include "game/data/master/MasterRecord.h"

namespace game {

// Where an entry viewer places an entry's picture. An entry carries a list of ids and is shown at a position
// in it (lowered to the final position when beyond it). With its placement flag set, the first record of the
// entry table whose int column 1 is the shown id names (int column 3) a placement; the first record of the
// placement table with that value in int column 1 gives the offset, int columns 3 and 4 as x and y in
// sixteenths of 800 units. Without the flag, or when either table lacks the record, the picture keeps the
// default placement (offset 0), so an id missing from the tables shows unmoved instead of failing.
class EntryViewer {
public:
    EntryViewer(std::vector<const MasterRecord*> entryTable, std::vector<const MasterRecord*> placementTable);

    // The position of the id list a request shows: `index` lowered to the final position.
    // ArgumentOutOfRangeException for an empty list or a negative index.
    static std::int32_t LookupIndex(const std::vector<std::int32_t>& ids, std::int32_t index);
    // An entry table record for the id at `index` of `ids` (ArgumentOutOfRangeException outside the list).
    static bool MatchesEntryId(const MasterRecord& record, const std::vector<std::int32_t>& ids,
                               std::int32_t index);
    // A placement table record for the placement the entry table record `found` names.
    static bool MatchesPlacement(const MasterRecord& record, const MasterRecord& found);
    // The offset of the picture of the id at `index` (lowered first); the default without `placed`.
    eng::Vector2 PlacementOffset(const std::vector<std::int32_t>& ids, std::int32_t index, bool placed) const;

private:
    std::vector<const MasterRecord*> entryTable_;
    std::vector<const MasterRecord*> placementTable_;
};

}  // namespace game
