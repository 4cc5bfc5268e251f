/*
 * Checks how RecordGroups gathers table rows into lists and dictionaries by key. Some answers come
 * from dictionaries that stay empty until the fill steps have run after loading; others scan their
 * table on each call and need no fill. The fixture writes small tables and loads them, and tests
 * of the first sort call Fill before asking. Repeated rows are the main edge case, since id lists,
 * record lists and dictionaries treat them differently.
 */
#include "game/data/rules/RecordGroups.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "game/data/master/ConditionRecord.h"
#include "game/data/master/MasterDataTestSupport.h"

namespace {

using game::RecordGroups;
using GroupIds = RecordGroups::IdList;
using Table = RecordGroups::IdTable;

// Set 1 lists only members of kinds that are not listed by id; set 2 repeats member 20 with another kind.
constexpr const char* kSetMembers =
    "id,int01,int02,int03\n"
    "1,1,10,3\n"
    "2,1,11,7\n"
    "3,2,20,0\n"
    "4,2,21,5\n"
    "5,2,20,9\n";
// Owner 5 links condition 2 twice (values 4, then 9) and condition 1 once.
constexpr const char* kOwnerConditions =
    "id,int01,int02,int03\n"
    "1,5,2,4\n"
    "2,5,2,9\n"
    "3,5,1,1\n"
    "4,6,3,2\n";
// Key and member: key 3 has 7 and 8, key 0 has 5 and key 4 has 6. Four tables get the same text,
// so different answers for one key come from the rules and not from the data.
constexpr const char* kPairs =
    "id,int01,int02\n"
    "1,3,7\n"
    "2,0,5\n"
    "3,3,8\n"
    "4,4,6\n";

class RecordGroupsTest : public CopiedDataTest {
protected:
    RecordGroupsTest() {
        WriteTable("table39", kSetMembers);
        WriteTable("table46", kOwnerConditions);
        for (const char* table : {"table19", "table10", "table73", "table86"})
            WriteTable(table, kPairs);
        // Condition group 4: conditions 51 and 52; combination 2: commands 6 and 9.
        WriteTable("table45", "header\n1,4,51,0,2,0\n2,3,60,0,1,0\n3,4,52,0,5,0\n");
        WriteTable("table71", "header\n1,2,6,1,4\n2,1,8,1,0\n3,2,9,3,0\n");
        // EXPECT is used because a fatal ASSERT returns from its function, which a constructor
        // does not allow.
        EXPECT_TRUE(LoadAll());
        EXPECT_TRUE(data->IsLoaded()) << data->LoadError();
    }
    // The start-up fill, all five steps.
    static void Fill() {
        // The reset empties every dictionary, so it has to come before the fill steps; run later,
        // it would throw their work away.
        RecordGroups::ResetGroups();
        RecordGroups::FillMemberIds();
        RecordGroups::FillPairIdsB();
        RecordGroups::FillMemberKinds();
        RecordGroups::FillConditionValues();
        RecordGroups::FillPairIdsA();
    }
};

TEST_F(RecordGroupsTest, TheStartUpDictionariesAnswerOnlyOnceFilled) {
    EXPECT_TRUE(RecordGroups::GetMemberKinds(1).empty()) << "before the fill";
    Fill();
    // Set 1 does have members, 10 and 11, but their kinds 3 and 7 are not listed by id. They still
    // appear in the dictionary of kinds below.
    EXPECT_TRUE(RecordGroups::GetMemberIds(1).empty()) << "no member of a listed kind";
    EXPECT_EQ(RecordGroups::GetMemberKinds(1), (Table{{10, 3}, {11, 7}}));
    EXPECT_EQ(RecordGroups::GetMemberIds(2), (GroupIds{20, 21}));
    // Member 20 occurs with kind 0 and later with kind 9; the later row does not overwrite the
    // first.
    EXPECT_EQ(RecordGroups::GetMemberKinds(2), (Table{{20, 0}, {21, 5}})) << "a member's first kind stays";
    EXPECT_EQ(RecordGroups::GetPairIdsA(3), (GroupIds{7, 8}));
    EXPECT_EQ(RecordGroups::GetPairIdsB(4), GroupIds{6});
    EXPECT_TRUE(RecordGroups::GetMemberIds(99).empty());

    // An answer is a copy: changing it changes nothing here. A reset empties every dictionary.
    GroupIds answer = RecordGroups::GetMemberIds(2);
    answer.push_back(1);
    EXPECT_EQ(RecordGroups::GetMemberIds(2), (GroupIds{20, 21}));
    RecordGroups::ResetGroups();
    EXPECT_TRUE(RecordGroups::GetPairIdsA(3).empty());
}

TEST_F(RecordGroupsTest, AnOwnersLinkedConditionsKeepRepeatsAsIdsButNotAsRecords) {
    Fill();
    // The three link rows are given back as they stand, in link order and with condition 2
    // repeated.
    EXPECT_EQ(RecordGroups::GetLinkedIds(5), (GroupIds{2, 2, 1}));
    const RecordGroups::ConditionList records = RecordGroups::GetLinkedConditions(5);
    // Fatal, because the next lines index the list. Each condition appears once, ordered by the
    // condition table, so 1 comes before 2 although the links name 2 first.
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0]->GetId(), 1) << "in condition-table order";
    EXPECT_EQ(records[1]->GetId(), 2);
    EXPECT_EQ(RecordGroups::GetConditionValues(5), (Table{{2, 4}, {1, 1}})) << "the first value stays";
    // The second link row of condition 2, with value 9, is dropped by the fill and reported once;
    // the look-ups above add no further message.
    EXPECT_EQ(console().Count(eng::LogType::Log, "condition 2 is listed twice for owner 5"), 1u);
    // Counts link rows, not distinct conditions, so the repeat is included.
    EXPECT_EQ(RecordGroups::GetOwnerConditionRecords(5).size(), 3u);
    EXPECT_TRUE(RecordGroups::GetLinkedConditions(7).empty());
}

