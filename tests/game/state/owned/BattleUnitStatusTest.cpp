/*
 * Checks a battle status on records built in memory, with no master data loaded. Records enter
 * through InitFromMaster and are read back through the getters, and a small test covers the keyed
 * values. The last part puts conditions on a status and asks whether it is disabled, which depends
 * on its HP, the conditions held, the hold flag and whether it was built from a monster record.
 */
#include "game/state/owned/BattleUnitStatus.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <vector>

#include "game/data/master/ConditionRecord.h"
#include "game/data/master/EnemyRecord.h"
#include "game/data/master/RecordTestSupport.h"
#include "game/state/owned/ParameterKind.h"
#include "game/state/owned/UnitStatusSelectors.h"

namespace {

// The flag is rewritten by each InitFromMaster: -1 counts as set, and a later record with 0 clears
// it again.
TEST(BattleUnitStatus, TheMasterFlagIsSetByAnyNonZeroInt37) {
    game::BattleUnitStatus status;
    EXPECT_FALSE(status.HasMasterFlag37());
    status.InitFromMaster(*master_test::MakeRecord<game::EnemyRecord>({{37, -1}}));
    EXPECT_TRUE(status.HasMasterFlag37());
    status.InitFromMaster(*master_test::MakeRecord<game::EnemyRecord>({{37, 0}}));
    EXPECT_FALSE(status.HasMasterFlag37());
}

TEST(BattleUnitStatus, AFoeTakesItsParametersFromItsMonsterRecord) {
    game::BattleUnitStatus status;
    // Each column gets a different number, so a getter that reads the wrong column fails. Ints 23
    // and 25 are both filled, with 5 and 17, because the magic value comes from one or the other
    // depending on the build variant.
    status.InitFromMaster(*master_test::MakeRecord<game::EnemyRecord>({{9, 12},
                                                                       {10, 300},
                                                                       {11, 40},
                                                                       {14, 7},
                                                                       {15, 33},
                                                                       {16, 2},
                                                                       {18, 21},
                                                                       {23, 5},
                                                                       {24, 30},
                                                                       {25, 17},
                                                                       {26, 90},
                                                                       {27, 44},
                                                                       {29, 95},
                                                                       {31, 6},
                                                                       {32, 12},
                                                                       {34, 3}}));
    EXPECT_EQ(status.GetLevel(), 12);
    EXPECT_EQ(status.GetMaxHp(), 300);
    // The record gives only maxima; current HP and MP are filled up to them when the status is
    // built.
    EXPECT_EQ(status.GetCurrentHp(), 300) << "full";
    EXPECT_EQ(status.GetMaxMp(), 40);
    EXPECT_EQ(status.GetCurrentMp(), 40);
    EXPECT_EQ(status.GetStrikePower(), 7);
    EXPECT_EQ(status.GetStrength(), 21);
    EXPECT_EQ(status.GetAttack(), 30);
    EXPECT_EQ(status.GetDefense(), 90);
    EXPECT_EQ(status.GetMagicDefense(), 44);
    EXPECT_EQ(status.GetEffectiveValue(game::ParameterKind::Kind24), 44) << "the magic defence's column too";
    EXPECT_EQ(status.GetHitRate(true), 95);
    EXPECT_EQ(status.GetEvasion(true), 6);
    EXPECT_EQ(status.GetMagicEvasion(true), 12);
    EXPECT_EQ(status.GetCriticalRate(), 3);
    EXPECT_EQ(status.GetStatusId(), 33);
    EXPECT_EQ(status.GetStatusValueB(), 2);
    EXPECT_EQ(status.GetMagic(), 5) << "int 23 outside build variant 6";
    EXPECT_TRUE(status.Conditions().empty()) << "no master data: no starting condition";
    EXPECT_TRUE(status.GetElementAffinities().empty());
}

TEST(BattleUnitStatus, KeyedValuesStartEmptyAndTheSelectorsSplitAnEntry) {
    game::BattleUnitStatus status;
    EXPECT_TRUE(status.LacksKey(0));
    EXPECT_TRUE(status.LacksKey(5));
    // The write goes through the returned reference into the status itself. What counts for
    // LacksKey is that the key is present, so a negative value is enough.
    status.KeyedValues()[5] = -3;
    EXPECT_FALSE(status.LacksKey(5));

    // Key 5 is the only entry by now, so begin() is certain to point at it.
    const auto& entry = *status.KeyedValues().begin();
    EXPECT_EQ(game::UnitStatusSelectors::KeyOf(entry), 5);
    EXPECT_EQ(game::UnitStatusSelectors::ValueOf(entry), -3);
}

// --- the disabled test ------------------------------------------------------------------------------------

class BattleUnitDisabledTest : public ::testing::Test {
protected:
    // Row id and condition id are the same number here, so the tests can name a condition by
    // either.
    BattleUnitDisabledTest() {
        for (int id : {11, 602, 659, 679})
            records[id] = master_test::MakeRecord<game::ConditionRecord>({{0, id}, {1, id}});
    }
    // Replaces whatever was held, so cases do not build on each other. An id the constructor did
    // not create makes at() throw.
    void Hold(game::CharacterParameter& status, const std::vector<int>& ids) {
        status.Conditions().clear();
        for (int id : ids)
            status.Conditions().push_back(records.at(id).get());
    }
    // Owns the records; a status only points at them, so they have to live as long as the fixture
    // does.
    std::map<int, std::unique_ptr<game::ConditionRecord>> records;
};

TEST_F(BattleUnitDisabledTest, AFoeIsDisabledAtZeroHpByStoneAndByCondition679Without602) {
    game::BattleUnitStatus foe;
    foe.InitFromMaster(*master_test::MakeRecord<game::EnemyRecord>({{0, 1}, {10, 50}}));
    foe.SetCurrentHp(0);
    EXPECT_TRUE(foe.IsDisabled()) << "0 HP whatever it holds";
    // With HP above zero, only the conditions can disable the foe from here on.
    foe.SetCurrentHp(10);
    struct Case {
        std::vector<int> held;
        bool disabled;
    };
    // 679 disables by itself, but holding 602 as well cancels that. 659 does nothing without the
    // hold flag.
    for (const Case& c :
         std::vector<Case>{{{}, false}, {{11}, true}, {{679}, true}, {{679, 602}, false}, {{659}, false}}) {
        Hold(foe, c.held);
        EXPECT_EQ(foe.IsDisabled(), c.disabled) << c.held.size() << " conditions";
    }
    Hold(foe, {659});
    // Set only after the loop, because the flag stays on the status and would turn the plain 659
    // case into a disabled one.
    foe.SetHoldFlag(true);
    EXPECT_TRUE(foe.IsDisabled()) << "659 with the hold flag";

    // Stone and 679 disable only a status built from a monster record.
    game::BattleUnitStatus detached;
    // This status never sees InitFromMaster, so it gets its HP by hand; at 10 HP the zero-HP rule
    // cannot decide the result.
    detached.SetBaseValue(game::ParameterKind::MaxHp, 50);
    detached.SetCurrentHp(10);
    for (int id : {11, 679}) {
        Hold(detached, {id});
        EXPECT_FALSE(detached.IsDisabled()) << id;
    }
}

}  // namespace
