/*
 * Checks how an enemy list entry picks its graphic, writes its number and recognises an enemy,
 * using records built in memory from pairs of column and value.
 */
#include "game/data/master/EnemyListEntry.h"

#include <gtest/gtest.h>

#include <memory>

#include "game/data/master/EnemyListEntryRecord.h"
#include "game/data/master/EnemyRecord.h"
#include "game/data/master/RecordTestSupport.h"

namespace {

using game::EnemyListEntry;
using master_test::MakeRecord;

TEST(EnemyListEntryTest, TheGraphicIsTheOverrideElseTheNamedEnemysOwnInTheEntrysList) {
    // Column 1 names the enemy, 7 here, and column 4 is the override graphic; an EnemyRecord has
    // its own graphic in column 61.
    const auto overridden = MakeRecord<game::EnemyListEntryRecord>({{0, 1}, {1, 7}, {4, 12}});
    const auto plain = MakeRecord<game::EnemyListEntryRecord>({{0, 2}, {1, 7}});
    const auto seven = MakeRecord<game::EnemyRecord>({{0, 7}, {61, 30}});
    const auto otherSeven = MakeRecord<game::EnemyRecord>({{0, 7}, {61, 31}});
    const auto eight = MakeRecord<game::EnemyRecord>({{0, 8}, {61, 40}});
    struct Case {
        EnemyListEntry::EntryRecords entries;
        EnemyListEntry::Enemies enemies;
        std::int32_t graphic;
    };
    // In turn: the override 12 wins though enemy 7 is not in the list; 8 is passed over and 7
    // gives 30; no enemy 7 gives 0; a null is skipped and the first of two records 7 gives 31;
    // without entry records the answer is 0.
    for (const Case& c : {
             Case{{overridden.get(), plain.get()}, {eight.get()}, 12},
             Case{{plain.get()}, {eight.get(), seven.get()}, 30},
             Case{{plain.get()}, {eight.get()}, 0},
             Case{{plain.get()}, {nullptr, otherSeven.get(), seven.get()}, 31},
             Case{{}, {seven.get()}, 0},
         }) {
        EXPECT_EQ(EnemyListEntry::ResolveGraphicId(c.entries, c.enemies), c.graphic);
        EXPECT_EQ(EnemyListEntry(1, "", false, true, 0, c.entries, c.enemies).GetGraphicId(), c.graphic);
    }
}

TEST(EnemyListEntryTest, TheNumberTextAndTheEnemyMatch) {
    const auto plain = MakeRecord<game::EnemyListEntryRecord>({{0, 2}, {1, 7}});
    const auto seven = MakeRecord<game::EnemyRecord>({{0, 7}});
    const auto eight = MakeRecord<game::EnemyRecord>({{0, 8}});
    const EnemyListEntry entry(7, "Rat", true, true, 3, {plain.get()}, {seven.get()});
    EXPECT_EQ(entry.GetNumberText(), "No.007");
    EXPECT_EQ(EnemyListEntry(123, "", false, true, 5, {}, {}).GetNumberText(), "No.123");
    EXPECT_TRUE(entry.MatchesEnemy(*seven));
    EXPECT_FALSE(entry.MatchesEnemy(*eight));
    // The match goes through the entry records, so listing the enemy alone is not enough.
    EXPECT_FALSE(EnemyListEntry(1, "", false, true, 0, {}, {seven.get()}).MatchesEnemy(*seven));
    EXPECT_EQ(EnemyListEntry(1, "", false, true, 5, {}, {}).GetCount(), 0) << "an unknown enemy counts 0";
}

}  // namespace