TEST_F(RecordGroupsTest, PairScansReadTheirTableEachTimeAndKeyZeroOfTableDIsEmpty) {
    // Fill has not been called in this test, so the answer must come straight from the loaded
    // table.
    EXPECT_EQ(RecordGroups::CollectPairIdsA(3), (GroupIds{7, 8})) << "no fill needed";
    EXPECT_EQ(RecordGroups::CollectPairIdsC(0), GroupIds{5});
    // The table does hold a row with key 0 and member 5, which the scan of table C returns; table
    // D treats key 0 as no key.
    EXPECT_TRUE(RecordGroups::CollectPairIdsD(0).empty()) << "even with a record under key 0";
    EXPECT_EQ(RecordGroups::CollectPairIdsD(4), GroupIds{6});
}

TEST_F(RecordGroupsTest, ConditionGroupsAndCombinationsListTheirRowsInTableOrder) {
    // Rows 1 and 3 of table45 belong to group 4; row 2 lies between them under group 3 and must be
    // skipped.
    const auto groupRows = RecordGroups::GetConditionGroupRows(4);
    ASSERT_EQ(groupRows.size(), 2u);
    EXPECT_EQ(groupRows[0]->GetId(), 1);
    EXPECT_EQ(groupRows[1]->GetId(), 3);
    EXPECT_EQ(RecordGroups::GetConditionGroupIds(4), (GroupIds{51, 52}));
    EXPECT_TRUE(RecordGroups::GetConditionGroupIds(9).empty());
    const auto comboRows = RecordGroups::GetComboCommandRows(2);
    ASSERT_EQ(comboRows.size(), 2u) << "a combination groups its rows by int 1";
    // Int 1 is the combination and int 2 the command: rows 1 and 3 of table71 give 6 and 9, while
    // command 8 belongs to combination 1.
    EXPECT_EQ(comboRows[0]->GetInt(2), 6);
    EXPECT_EQ(comboRows[1]->GetInt(2), 9);
}

}  // namespace
