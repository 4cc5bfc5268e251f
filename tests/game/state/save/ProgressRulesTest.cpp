/*
 * Checks how a battle's defeated foes become counters, how script flags are laid out in a
 * snapshot, and some neighbouring rules for flag links, stored records and ordering.
 * CountDefeatedByEnemy turns units into a tally per listed enemy, and MergeDefeatCountsByGroup
 * takes a tally of that kind and adds it up under each group's first enemy. The fixture writes its
 * own tables, so expected results follow from the row order in SetUp. The last three tests need no
 * master data and stand outside the fixture.
 */
#include "game/state/save/ProgressRules.h"

#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

#include "game/data/master/ConditionRecord.h"
#include "game/data/master/EnemyRecord.h"
#include "game/data/master/MasterDataTestSupport.h"
#include "game/state/owned/BattleUnit.h"
#include "game/state/owned/BattleUnitStatus.h"
#include "game/state/owned/GameRules.h"
#include "game/state/save/SystemRecord.h"
#include "game/state/script/ScriptVariables.h"

namespace {

using game::ProgressRules;
using Tally = ProgressRules::Tally;
using Pairs = std::vector<std::pair<std::int32_t, std::int32_t>>;

// Keeps the tally's own iteration order, so comparing the pairs checks the order of the enemies as
// well as their counts.
Pairs PairsOf(const Tally& tally) {
    return Pairs(tally.begin(), tally.end());
}

// A foe as the tallies see it: its enemy record and its condition list.
class ProgressFoe final : public game::BattleUnit {
public:
    // The foe owns its status and hands the base only a raw pointer. That happens in the body
    // because status_ exists only after the member initialisers have run. A null record is allowed
    // and stands for a foe without one.
    explicit ProgressFoe(const game::MasterRecord* record)
        : BattleUnit(kEnemySide, nullptr),
          record_(record),
          status_(std::make_unique<game::BattleUnitStatus>()) {
        SetParametersPointer(status_.get());
    }
    const game::MasterRecord* GetUnitRecord() const override { return record_; }
    game::BattleUnitStatus& Status() { return *status_; }

private:
    const game::MasterRecord* record_;
    std::unique_ptr<game::BattleUnitStatus> status_;
};

// The sample with an enemy list of its own: entries 10-13 list enemies 1-4; group 7 holds entries 11 and 10
// (so enemy 2 represents enemies 1 and 2), group 8 entry 12. Enemy 4's entry has no group.
class ProgressRulesTest : public CopiedDataTest {
protected:
    // Tables must be written before LoadAll reads them. In group 7 the row for entry 11 comes
    // before the one for entry 10, so row order, not the lower id, makes enemy 2 the first member.
    void SetUp() override {
        WriteTable("enemy_list_entry",
                   "id,enemyId,int02,condition,graphicOverride,int05,int06\n"
                   "10,1,0,0,0,0,0\n11,2,0,0,0,0,0\n12,3,0,0,0,0,0\n13,4,0,0,0,0,0\n");
        WriteTable("enemy_list_group", "id,int01,entryId,int03\n1,7,11,0\n2,7,10,0\n3,8,12,0\n");
        WriteTable("table73", "id,int01,int02\n1,4,9\n2,4,11\n");
        ASSERT_TRUE(LoadAll());
    }
    // Defeat is expressed only by a condition on the foe's list. The returned reference stays
    // valid when more foes are added, because each sits behind its own unique_ptr.
    ProgressFoe& AddFoe(int enemyId, bool defeated) {
        foes.push_back(std::make_unique<ProgressFoe>(data->Get<game::EnemyRecord>(enemyId)));
        if (defeated)
            foes.back()->Status().Conditions().push_back(data->Get<game::ConditionRecord>(1));  // id 5
        return *foes.back();
    }
    // The pointers are borrowed from foes and must not be used after it is cleared or destroyed.
    std::vector<game::BattleUnit*> Units() const {
        std::vector<game::BattleUnit*> units;
        for (const auto& foe : foes)
            units.push_back(foe.get());
        return units;
    }

