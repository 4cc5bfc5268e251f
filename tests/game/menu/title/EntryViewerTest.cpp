/*
 * Checks how a position in a list of ids leads to an offset through two tables: the id picks an
 * entry row, its placement picks a placement row, and that row's two columns are scaled. Tests add
 * their rows first and then build the viewer, which works on pointers to records that the fixture
 * owns. The last test calls the static matching functions directly.
 */
#include "game/menu/title/EntryViewer.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Errors.h"
#include "game/data/master/EnemyRecord.h"
#include "game/data/master/RecordTestSupport.h"

namespace {

using master_test::MakeRecord;

// An entry table naming placements by id (column 1 the entry id, column 3 the placement) and a placement
// table (column 1 the placement, columns 3 and 4 the offset).
class EntryViewerTest : public ::testing::Test {
protected:
    void AddEntry(std::int32_t id, std::int32_t placement) {
        entries.push_back(MakeRecord<game::EnemyRecord>({{0, id}, {1, id}, {3, placement}}));
    }
    // The offsets are given as raw table values; the tests expect them multiplied by 16 and
    // divided by 800, so 50 becomes 1.0.
    void AddPlacement(std::int32_t placement, std::int32_t x, std::int32_t y) {
        placements.push_back(MakeRecord<game::EnemyRecord>({{0, placement}, {1, placement}, {3, x}, {4, y}}));
    }
    // Just the rows added before this call are in the viewer. The records stay owned by the
    // fixture, so the viewer must not outlive it.
    game::EntryViewer Viewer() const {
        std::vector<const game::MasterRecord*> entryRows, placementRows;
        for (const auto& row : entries)
            entryRows.push_back(row.get());
        for (const auto& row : placements)
            placementRows.push_back(row.get());
        return game::EntryViewer(entryRows, placementRows);
    }

    std::vector<std::unique_ptr<game::EnemyRecord>> entries;
    std::vector<std::unique_ptr<game::EnemyRecord>> placements;
};

TEST_F(EntryViewerTest, ThePlacedIdTakesItsOffsetInSixteenthsOf800Units) {
    AddEntry(7, 2);
    AddEntry(8, 3);
    AddPlacement(2, 50, 100);
    AddPlacement(3, 25, 0);
    const game::EntryViewer viewer = Viewer();
    // Position 0 is id 7, whose entry names placement 2 with 50 and 100: 50 * 16 / 800 = 1.0 and
    // 100 * 16 / 800 = 2.0.
    const eng::Vector2 first = viewer.PlacementOffset({7, 8}, 0, true);
    EXPECT_FLOAT_EQ(first.x, 1.0f);
    EXPECT_FLOAT_EQ(first.y, 2.0f);
    // Position 1 is id 8, which leads to placement 3 with 25 and 0: 25 * 16 / 800 = 0.5.
    const eng::Vector2 second = viewer.PlacementOffset({7, 8}, 1, true);
    EXPECT_FLOAT_EQ(second.x, 0.5f);
    EXPECT_FLOAT_EQ(second.y, 0.0f);
    // Past the final position the final id is looked up.
    EXPECT_FLOAT_EQ(viewer.PlacementOffset({7, 8}, 5, true).x, 0.5f);
    // Without the flag the tables are not read.
    const eng::Vector2 unplaced = viewer.PlacementOffset({7, 8}, 0, false);
    EXPECT_FLOAT_EQ(unplaced.x, 0.0f);
    EXPECT_FLOAT_EQ(unplaced.y, 0.0f);
}

TEST_F(EntryViewerTest, AnIdTheTablesLackKeepsTheDefaultPlacement) {
    AddEntry(7, 9);  // names a placement the second table lacks
    AddPlacement(2, 50, 100);
    const game::EntryViewer viewer = Viewer();
    // The two ids miss at different points: 4 has no entry row at all, while 7 has one whose
    // placement 9 is not in the second table. Both must give a zero offset and not an error.
    for (const std::int32_t id : {4, 7}) {
        const eng::Vector2 offset = viewer.PlacementOffset({id}, 0, true);
        EXPECT_FLOAT_EQ(offset.x, 0.0f) << id;
        EXPECT_FLOAT_EQ(offset.y, 0.0f) << id;
    }
}

TEST_F(EntryViewerTest, ThePredicatesCompareTheLookedUpColumnsAndRejectAPositionOutsideTheIds) {
    AddEntry(7, 2);
    AddPlacement(2, 50, 100);
    // Has the same offset as placement 2, so a match can be told apart by the placement column
    // alone.
    AddPlacement(3, 50, 100);
    // Position 1 in the list is id 7, the entry's own id; position 0 is id 1 and does not match.
    EXPECT_TRUE(game::EntryViewer::MatchesEntryId(*entries[0], {1, 7}, 1));
    EXPECT_FALSE(game::EntryViewer::MatchesEntryId(*entries[0], {1, 7}, 0));
    EXPECT_TRUE(game::EntryViewer::MatchesPlacement(*placements[0], *entries[0]));
    EXPECT_FALSE(game::EntryViewer::MatchesPlacement(*placements[1], *entries[0]));
    // Two ids have positions 0 and 1, so 2 throws here; this function does not fall back to the
    // last id as LookupIndex does.
    EXPECT_THROW(game::EntryViewer::MatchesEntryId(*entries[0], {1, 7}, 2), eng::ArgumentOutOfRangeException);
    // An empty list has no last id to fall back on, so it throws even for position 0.
    EXPECT_THROW(game::EntryViewer::LookupIndex({}, 0), eng::ArgumentOutOfRangeException);
    EXPECT_THROW(game::EntryViewer::LookupIndex({7}, -1), eng::ArgumentOutOfRangeException);
    // Position 8 lies past the three ids and is pulled back to the last index, 2. The pull works
    // at the upper end alone, as -1 above throws.
    EXPECT_EQ(game::EntryViewer::LookupIndex({7, 8, 9}, 8), 2);
}

}  // namespace
