// The record queries as the list screens chain them: keep one kind, take the records, number them and read
// a record's position back.

#include "game/state/owned/RecordQueries.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "game/data/master/EnemyRecord.h"
#include "game/data/master/RecordTestSupport.h"

namespace {

using game::RecordQueries;

TEST(RecordQueriesTest, TheKindFiltersReadColumnFourAndSkipMissingRecords) {
    const auto kind8 = master_test::MakeRecord<game::EnemyRecord>({{0, 1}, {4, 8}});
    const auto kind40 = master_test::MakeRecord<game::EnemyRecord>({{0, 2}, {4, 40}});
    const auto other = master_test::MakeRecord<game::EnemyRecord>({{0, 3}, {4, 9}});
    // The last entry has an id but no record; both kind filters must reject it without reading a
    // column.
    const std::vector<RecordQueries::Entry> entries{
        {1, kind8.get()}, {2, kind40.get()}, {3, other.get()}, {4, nullptr}};

    std::vector<const game::MasterRecord*> eights;
    std::vector<const game::MasterRecord*> forties;
    for (const RecordQueries::Entry& entry : entries) {
        // The filter runs before the value is taken, so only records that passed it reach the
        // lists.
        if (RecordQueries::IsKind8(entry))
            eights.push_back(RecordQueries::ValueOf(entry));
        if (RecordQueries::IsKind40(entry))
            forties.push_back(RecordQueries::ValueOf(entry));
    }
    EXPECT_EQ(eights, (std::vector<const game::MasterRecord*>{kind8.get()}));
    EXPECT_EQ(forties, (std::vector<const game::MasterRecord*>{kind40.get()}));
    // The id is read from the pair itself, so a pair without a record still has one.
    EXPECT_EQ(RecordQueries::IdOf(game::IdValuePair{5, nullptr}), 5);
}

TEST(RecordQueriesTest, ARecordsPositionIsFoundBackThroughItsNumberedPair) {
    const auto a = master_test::MakeRecord<game::EnemyRecord>({{0, 31}, {4, 8}});
    const auto b = master_test::MakeRecord<game::EnemyRecord>({{0, 17}, {4, 40}});
    const auto c = master_test::MakeRecord<game::EnemyRecord>({{0, 52}, {4, 8}});
    const std::vector<RecordQueries::Entry> entries{{31, a.get()}, {17, b.get()}, {52, c.get()}};
    // Keep kind 8, number what is kept, then look ids up.
    std::vector<RecordQueries::NumberedRecord> numbered;
    // The size before the push is the next free number, so numbers count kept records, not places
    // in the source. Record 31 gets 0, 17 is skipped as kind 40, and 52 gets 1 although its source
    // index is 2.
    for (const RecordQueries::Entry& entry : entries)
        if (RecordQueries::IsKind8(entry))
            numbered.push_back(RecordQueries::ToIdValuePair(RecordQueries::ValueOf(entry),
                                                            static_cast<std::int32_t>(numbered.size())));
    // The search compares the id of the record inside each pair, while IdOf then returns the
    // pair's own number, which here is the position. For 52 the second pair matches and gives 1;
    // -1 means no kept record has the id.
    const auto positionOf = [&numbered](std::int32_t id) -> std::int32_t {
        const auto found = std::find_if(numbered.begin(), numbered.end(), RecordQueries::MatchesRecordId(id));
        return found == numbered.end() ? -1 : RecordQueries::IdOf(*found);
    };
    EXPECT_EQ(positionOf(31), 0);
    EXPECT_EQ(positionOf(52), 1);
    EXPECT_EQ(positionOf(17), -1);  // filtered out
    EXPECT_EQ(positionOf(0), -1);
    // A pair without a record matches no id, 0 included.
    EXPECT_FALSE(RecordQueries::MatchesRecordId(0)(RecordQueries::ToIdValuePair(nullptr, 0)));
}

TEST(RecordQueriesTest, EachBehaviourTestMatchesOnlyItsOwnColumnFiveValue) {
    using Test = bool (*)(const game::MasterRecord*);
    // Order matters: the test at index i must be the one for 494 + i, since the loop below derives
    // the expected value from the index.
    const std::vector<Test> tests{RecordQueries::IsColumn5Equal494, RecordQueries::IsColumn5Equal495,
                                  RecordQueries::IsColumn5Equal496, RecordQueries::IsColumn5Equal497,
                                  RecordQueries::IsColumn5Equal498, RecordQueries::IsColumn5Equal499,
                                  RecordQueries::IsColumn5Equal500, RecordQueries::IsColumn5Equal501};
    // 493 and 502 lie just outside the tested values, so all eight tests must fail on them; each
    // value between satisfies exactly one.
    for (std::int32_t value = 493; value <= 502; ++value) {
        // Column 4 is fixed at 494 so that a test reading that column instead of column 5 would
        // give wrong answers.
        const auto record = master_test::MakeRecord<game::EnemyRecord>({{0, 1}, {5, value}, {4, 494}});
        for (std::size_t i = 0; i < tests.size(); ++i)
            EXPECT_EQ(tests[i](record.get()), value == 494 + static_cast<std::int32_t>(i))
                << "test " << 494 + i << " on column 5 = " << value;
    }
    for (const Test test : tests)
        EXPECT_FALSE(test(nullptr));
}

}  // namespace