    std::vector<std::unique_ptr<ProgressFoe>> foes;
};

TEST_F(ProgressRulesTest, DefeatsAreCountedPerListedEnemyInOrderOfFirstAppearance) {
    AddFoe(3, true);
    AddFoe(1, false);
    AddFoe(3, true);
    AddFoe(1, true);
    AddFoe(3, false);
    foes.push_back(std::make_unique<ProgressFoe>(nullptr));  // no record: id 0, skipped
    // Enemy 3 falls in two of its three appearances and enemy 1 in one of two. Enemy 3 was met
    // first, so it leads the tally despite its higher id.
    const Tally tally = ProgressRules::CountDefeatedByEnemy(Units());
    EXPECT_EQ(PairsOf(tally), (Pairs{{3, 2}, {1, 1}}));
}

TEST_F(ProgressRulesTest, AnEnemyTheListDoesNotNameIsNotCountedButOneWithNoDefeatsCountsZero) {
    // Enemy 5 has to exist in the master data. Otherwise the foe would have a null record and be
    // skipped for that reason, not for missing from the list.
    ASSERT_NE(data->Get<game::EnemyRecord>(5), nullptr);
    AddFoe(5, true);
    AddFoe(2, false);
    const Tally tally = ProgressRules::CountDefeatedByEnemy(Units());
    ASSERT_EQ(tally.size(), 1u);
    EXPECT_EQ(tally.at(2), 0);
}

TEST_F(ProgressRulesTest, CountsOfOneGroupMergeUnderItsFirstMemberAndAnUngroupedEnemyKeepsItsOwnId) {
    Tally counts;
    counts[1] = 2;
    counts[2] = 3;
    counts[3] = 1;
    counts[4] = 6;   // entry without a group row
    counts[99] = 4;  // no entry at all
    // Enemies 1 and 2 share group 7, so 2 + 3 = 5 goes under enemy 2, although enemy 1 was entered
    // first. Enemies 4 and 99 pass through unchanged, so no defeats are lost.
    const Tally merged = ProgressRules::MergeDefeatCountsByGroup(counts);
    EXPECT_EQ(PairsOf(merged), (Pairs{{2, 5}, {3, 1}, {4, 6}, {99, 4}}));
}

TEST_F(ProgressRulesTest, TheSnapshotReadsBankAQuarterByQuarter) {
    game::ScriptVariables::Instance().Set(game::ScriptVariableKind::VFlagA1, 44, 1);
    game::ScriptVariables::Instance().Set(game::ScriptVariableKind::VFlagA3, 255, 1);
    const auto snapshot = ProgressRules::BuildFlagSnapshot();
    std::vector<std::size_t> set;
    for (std::size_t i = 0; i < snapshot.size(); ++i)
        if (snapshot[i])
            set.push_back(i);
    // Each quarter takes 256 places: flag 44 of A1 lands at 256 + 44 = 300, and flag 255 of A3 at
    // 768 + 255 = 1023, the last place.
    EXPECT_EQ(set, (std::vector<std::size_t>{300, 1023}));
}

TEST_F(ProgressRulesTest, AFlagLinkPairsAKeyWithAnIdOnlyAsTheTableHolds) {
    EXPECT_TRUE(game::GameRules::HasFlagLink(4, 11));
    // The rows are (4, 9) and (4, 11). Swapped arguments do not match, and 10 is no link although
    // it lies between the two linked ids.
    EXPECT_FALSE(game::GameRules::HasFlagLink(9, 4));
    EXPECT_FALSE(game::GameRules::HasFlagLink(4, 10));
}

TEST(ProgressRulesListFlag, AFlagOutsideTheListOrWithoutARecordAnswersFalse) {
    game::SystemRecord record;
    record.flags = {false, true};
    EXPECT_TRUE(ProgressRules::IsListFlagSet(&record, 1));
    // 0 is in range but clear, 2 is the first index past the end, and -1 must be refused before it
    // is used as an index.
    for (std::int32_t index : {0, 2, -1, 5000})
        EXPECT_FALSE(ProgressRules::IsListFlagSet(&record, index)) << index;
    EXPECT_FALSE(ProgressRules::IsListFlagSet(nullptr, 0));
}

TEST(SystemRecordPacking, ARecordWrittenBeforeTheFlagsExistedReadsAs1024ClearedFlags) {
    // The text has no flags field, yet the list comes back at its full length, so code may index
    // it up to 1023 without a special case for such records.
    const auto record = game::SystemRecord::FromJson(R"({"countersText":"","runningTotal":2})");
    ASSERT_TRUE(record.has_value());
    EXPECT_EQ(record->flags, std::vector<bool>(1024, false));
    EXPECT_TRUE(record->counters.empty());

    game::SystemRecord packed;
    packed.counters = {{3, 7}};
    packed.flags = std::vector<bool>(1024, false);
    packed.flags[44] = true;
    const auto back = game::SystemRecord::FromJson(packed.ToJson());
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(back->counters, packed.counters);
    EXPECT_EQ(back->flags, packed.flags);
}

TEST(GameRulesOrderByIds, NamedObjectsComeFirstThenTheRestOncePerMasterId) {
    const std::vector<std::int32_t> objects{1, 3, 5, 3};
    const auto id = [](std::int32_t object) { return object; };
    // The second 3 is dropped from the rest, because its id has already been placed.
    EXPECT_EQ(game::GameRules::OrderByIds(objects, {5, 3}, id), (std::vector<std::int32_t>{5, 3, 1}));
    // An id named twice is given twice, and 8 is skipped because no object has it. The rest, 1 and
    // 5, keep their original order.
    EXPECT_EQ(game::GameRules::OrderByIds(objects, {3, 3, 8}, id), (std::vector<std::int32_t>{3, 3, 1, 5}));
    EXPECT_EQ(game::GameRules::OrderByIds(objects, {}, id), (std::vector<std::int32_t>{1, 3, 5}));
}

}  // namespace
