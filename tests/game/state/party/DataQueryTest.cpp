/*
 * Exercises three read-only queries over the master tables and the stored characters. Query goes
 * from a command's link key to the link rows and picks matching entries for each row, and a result
 * filter may then replace the outcome. GetUnlinkedEntries compares a character's learned entries
 * with what its slot tables hold. BuildEnemyList joins group rows with entry rows and adds counts
 * and condition flags. Each fixture writes small tables and loads them before a query runs,
 * because the queries read the loaded records.
 */
#include "game/state/party/DataQuery.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

#include "game/data/hooks/HubSlot.h"
#include "game/data/hooks/ResultFilterProvider.h"
#include "game/data/hooks/ServiceHub.h"
#include "game/data/hooks/VariantRules.h"
#include "game/data/master/AbilityRecord.h"
#include "game/data/master/CommandRecord.h"
#include "game/data/master/EnemyRecord.h"
#include "game/data/master/IdPairRecord.h"
#include "game/data/master/PairSlotTable.h"
#include "game/state/owned/OwnedCharacter.h"
#include "game/state/party/PartyTestSupport.h"
#include "game/state/userdata/UserDataManager.h"

namespace {

using game::DataQuery;
using party_test::Line;

// Variant rules that match the link rows through the group table.
class GroupRules final : public game::VariantRules {
public:
    std::int32_t VariantId() const override { return 0; }
    // Switches Query from comparing the kind in the link row itself to looking up the group record
    // that the row names.
    bool GetRuleFlag21() const override { return true; }
};

// A result filter that keeps the last entry, and counts its calls.
class LastOnly final : public game::ResultFilterProvider {
public:
    std::int32_t VariantId() const override { return 0; }
    // An empty list needs its own branch, since back() may not be called on it. Either way a list
    // is answered, which makes the filter's result the final one.
    std::optional<EntryList> Filter(const EntryList& entries) const override {
        ++calls;
        if (entries.empty())
            return EntryList{};
        return EntryList{entries.back()};
    }
    // Mutable because Filter is const and still has to count its calls.
    mutable int calls = 0;
};

// Command 1 offers link key 5 and threshold 3; link rows of key 5 name kind 1 twice and kind 2 (group rows
// 1 and 2 of the group table hold kinds 1 and 2; row 3 names a group that does not exist). Abilities 10 (kind
// 1, level 2), 11 (kind 2, level 3), 12 (kind 1, level 4).
class DataQueryTest : public CopiedDataTest {
protected:
    void SetUp() override {
        // Column 1 is the threshold 3 and column 7 the link key 5.
        WriteTable("command", "header\n" + Line<game::CommandRecord>({{0, 1}, {1, 3}, {7, 5}}) + "\n");
        WriteTable("ability", "header\n" + Line<game::AbilityRecord>({{0, 10}, {2, 2}, {4, 1}}) + "\n" +
                                  Line<game::AbilityRecord>({{0, 11}, {2, 3}, {4, 2}}) + "\n" +
                                  Line<game::AbilityRecord>({{0, 12}, {2, 4}, {4, 1}}) + "\n");
        // The second column is the link key. Row 4 has key 6, so it would show up as extra results
        // if the key were ignored.
        WriteTable("table80", "header\n1,5,1,0,0\n2,5,2,0,0\n3,5,1,0,0\n4,6,1,0,0\n");
        WriteTable("table34", "header\n1,1,0,0,0,0,0,0\n2,2,0,0,0,0,0,0\n");
        ASSERT_TRUE(LoadAll());
        for (int id : {10, 11, 12})
            entries.push_back(
                std::make_shared<game::IdPairRecord>(data->Get<game::AbilityRecord>(id), nullptr, 0));
        // An entry without an ability, at index 3: no link row may pick it, and the query must
        // cope with the null.
        entries.push_back(std::make_shared<game::IdPairRecord>(nullptr, nullptr, 0));
    }
    // Reads the ability of each result without a null check, so it suits only results where each
    // entry has one. Tests expecting the entry without an ability compare sizes or entries
    // instead.
    std::vector<int> Ids(const DataQuery::EntryList& found) const {
        std::vector<int> ids;
        for (const auto& entry : found)
            ids.push_back(entry->GetFirst()->GetId());
        return ids;
    }
    const game::MasterRecord* Source() const { return data->Get<game::CommandRecord>(1); }
    DataQuery::EntryList entries;
};

TEST_F(DataQueryTest, TheLinkRowsOfTheRecordsKeyPickTheCandidatesByKindAndLevelOncePerRow) {
    // Row 1 takes 10 (level 2), row 2 takes 11, whose level 3 equals the threshold and still
    // passes, and row 3 takes 10 once more. Repeats are kept on purpose, in row order.
    EXPECT_EQ(Ids(DataQuery::Query(Source(), entries, true)), (std::vector<int>{10, 11, 10}))
        << "kind 1, kind 2, kind 1 again; 12 is above the threshold; no ability never matches";
    EXPECT_EQ(Ids(DataQuery::Query(Source(), entries, false)), (std::vector<int>{10, 11, 10, 11, 10, 11}))
        << "without the kind test every row takes each candidate within the threshold";
}

TEST_F(DataQueryTest, WithTheGroupRuleTheGroupRecordsKindDecidesAndAMissingGroupAddsNothing) {
    game::ServiceHub::Instance().SetProvider(game::HubSlot::VariantRules, std::make_shared<GroupRules>());
    // Group 2 is left out this time, so the second link row points to a group that cannot be
    // found.
    WriteTable("table34", "header\n1,1,0,0,0,0,0,0\n");
    ASSERT_TRUE(LoadAll());
    // The entries from the set-up refer to abilities of the earlier load. They are built again so
    // that they refer to the records now in the tables.
    entries.clear();
    for (int id : {10, 11, 12})
        entries.push_back(
            std::make_shared<game::IdPairRecord>(data->Get<game::AbilityRecord>(id), nullptr, 0));
    // Rows 1 and 3 each give 10 and 12. Ability 12 has level 4, above the threshold of 3, and is
    // taken all the same.
    EXPECT_EQ(Ids(DataQuery::Query(Source(), entries, true)), (std::vector<int>{10, 12, 10, 12}))
        << "group 1 (kind 1) twice, group 2 missing; the threshold is not asked";
}

TEST_F(DataQueryTest, ANullRecordGivesNothingWithoutAskingTheFilterWhichOtherwiseHasTheLastWord) {
    // The test keeps its own pointer to the filter, so it can read the call count after handing
    // the filter to the hub.
    auto filter = std::make_shared<LastOnly>();
    game::ServiceHub::Instance().SetProvider(game::HubSlot::QueryHook, filter);
    EXPECT_TRUE(DataQuery::Query(nullptr, entries, true).empty());
    EXPECT_EQ(filter->calls, 0);
    // The unfiltered result is 10, 11, 10, of which the filter keeps the last. The count of 1
    // shows that it sees the finished list once and not each link row.
    EXPECT_EQ(Ids(DataQuery::Query(Source(), entries, true)), std::vector<int>{10});
    EXPECT_EQ(filter->calls, 1);
}

}  // namespace

