/*
 * Turns a position in an id list into a picture offset by joining two record tables.
 * PlacementOffset settles the position through LookupIndex, finds the entry record for that id,
 * then the placement record that entry names, and scales two of its columns. Both tables are
 * scanned from the front, so their order decides between duplicates. The tables hold bare
 * pointers, so the records must outlive the viewer.
 */
#include "game/menu/title/EntryViewer.h"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/core/Errors.h"

namespace game {

namespace {
// A column value in sixteenths of the 800-unit reference width.
float PlacementUnits(std::int32_t value) {
    // The product is taken in integers and only the division in floats, so fractions survive: 25
    // gives 400 / 800 = 0.5, and a negative value gives a negative offset.
    return static_cast<float>(value * 16) / 800.0f;
}
}  // namespace

EntryViewer::EntryViewer(std::vector<const MasterRecord*> entryTable,
                         std::vector<const MasterRecord*> placementTable)
    : entryTable_(std::move(entryTable)), placementTable_(std::move(placementTable)) {}

std::int32_t EntryViewer::LookupIndex(const std::vector<std::int32_t>& ids, std::int32_t index) {
    if (ids.empty() || index < 0)
        throw eng::ArgumentOutOfRangeException("Entry viewer: position " + std::to_string(index) + " of " +
                                               std::to_string(ids.size()) + " ids");
    // With three ids, index 5 becomes 2 and index 1 stays 1. An empty list has to be refused
    // above, since the final position would be -1 here.
    return std::min(index, static_cast<std::int32_t>(ids.size()) - 1);
}

bool EntryViewer::MatchesEntryId(const MasterRecord& record, const std::vector<std::int32_t>& ids,
                                 std::int32_t index) {
    if (index < 0 || static_cast<std::size_t>(index) >= ids.size())
        throw eng::ArgumentOutOfRangeException("Entry viewer: position " + std::to_string(index) + " of " +
                                               std::to_string(ids.size()) + " ids");
    return record.GetInt01() == ids[static_cast<std::size_t>(index)];
}

bool EntryViewer::MatchesPlacement(const MasterRecord& record, const MasterRecord& found) {
    return record.GetInt01() == found.GetInt03();
}

eng::Vector2 EntryViewer::PlacementOffset(const std::vector<std::int32_t>& ids, std::int32_t index,
                                          bool placed) const {
    if (!placed)
        return eng::Vector2{0.0f, 0.0f};
    const std::int32_t at = LookupIndex(ids, index);
    // The position is already lowered, so the range check in MatchesEntryId cannot throw during
    // this scan. Null rows are skipped.
    const auto entry = std::find_if(
        entryTable_.begin(), entryTable_.end(),
        [&ids, at](const MasterRecord* row) { return row != nullptr && MatchesEntryId(*row, ids, at); });
    if (entry == entryTable_.end())
        return eng::Vector2{0.0f, 0.0f};
    const MasterRecord& found = **entry;
    const auto placement = std::find_if(
        placementTable_.begin(), placementTable_.end(),
        [&found](const MasterRecord* row) { return row != nullptr && MatchesPlacement(*row, found); });
    if (placement == placementTable_.end())
        return eng::Vector2{0.0f, 0.0f};
    return eng::Vector2{PlacementUnits((*placement)->GetInt03()), PlacementUnits((*placement)->GetInt04())};
}

}  // namespace game
