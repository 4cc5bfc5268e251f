/*
 * Checks the two sides of one class. An instance keeps a tally by foe id and another by record id,
 * which callers start, raise and clear together. The static functions read item ids out of a
 * master record, either one by item type or as the list that a chance value opens up. The records
 * are built in memory from pairs of column and value.
 */
#include "game/battle/core/EnemyItemCounters.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/core/Errors.h"
#include "game/data/master/ConditionRecord.h"
#include "game/data/master/EnemyRecord.h"
#include "game/data/master/RecordTestSupport.h"

namespace {

using game::EnemyItemCounters;

TEST(EnemyItemCountersTest, AFoesCountStartsOnlyThroughCountUpToAndStopsAtTheLimit) {
    EnemyItemCounters counters;
    // TryCountUpTo raises a count that exists and returns whether it has reached the limit; for an
    // unknown id it returns false and creates no entry.
    EXPECT_FALSE(counters.TryCountUpTo(101, 1)) << "nothing taken yet";
    EXPECT_TRUE(counters.GetEnemyCounts().empty()) << "the question adds nothing";
    counters.CountUpTo(101, 1);
    EXPECT_TRUE(counters.TryCountUpTo(101, 1));
    counters.CountUpTo(101, 1);
    EXPECT_EQ(counters.GetEnemyCounts().at(101), 1) << "at the limit nothing changes";

    counters.CountUpTo(202, 3);
    // CountUpTo began foe 202 at 1, so this call raises it to 2 and the next to 3, the first value
    // that answers true.
    EXPECT_FALSE(counters.TryCountUpTo(202, 3)) << "2 of 3";
    EXPECT_TRUE(counters.TryCountUpTo(202, 3));
    EXPECT_EQ(counters.GetEnemyCounts().at(202), 3);

    counters.CountRecord(7);
    counters.CountRecord(7);
    EXPECT_EQ(counters.GetRecordCounts().at(7), 2);
    counters.Clear();
    EXPECT_TRUE(counters.GetRecordCounts().empty());
    EXPECT_FALSE(counters.TryCountUpTo(101, 1));
}

TEST(EnemyItemCountersTest, TheChanceListsTheItemTypesInOrderAndTheFourthOnlyAt99) {
    const auto monster =
        master_test::MakeRecord<game::EnemyRecord>({{0, 9}, {56, 11}, {57, 12}, {58, 13}, {59, 14}});
    // The second item opens at 31 and the third by 71, but 99 is a single value, not a lower
    // bound: 100 falls back to three items.
    const std::vector<std::pair<int, std::vector<std::int32_t>>> cases = {{0, {}},
                                                                          {1, {11}},
                                                                          {30, {11}},
                                                                          {31, {11, 12}},
                                                                          {50, {11, 12}},
                                                                          {71, {11, 12, 13}},
                                                                          {98, {11, 12, 13}},
                                                                          {99, {11, 12, 13, 14}},
                                                                          {100, {11, 12, 13}}};
    for (const auto& [chance, ids] : cases)
        EXPECT_EQ(EnemyItemCounters::GetItemIdsByChance(monster.get(), chance), ids) << chance;
    EXPECT_EQ(EnemyItemCounters::GetItemId(monster.get(), 1), 11);
    EXPECT_EQ(EnemyItemCounters::GetItemId(monster.get(), 4), 14);
    // Types run from 1 to 4, matching ints 56 to 59; a number on either side gives 0 instead of an
    // error.
    EXPECT_EQ(EnemyItemCounters::GetItemId(monster.get(), 5), 0);
    EXPECT_EQ(EnemyItemCounters::GetItemId(monster.get(), 0), 0);
    EXPECT_THROW(EnemyItemCounters::GetItemIdsByChance(nullptr, 50), eng::NullReferenceException);
    EXPECT_THROW(EnemyItemCounters::GetItemId(nullptr, 1), eng::NullReferenceException);
}

TEST(EnemyItemCountersTest, ARecordWithoutTheItemColumnsIsAnIndexErrorNamingIt) {
    // A condition record has no int 56 (its ints end at 26).
    const auto shortRecord = master_test::MakeRecord<game::ConditionRecord>({{0, 42}});
    try {
        // Chance 0 would give an empty list, yet the call still throws, so the item columns are
        // read whatever the chance is.
        EnemyItemCounters::GetItemIdsByChance(shortRecord.get(), 0);
        ADD_FAILURE() << "no error";
    } catch (const eng::IndexOutOfRangeException& error) {
        EXPECT_NE(std::string(error.what()).find("monster record 42"), std::string::npos) << error.what();
    }
}

}  // namespace