namespace {

// A stored character holding the fixture's entries 10, 11, 12 and the entry without an ability, entry 10
// twice; its slot tables hold a copy of entry 11 and leave slots empty.
class UnlinkedEntriesTest : public DataQueryTest {
protected:
    void SetUp() override {
        DataQueryTest::SetUp();
        member = std::make_shared<game::OwnedCharacter>();
        member->SetId(7);
        member->SetActive(true);
        // The learn order is 10, 11, 10, 12. The repeated entry is there to show that a result is
        // listed only once.
        member->Pairs() = {entries[0], entries[1], entries[0], entries[2]};
        auto table = std::make_shared<game::PairSlotTable>();
        // A copy and not the same object, so an entry can be recognised as held only by what it
        // contains.
        table->Set(1, std::make_shared<game::IdPairRecord>(*entries[1]));
        table->Set(2, nullptr);
        // The null table in front must be stepped over for the held copy in the second one to be
        // found.
        member->SlotTables() = {nullptr, table};
        // The store shares ownership with the fixture, so later changes through member reach the
        // stored character.
        game::UserDataManager::Instance().Characters().push_back(member);
    }
    std::shared_ptr<game::OwnedCharacter> member;
};

TEST_F(UnlinkedEntriesTest, EntriesNoSlotHoldsComeOnceInLearnOrder) {
    // Entry 11 is held by a slot and drops out, the second 10 is a repeat, and 10 and 12 remain in
    // learn order.
    EXPECT_EQ(Ids(DataQuery::GetUnlinkedEntries(7)), (std::vector<int>{10, 12}));
    EXPECT_EQ(DataQuery::GetUnlinkedEntries(7).front(), entries[0]) << "the character's own entry";
}

TEST_F(UnlinkedEntriesTest, AnEmptySlotHoldsTheEntriesWithoutAnAbility) {
    member->Pairs().push_back(entries[3]);
    // The size is still 2: an empty slot has no ability either, so it matches the entry just
    // added.
    EXPECT_EQ(DataQuery::GetUnlinkedEntries(7).size(), 2u);
    member->SlotTables()[1]->Set(2, std::make_shared<game::IdPairRecord>(*entries[2]));
    // With 11, 12 and 10 in slots 1 to 3, each ability is held and no slot is empty. The entry
    // without an ability then has nothing left to match and is the only result.
    member->SlotTables()[1]->Set(3, std::make_shared<game::IdPairRecord>(*entries[0]));
    EXPECT_EQ(DataQuery::GetUnlinkedEntries(7), DataQuery::EntryList{entries[3]}) << "no empty slot is left";
}

TEST_F(UnlinkedEntriesTest, AnIdNoAvailableCharacterHasGivesNothing) {
    EXPECT_TRUE(DataQuery::GetUnlinkedEntries(8).empty());
    // The id still exists in the store, but a character that is not available is treated as if it
    // were not there.
    member->SetActive(false);
    EXPECT_TRUE(DataQuery::GetUnlinkedEntries(7).empty());
}

}  // namespace

