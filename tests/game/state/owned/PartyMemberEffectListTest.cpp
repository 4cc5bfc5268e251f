/*
 * Builds small condition records and checks the effect list a party member's status derives from
 * them. Granted records come first and caught conditions second; superseding, repeats and, in one
 * variant during battle, pruning then decide what stays. The supersede tables are global state in
 * GameRules, so a test fills them before it asks for the list. The list is cached against its two
 * sources, which is why the tests change a source whenever they need a fresh result.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "game/battle/core/BattleManager.h"
#include "game/data/master/ConditionRecord.h"
#include "game/data/master/RecordTestSupport.h"
#include "game/data/master/TableRecords.h"
#include "game/state/owned/GameRules.h"
#include "game/state/owned/PartyMemberStatus.h"
#include "game/state/party/PartyTestSupport.h"

namespace {

using game::ConditionRecord;
using game::GameRules;
using game::PartyMemberStatus;
using List = PartyMemberStatus::ConditionList;

// Condition records by row id; column 21 is the supersede group, column 4 the stacking flag.
class PartyMemberEffectListTest : public PartyDataTest {
protected:
    PartyMemberEffectListTest() : status(nullptr, PartyMemberStatus::BaseValues{}) {}

    // A condition id of 0 means "same as the row id". The fixture owns the record and hands out a
    // raw pointer, which stays valid while the vector grows because the vector moves the owning
    // pointers and not the records.
    const ConditionRecord* Record(std::int32_t id, std::int32_t conditionId = 0, std::int32_t group = 0,
                                  bool stacks = false) {
        records.push_back(master_test::MakeRecord<ConditionRecord>(
            {{0, id}, {1, conditionId == 0 ? id : conditionId}, {4, stacks ? 1 : 0}, {21, group}}));
        return records.back().get();
    }
    // The row id is the record being judged and the kind says how; the group it applies to is not
    // in the record but is the key under which a test files it in the exception table.
    const game::ConditionRules::ConditionLinkRecord* Exception(std::int32_t rowId, std::int32_t kind) {
        exceptions.push_back(master_test::MakeRecord<game::ConditionRules::ConditionLinkRecord>(
            {{0, 1}, {3, kind}, {4, rowId}}));
        return exceptions.back().get();
    }

    // Declared before the status, so the status, which holds raw pointers to these records, is
    // destroyed first.
    std::vector<std::unique_ptr<ConditionRecord>> records;
    std::vector<std::unique_ptr<game::ConditionRules::ConditionLinkRecord>> exceptions;
    PartyMemberStatus status;
};

TEST_F(PartyMemberEffectListTest, TheListJoinsGrantedRecordsAndConditionsAndIsRecomputedOnlyWhenTheyChange) {
    const ConditionRecord* granted = Record(1);
    const ConditionRecord* caught = Record(2);
    EXPECT_TRUE(status.GetEffectList().empty());

    status.GetRefreshBonusSet().SetGrantedRecords({granted});
    status.Conditions() = {caught};
    const List& first = status.GetEffectList();
    EXPECT_EQ(first, (List{granted, caught}));
    // The supersede table changes, but the sources did not: the cached list stands, as the same object.
    GameRules::GetSupersededTable()[0] = {caught};
    const List& second = status.GetEffectList();
    EXPECT_EQ(&second, &first);
    EXPECT_EQ(second, (List{granted, caught}));

    // A changed condition list forces the recompute, which now sees the entry for group 0: record
    // 2 drops out and record 3 comes in. The address stays the same because the result is written
    // into the same list object, so a reference kept from an earlier call shows the new contents.
    status.Conditions().push_back(Record(3));
    EXPECT_EQ(status.GetEffectList(), (List{granted, records.back().get()}));
    EXPECT_EQ(&status.GetEffectList(), &first);
}

TEST_F(PartyMemberEffectListTest, ASupersededRecordGoesUnlessItsFirstExceptionKeepsIt) {
    const ConditionRecord* strong = Record(1, 0, 7);
    const ConditionRecord* weak = Record(2);
    const ConditionRecord* kept = Record(3);
    GameRules::GetSupersededTable()[7] = {weak, kept};
    // The order of the exceptions matters. The first one for row 3 exempts it, so it stays; the
    // first one for row 2 has kind 4, so that record goes although a later entry would exempt it.
    GameRules::GetSupersedeExceptionTable()[7] = {Exception(3, GameRules::kSupersedeExempt), Exception(2, 4),
                                                  Exception(2, GameRules::kSupersedeExempt)};
    // The superseding record stands between its two targets, so removal has to reach entries both
    // before and after it.
    status.Conditions() = {weak, strong, kept};
    EXPECT_EQ(status.GetEffectList(), (List{strong, kept}));
}

TEST_F(PartyMemberEffectListTest, ARecordBothGrantedAndCaughtIsInTheListOnceUnlessItStacks) {
    const ConditionRecord* single = Record(1);
    const ConditionRecord* stacking = Record(2, 0, 0, true);
    status.GetRefreshBonusSet().SetGrantedRecords({single, stacking});
    status.Conditions() = {single, stacking};
    // Both records come in from both sources; the stacking flag is what lets the second copy of
    // record 2 through, at its place among the conditions.
    EXPECT_EQ(status.GetEffectList(), (List{single, stacking, stacking}));
}

TEST_F(PartyMemberEffectListTest, InVariant6DuringABattleMarkedAndSupersededGrantedRecordsAreDropped) {
    const ConditionRecord* marked = Record(1);
    const ConditionRecord* plain = Record(2);
    const ConditionRecord* clearer = Record(5, 0, 9);  // row id 5 clears granted records in battle
    const ConditionRecord* cleared = Record(6, 60);
    // Condition 60 is one a clearing record takes from the granted list (set A of the rule data, set 9).
    WriteTable("table79", "id,int01,int02,int03,int04\n1,9,60,0,0\n");
    Load();
    GameRules::GetBattleSupersedeTable()[9] = {cleared};
    // Table B pairs row 1 with 1 and row 2 with 3; of these two records, the first is the one
    // dropped below.
    status.GetRefreshBonusSet().SetTableBPart({{1, 1}, {2, 3}});

    // Pruning shortens the granted list itself, so the same four entries, one of them a repeat,
    // have to be put back before a new check.
    const auto grantAll = [&] {
        status.GetRefreshBonusSet().SetGrantedRecords({marked, plain, marked, cleared});
    };
    grantAll();
    status.Conditions() = {clearer};
    // Outside variant 6 nothing is pruned; the repeated non-stacking record is in the list once.
    EXPECT_EQ(status.GetEffectList(), (List{marked, plain, cleared, clearer}));
    // Repeats are left out of the effect list only; the granted list still has all four entries.
    EXPECT_EQ(status.GetGrantedRecords().size(), 4u);

    RunAsVariant(6);
    game::BattleManager::Instance().SetActive(true);
    // The conditions differ from those used above, so the list cached outside variant 6 cannot
    // answer. The plain record is now both granted and caught, and appears once, at its granted
    // place.
    status.Conditions() = {clearer, plain};
    EXPECT_EQ(status.GetEffectList(), (List{plain, clearer}));
    // The pruning took them from the granted list itself; they stay gone after the battle.
    EXPECT_EQ(status.GetRefreshBonusSet().GrantedRecords(), (List{plain}));
    game::BattleManager::Instance().SetActive(false);
    EXPECT_EQ(status.GetEffectList(), (List{plain, clearer}));
    // With the battle over, the same four records pass unpruned even though variant 6 is still
    // running.
    grantAll();
    EXPECT_EQ(status.GetEffectList(), (List{marked, plain, cleared, clearer}));
}

}  // namespace
