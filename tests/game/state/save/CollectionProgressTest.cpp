/*
 * Builds collection entries from small hand-made tables and checks their grouping, order, names,
 * obtained state and completion percentage. The fixture's helpers fill three tables, and Tables()
 * wraps them in the lookup callbacks that BuildEntries receives. Tests add rows and set the system
 * data first, then call BuildEntries, or feed hand-made entries straight to GetCompletionPercent.
 * The callbacks read the fixture when they are called, so rows may be added up to the moment
 * BuildEntries runs.
 */
#include "game/state/save/CollectionProgress.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Errors.h"
#include "game/data/master/AssetRecord.h"
#include "game/data/master/RecordTestSupport.h"
#include "game/state/save/SystemRecord.h"

namespace {

using game::CollectionEntry;
using game::CollectionProgress;
using game::MasterRecord;

// The three tables of a small collection: members (group key, first id), first-linked records (second id,
// flag number) and the collected things (id, name key).
class CollectionProgressTest : public ::testing::Test {
protected:
    // Records sit behind unique_ptr, so the returned raw pointer stays valid when the vector
    // grows. The table keeps ownership.
    const MasterRecord* Add(std::vector<std::unique_ptr<game::AssetRecord>>& table,
                            std::map<int, std::int32_t> ints, std::string text = {}) {
        table.push_back(master_test::MakeRecord<game::AssetRecord>(ints, {{0, std::move(text)}}));
        return table.back().get();
    }
    // Call order is table order and decides the order of the entries. Repeating a key adds another
    // member to the same entry.
    void Member(std::int32_t key, std::int32_t firstId) {
        grouped.push_back(Add(members, {{1, key}, {2, firstId}}));
    }
    void First(std::int32_t id, std::int32_t secondId, std::int32_t flag) {
        firstById[id] = Add(firsts, {{0, id}, {1, secondId}, {3, flag}});
    }
    void Second(std::int32_t id, const std::string& nameKey) {
        secondById[id] = Add(seconds, {{0, id}}, nameKey);
    }

    // The callbacks capture this, so the returned tables must not outlive the fixture. An unknown
    // id gives nullptr, which is how the tests model a broken link.
    CollectionProgress::Tables Tables() {
        CollectionProgress::Tables tables;
        tables.grouped = [this] { return grouped; };
        tables.first = [this](std::int32_t id) -> const MasterRecord* {
            auto it = firstById.find(id);
            return it != firstById.end() ? it->second : nullptr;
        };
        tables.second = [this](std::int32_t id) -> const MasterRecord* {
            auto it = secondById.find(id);
            return it != secondById.end() ? it->second : nullptr;
        };
        tables.text = [](const std::string& key) { return key.empty() ? std::string() : "Name of " + key; };
        return tables;
    }

    // These three own the records; grouped and the two maps below only borrow pointers into them.
    std::vector<std::unique_ptr<game::AssetRecord>> members, firsts, seconds;
    std::vector<const MasterRecord*> grouped;
    std::map<std::int32_t, const MasterRecord*> firstById, secondById;
    game::SystemRecord data;
};

TEST_F(CollectionProgressTest, EntriesFollowTheFirstAppearanceOfTheirKeysAndTheSystemData) {
    First(10, 100, 0);
    First(11, 101, 5);
    First(12, 102, 6);
    First(13, 999, 2000);  // a flag past the list counts as off; its thing is missing
    Second(100, "thing.a");
    Second(101, "thing.b");
    Second(102, "thing.c");
    // Key 3 comes twice with key 1 in between, so four members make three entries in the order 3,
    // 1, 2. Sorting by key would give 1, 2, 3 instead.
    for (auto [key, first] : std::vector<std::pair<int, int>>{{3, 10}, {1, 11}, {3, 12}, {2, 13}})
        Member(key, first);
    // Counters are keyed by the second id, not the first: the 4 under 100 reaches key 3 through
    // first record 10.
    data.counters = {{100, 4}, {101, 0}};
    data.flags.assign(8, false);
    data.flags[6] = true;

    const std::vector<CollectionEntry> entries = CollectionProgress::BuildEntries(Tables(), data);
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ((std::vector<int>{entries[0].key, entries[1].key, entries[2].key}),
              (std::vector<int>{3, 1, 2}));

    EXPECT_EQ(entries[0].firstRecords.size(), 2u) << "both members of key 3, in table order";
    EXPECT_EQ(entries[0].name, "Name of thing.a");
    EXPECT_TRUE(entries[0].obtained);
    EXPECT_EQ(entries[0].count, 4);
    EXPECT_TRUE(entries[0].flagSet) << "flag number 0: set whatever the list holds";

    EXPECT_TRUE(entries[1].obtained) << "listed with a count of 0 is obtained";
    EXPECT_FALSE(entries[1].flagSet);

    EXPECT_FALSE(entries[2].obtained);
    EXPECT_EQ(entries[2].count, 0);
    EXPECT_FALSE(entries[2].flagSet);
    // The missing thing keeps its place as a null pointer, so code that walks secondRecords has to
    // expect null.
    EXPECT_EQ(entries[2].secondRecords.front(), nullptr);
    EXPECT_EQ(entries[2].name, "");

    // Two of three entries are obtained: 200 / 3 is 66.67, cut to 66.
    EXPECT_EQ(CollectionProgress::GetCompletionPercent(entries), 66);
}

TEST_F(CollectionProgressTest, CompletionIsTruncatedAndZeroWithoutAnythingObtained) {
    const auto withObtained = [](std::vector<bool> flags) {
        std::vector<CollectionEntry> entries(flags.size());
        for (std::size_t i = 0; i < flags.size(); ++i)
            entries[i].obtained = flags[i];
        return entries;
    };
    // An empty list has to give 0 without dividing by its size.
    EXPECT_EQ(CollectionProgress::GetCompletionPercent({}), 0);
    EXPECT_EQ(CollectionProgress::GetCompletionPercent(withObtained({false, false})), 0);
    EXPECT_EQ(CollectionProgress::GetCompletionPercent(withObtained({true, false, false})), 33);
    // A full list must reach exactly 100: adding up seven truncated shares of 14 would stop at 98.
    EXPECT_EQ(CollectionProgress::GetCompletionPercent(withObtained(std::vector<bool>(7, true))), 100);
}

TEST_F(CollectionProgressTest, AMemberWhoseFirstRecordIsMissingNamesIt) {
    // No First(77) row exists, so the lookup gives nullptr. Unlike a missing second record, this
    // one throws.
    Member(1, 77);
    EXPECT_THROW(CollectionProgress::BuildEntries(Tables(), data), eng::NullReferenceException);
    // With no callbacks set at all the result is an empty list, not an error.
    EXPECT_TRUE(CollectionProgress::BuildEntries(CollectionProgress::Tables{}, data).empty());
}

}  // namespace