namespace {

// Enemy list rows: group 2 lists entry 1 (the sample's enemy 1) then entry 3 (an enemy the table lacks),
// group 1 lists entry 2 (enemy 2, condition 5); entry 4 of group 3 names no enemy either.
class EnemyListTest : public CopiedDataTest {
protected:
    void SetUp() override {
        // The second and third columns are the group number and the entry id. Group 2 comes first
        // in the table, so the order of the result has to come from the group numbers.
        WriteTable("enemy_list_group", "header\n1,2,1,0\n2,2,3,0\n3,1,2,0\n4,3,4,0\n");
        WriteTable("enemy_list_entry",
                   "header\n1,1,0,0,0,0,0\n2,2,0,5,0,0,0\n3,999,0,0,0,0,0\n4,998,0,0,0,0,0\n");
        ASSERT_TRUE(LoadAll());
    }
};

TEST_F(EnemyListTest, EachGroupGivesAnEntryOfTheEnemiesItHas) {
    // One flag per condition number, so entry 2 with condition 5 looks at flags[5]. All of them
    // start as not met.
    std::vector<bool> flags(10, false);
    // The map says that enemy 1 has been counted 4 times. Enemy 2 is missing from it and therefore
    // not known.
    const auto list = DataQuery::BuildEnemyList({{1, 4}}, flags);
    // Three groups give only two list items: group 3 holds just an enemy that does not exist, and
    // a group without enemies is left out.
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].GetNumber(), 1);
    EXPECT_EQ(list[0].GetEnemies().front()->GetId(), 2);
    EXPECT_FALSE(list[0].IsKnown());
    EXPECT_FALSE(list[0].IsConditionMet());
    EXPECT_EQ(list[1].GetNumber(), 2);
    EXPECT_EQ(list[1].GetEnemies().size(), 1u) << "the missing enemy is skipped";
    EXPECT_EQ(list[1].GetEntryRecords().size(), 1u);
    EXPECT_TRUE(list[1].IsKnown());
    EXPECT_EQ(list[1].GetCount(), 4);
    // Entry 1 has condition 0, which counts as met although all flags are still false.
    EXPECT_TRUE(list[1].IsConditionMet());
    flags[5] = true;
    // Index 0 is group 1, whose condition 5 is now met. The empty map shows that the condition
    // does not depend on the enemy being known.
    EXPECT_TRUE(DataQuery::BuildEnemyList({}, flags)[0].IsConditionMet());
}

}  // namespace
