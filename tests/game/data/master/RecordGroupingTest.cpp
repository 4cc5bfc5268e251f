/*
 * Groups the records of a loaded master table by their int 2 and checks which ids land under each
 * key. The fixture passes the grouping three callbacks: one reads the key, one makes a new group,
 * one adds a record. The maker also counts its calls, which lets the tests tell new groups from
 * reused ones.
 */
#include "game/data/master/RecordGrouping.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <vector>

#include "engine/core/Errors.h"
#include "game/data/master/ContentRecord.h"
#include "game/data/master/MasterDataTestSupport.h"
#include "game/data/master/TableRecords.h"

namespace {

using game::ContentRecord;
using game::RecordGrouping;
using Groups = std::map<std::int32_t, std::vector<std::int32_t>>;

// The sample's tables: the content table grouped by content kind, its ids in each group.
class RecordGroupingTest : public MasterDataTestBase {
protected:
    void SetUp() override { ASSERT_TRUE(LoadAll()); }

    template <class T>
    void Group(Groups& groups) {
        // The last callback appends through the captured map, so that map must be the same one
        // passed as the first argument.
        RecordGrouping::GroupByKey<T, std::vector<std::int32_t>>(
            groups, {}, [](const T& record) { return record.GetInt02(); },
            [this] {
                ++made;
                return std::vector<std::int32_t>{};
            },
            [&groups](std::int32_t key, const T& record) { groups[key].push_back(record.GetId()); });
    }

    // Keeps counting across Group calls within a test; GoogleTest builds a new fixture per test,
    // so each starts at 0.
    int made = 0;
};

TEST_F(RecordGroupingTest, EqualKeysGroupInTableOrderWithOneNewGroupPerKey) {
    Groups groups;
    Group<ContentRecord>(groups);
    EXPECT_EQ(groups[1], (std::vector<std::int32_t>{1, 2, 3, 4, 100, 101, 102, 1511, 1512, 1560, 1561, 1794,
                                                    1795, 135, 540, 541, 542, 1934}));
    EXPECT_EQ(groups[2], (std::vector<std::int32_t>{11, 12, 13, 14, 15, 16, 1750, 1751, 1752, 1753, 213, 1791,
                                                    1792, 1522, 1523, 1969, 1528}));
    EXPECT_EQ(groups[6], (std::vector<std::int32_t>{61, 62}));
    // The operator[] reads above would insert a key that is absent, and the size would then exceed
    // the count of groups made.
    EXPECT_EQ(made, static_cast<int>(groups.size()));
    EXPECT_EQ(groups.size(), 7u) << "kinds 1 to 6 and 9";
}

TEST_F(RecordGroupingTest, ASecondCallAddsEveryRecordAgainToTheGroupsThere) {
    Groups groups;
    Group<ContentRecord>(groups);
    const int madeOnce = made;
    Group<ContentRecord>(groups);
    EXPECT_EQ(made, madeOnce) << "no group is made twice";
    EXPECT_EQ(groups[6], (std::vector<std::int32_t>{61, 62, 61, 62}));
}

TEST_F(RecordGroupingTest, AnEmptyTableLeavesTheDictionaryAsItWasAndAMissingSelectorIsRefused) {
    // The group under key 5 is there beforehand, so a call that cleared the map would show.
    Groups groups = {{5, {7}}};
    Group<game::Table10Record>(groups);
    EXPECT_EQ(groups, (Groups{{5, {7}}}));
    EXPECT_EQ(made, 0);
    // The extra parentheses keep the commas of the template arguments from splitting the macro's
    // arguments.
    EXPECT_THROW((RecordGrouping::GroupByKey<ContentRecord, std::vector<std::int32_t>>(groups, {}, nullptr,
                                                                                       nullptr, nullptr)),
                 eng::ArgumentNullException);
}

}  // namespace
