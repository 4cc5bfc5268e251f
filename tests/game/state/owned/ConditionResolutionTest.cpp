/*
 * Checks how adding a condition settles a unit's list through the link records of its group:
 * blocking, cancelling, removing or keeping others. The fixture writes its own small tables, loads
 * them and fills the static lookup lists of ConditionRules, which the tests then read. A case puts
 * records into a holder, resolves the added one and compares the ids that remain, order included.
 * Later tests do the same for the granted list, which sits in a party member's refresh bonus set,
 * apart from the held conditions.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/data/master/ConditionRecord.h"
#include "game/data/master/MasterData.h"
#include "game/state/owned/BattleUnitStatus.h"
#include "game/state/owned/ConditionRules.h"
#include "game/state/owned/PartyMemberStatus.h"
#include "game/state/party/PartyTestSupport.h"

namespace {

using game::ConditionRecord;
using game::ConditionRules;
using party_test::Line;
using Ids = std::vector<std::int32_t>;

// Condition records: id, condition id, link group (int 21), stacking flag (int 4).
struct ResolutionRow {
    std::int32_t id;
    std::int32_t conditionId;
    // Rows with 0 have no links, as no link record below uses group 0.
    std::int32_t group;
    std::int32_t stacks;
};
// Record id and condition id are equal except in rows 16 and 20, which carry 160 and 200. Those
// two show which kind of id a function takes or returns.
constexpr ResolutionRow kResolutionRows[] = {
    {11, 11, 1, 0},   // its group blocks 12
    {12, 12, 0, 0},   // a plain condition
    {13, 13, 3, 0},   // its group cancels against 14
    {14, 14, 0, 0},   // "B"
    {15, 15, 0, 1},   // stacks
    {16, 160, 6, 0},  // its group removes every other condition; clears granted ones (condition 160, set B)
    {17, 17, 7, 0},   // its group keeps only 14 beside itself
    {18, 18, 8, 1},   // stacks, and its group removes 18 itself
    {19, 19, 9, 0},   // its group removes 20
    {20, 200, 0, 0},  // clearable from the granted list (condition 200, set A)
};

class ConditionResolutionTest : public PartyDataTest {
protected:
    ConditionResolutionTest() {
        std::string conditions = "header\n";
        for (const ResolutionRow& row : kResolutionRows)
            conditions +=
                Line<ConditionRecord>({{0, row.id}, {1, row.conditionId}, {4, row.stacks}, {21, row.group}}) +
                "\n";
        WriteTable("condition", conditions);
        // Link records: id, group (int 1), kind (int 3), target (int 4); the last names no record.
        WriteTable("table58",
                   "id,int01,int02,int03,int04\n"
                   "1,1,0,6,12\n"
                   "2,3,0,4,14\n"
                   "3,6,0,1,0\n"
                   "4,7,0,5,14\n"
                   "5,8,0,3,18\n"
                   "6,9,0,3,20\n"
                   "7,9,0,3,99\n");
        // The first number after the id is the set and the next a condition id: set 9 lists 200,
        // which is row 20, and set 10 lists 160, which is row 16.
        WriteTable("table79", "id,int01,int02,int03,int04\n1,9,200,0,0\n2,10,160,0,0\n");
        Load();
        // The links have to be grouped first, because the three fills after it build their
        // removal, cancel and block targets by group.
        ConditionRules::FillConditionLists();
        ConditionRules::FillRemovalTargets();
        ConditionRules::FillCancelTargets();
        ConditionRules::FillBlockTargets();
    }

    static const ConditionRecord* Condition(std::int32_t id) {
        return game::MasterData::Instance()->Get<ConditionRecord>(id);
    }
    // Keeps order and repeats, since the cases count copies and compare positions.
    static ConditionRules::ConditionList Records(const Ids& ids) {
        ConditionRules::ConditionList list;
        for (std::int32_t id : ids)
            list.push_back(Condition(id));
        return list;
    }
    // Reads through each pointer, so the list must not hold an empty entry.
    static Ids IdsOf(const ConditionRules::ConditionList& list) {
        Ids ids;
        for (const ConditionRecord* record : list)
            ids.push_back(record->GetId());
        return ids;
    }
};

TEST_F(ConditionResolutionTest, AnAddedConditionSettlesTheListByItsLinks) {
    struct Case {
        const char* what;
        Ids held;
        std::int32_t added;
        Ids expected;
    };
    // Held {14, 15, 14} with 13 added shows a cancel: group 3 points at 14, so the new 13 goes
    // together with both copies of 14 and only 15 is left. In the last row group 9 points at 20
    // and at 99, which names no record, so both copies of 20 go and {12, 19} remains.
    const Case cases[] = {
        {"a held blocker removes every copy of the new condition", {11, 12, 14}, 12, {11, 14}},
        {"a cancel removes one new copy and every copy of B", {14, 15, 14}, 13, {15}},
        {"a stacking condition keeps its copies", {15, 15}, 15, {15, 15, 15}},
        {"a condition that does not stack keeps its held entry in place", {12, 14, 12}, 12, {12, 14}},
        {"kind 1 keeps only the new one", {12, 14, 15}, 16, {16}},
        {"kind 5 keeps the new one and its target", {12, 14, 15}, 17, {14, 17}},
        {"a kind-3 link to itself spares a single copy", {12}, 18, {12, 18}},
        {"a kind-3 link to itself removes two copies", {18}, 18, {}},
        {"kind 3 removes its target, a missing target is passed over", {20, 12, 20}, 19, {12, 19}},
    };
    for (const Case& c : cases) {
        game::BattleUnitStatus holder;
        holder.Conditions() = Records(c.held);
        // ResolveAddedCondition settles a list that already contains the new copy. Held {12, 14,
        // 12} thus becomes {12, 14, 12, 12} before the call, and the first 12 is the one that
        // keeps its place.
        holder.Conditions().push_back(Condition(c.added));
        ConditionRules::ResolveAddedCondition(holder, c.added);
        EXPECT_EQ(IdsOf(holder.Conditions()), c.expected) << c.what;
    }
}

TEST_F(ConditionResolutionTest, RemovedConditionsAreNamedByLinkOrderAndById) {
    // Group 7 keeps 14 beside 17 itself, so the answer is the other eight records in table order,
    // whether or not a unit holds them.
    EXPECT_EQ(IdsOf(ConditionRules::GetRemovedConditions(*Condition(17), {})),
              (Ids{11, 12, 13, 15, 16, 18, 19, 20}));
    // The answer is in condition ids: group 9 removes record 20, whose condition id is 200. Its
    // link to 99 adds nothing.
    EXPECT_EQ(ConditionRules::GetRemovedConditionIds(19, {}), (Ids{200}));
    // Group 8 names 18 itself, but a single copy in the list is spared, so nothing is reported.
    EXPECT_EQ(ConditionRules::GetRemovedConditionIds(18, Records({18})), Ids{});
    EXPECT_EQ(ConditionRules::GetRemovedConditionIds(999, {}), Ids{}) << "no record has the condition id";
    game::BattleUnitStatus holder;
    holder.Conditions() = Records({14, 13});
    EXPECT_TRUE(ConditionRules::IsCancelledByPresent(holder, 13));
    // Without 14 in the list the cancel link of group 3 finds no partner, so 13 stands.
    holder.Conditions() = Records({13});
    EXPECT_FALSE(ConditionRules::IsCancelledByPresent(holder, 13)) << "the new copy itself does not count";
}

TEST_F(ConditionResolutionTest, AnIdWithoutARecordChangesNothingAndIsLogged) {
    game::BattleUnitStatus holder;
    holder.Conditions() = Records({12, 12});
    // The two copies of 12 would be cut to one if 12 were being settled. Both stay, so an unknown
    // id leaves the list alone.
    ConditionRules::ResolveAddedCondition(holder, 999);
    EXPECT_EQ(IdsOf(holder.Conditions()), (Ids{12, 12}));
    EXPECT_EQ(console().Count(eng::LogType::Warning, "No condition record has id 999"), 1u);
}

TEST_F(ConditionResolutionTest, AGrantedConditionLeavesOnlyInVariant6) {
    game::PartyMemberStatus member(nullptr, game::PartyMemberStatus::BaseValues{});
    // Restores both lists before each run, so the second run does not start from what the first
    // one left.
    const auto grantAndAdd = [&] {
        member.GetRefreshBonusSet().SetGrantedRecords(Records({20, 12}));
        member.Conditions() = Records({16});
        ConditionRules::ResolveAddedCondition(member, 16);
    };
    grantAndAdd();
    EXPECT_EQ(IdsOf(member.GetRefreshBonusSet().GrantedRecords()), (Ids{20, 12})) << "outside variant 6";

    RunAsVariant(6);
    // Record 16 has condition 160, which is in set B, so adding it clears granted conditions of
    // set A. Granted 20 has condition 200 and goes; 12 stays although group 6 removes every other
    // held condition.
    grantAndAdd();
    EXPECT_EQ(IdsOf(member.GetRefreshBonusSet().GrantedRecords()), Ids{12}) << "12 is not in set A";
    EXPECT_EQ(IdsOf(member.Conditions()), Ids{16});

    // A granted blocker blocks as a held one does.
    member.GetRefreshBonusSet().SetGrantedRecords(Records({11}));
    // The blocker 11 is only in the granted list and 12 only among the held conditions, so the
    // rule has to search both lists.
    member.Conditions() = Records({12});
    EXPECT_TRUE(ConditionRules::RemoveIfBlocked(member, 12));
    EXPECT_TRUE(member.Conditions().empty());
}

TEST_F(ConditionResolutionTest, TheGrantedListOperationsTouchOnlyAPartyMembersList) {
    game::PartyMemberStatus member(nullptr, game::PartyMemberStatus::BaseValues{});
    ConditionRules::AddGrantedCondition(&member, Condition(12));
    ConditionRules::AddGrantedCondition(&member, Condition(14));
    ConditionRules::AddGrantedCondition(&member, Condition(12));
    // A null record is ignored and adds no entry, while the second 12 above is kept as a repeat.
    ConditionRules::AddGrantedCondition(&member, nullptr);
    EXPECT_EQ(IdsOf(member.GetRefreshBonusSet().GrantedRecords()), (Ids{12, 14, 12}));
    // Takes out one copy, the first: {12, 14, 12} becomes {14, 12}.
    ConditionRules::RemoveGrantedCondition(&member, Condition(12));
    EXPECT_EQ(IdsOf(member.GetRefreshBonusSet().GrantedRecords()), (Ids{14, 12}));
    // Makes the list {14, 12, 12}, so that the next call has two copies to remove.
    ConditionRules::AddGrantedCondition(&member, Condition(12));
    ConditionRules::RemoveGrantedConditionAll(&member, Condition(12));
    EXPECT_EQ(IdsOf(member.GetRefreshBonusSet().GrantedRecords()), Ids{14});

    game::BattleUnitStatus foe;
    // A plain BattleUnitStatus has no granted list. The call must do nothing and not fall back to
    // the held conditions.
    ConditionRules::AddGrantedCondition(&foe, Condition(12));
    ConditionRules::RemoveGrantedConditionAll(nullptr, Condition(12));
    EXPECT_TRUE(foe.Conditions().empty());
}

}  // namespace
