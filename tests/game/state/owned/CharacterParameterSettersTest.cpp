/*
 * Drives the setters of a unit's status past their bounds and reads back what was stored. The
 * fixture loads one condition row and two constants, then sets maximum HP and MP on the status its
 * tests share; the plain tests need no tables. Changes made through BattleUtility::AddToParameter
 * are checked beside the direct setters, because both must end in the same stored modifiers.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <tuple>

#include "game/data/master/ConditionRecord.h"
#include "game/state/owned/BattleUnitStatus.h"
#include "game/state/owned/BattleUtility.h"
#include "game/state/owned/CharacterParameter.h"
#include "game/state/owned/ParameterKind.h"
#include "game/state/party/PartyTestSupport.h"

namespace {

using game::CharacterParameter;
using game::ConditionRecord;
using game::ParameterKind;
using party_test::Line;

// Condition row 40 is the low-HP condition (id 4); N = 4, so 25 of 100 HP is low; kind 22's cap is 99.
class CharacterParameterSettersTest : public PartyDataTest {
protected:
    // The condition row must be written before Load reads the tables. The maxima bound the later
    // SetCurrentHp and SetCurrentMp calls, so they have to be in place before a test starts.
    void SetUp() override {
        WriteTable("condition", "header\n" + Line<ConditionRecord>({{0, 40}, {1, 4}, {4, 0}}) + "\n");
        Load({{"LowHpDivisor", 4}, {"StatusCapP20", 99}});
        status.SetBaseValue(ParameterKind::MaxHp, 100);
        status.SetBaseValue(ParameterKind::MaxMp, 30);
    }
    // Matches on condition id 4, not on the row's record id 40.
    bool HoldsLowHp() const {
        for (const ConditionRecord* held : status.Conditions())
            if (held->GetConditionId() == 4)
                return true;
        return false;
    }

    game::BattleUnitStatus status;
};

TEST_F(CharacterParameterSettersTest, CurrentHpIsClampedBeforeTheLowHpConditionIsReconsidered) {
    status.SetCurrentHp(20);
    ASSERT_TRUE(HoldsLowHp());
    status.SetCurrentHp(-5);
    EXPECT_EQ(status.GetCurrentHp(), 0);
    EXPECT_TRUE(HoldsLowHp()) << "a fallen unit keeps its conditions";

    // Brings the unit back above 0 but still under 25, so the condition is held when 250, stored
    // as 100, has to lift it.
    status.SetCurrentHp(20);
    status.SetCurrentHp(250);
    EXPECT_EQ(status.GetCurrentHp(), 100);
    EXPECT_FALSE(HoldsLowHp()) << "the test saw the stored maximum, not the value given";

    status.SetCurrentMp(30);
    EXPECT_EQ(status.GetCurrentMp(), 30);
    status.SetCurrentMp(31);
    EXPECT_EQ(status.GetCurrentMp(), 30);
    status.SetCurrentMp(-1);
    EXPECT_EQ(status.GetCurrentMp(), 0);
}

TEST_F(CharacterParameterSettersTest, CappedBonusKeepsBasePlusBonusBetweenZeroAndTheCap) {
    // With base 30 and cap 99 the bonus may run from 0 - 30 = -30 to 99 - 30 = 69. So -50 is
    // stored as -30 and 80 as 69, while both bounds themselves pass unchanged.
    status.SetBaseValue(ParameterKind::Kind22, 30);
    for (const auto& [value, stored] : {std::tuple{-50, -30}, std::tuple{80, 69}, std::tuple{10, 10},
                                        std::tuple{69, 69}, std::tuple{-30, -30}}) {
        status.SetCappedBonus(value);
        EXPECT_EQ(status.GetBattleModifier(ParameterKind::Kind22), stored) << value;
    }
    // A parameter change of kind 22 goes through the same bound.
    status.SetCappedBonus(0);
    // The bonus starts from 0 here, so 500 would bring the sum to 530; it stops at 69, where the
    // sum is 99.
    game::BattleUtility::AddToParameter(&status, 22, 500);
    EXPECT_EQ(status.GetBattleModifier(ParameterKind::Kind22), 69);
}

TEST(CharacterParameterClampTest, ClampValueNeverGoesBelowZeroEvenForANegativeMaximum) {
    // For 5 with a maximum of -1 the upper bound alone would give -1, so the lower bound of 0 has
    // to win.
    for (const auto& [value, max, expected] :
         {std::tuple{120, 99, 99}, std::tuple{-3, 99, 0}, std::tuple{5, -1, 0}, std::tuple{50, 99, 50}})
        EXPECT_EQ(CharacterParameter::ClampValue(value, max), expected) << value << ", " << max;
}

TEST(CharacterParameterAccessorsTest, PlainParametersAreTheBattleModifiersParameterChangesAddTo) {
    game::BattleUnitStatus status;
    status.SetParameter16(7);
    // Kind number 16 must reach the slot that SetParameter16 wrote: 7 + 3 reads back as 10.
    game::BattleUtility::AddToParameter(&status, 16, 3);
    EXPECT_EQ(status.GetParameter16(), 10);
    status.SetParameter21(4);
    game::BattleUtility::AddToParameter(&status, 21, 1);
    EXPECT_EQ(status.GetParameter21(), 5);
    status.SetParameter1(2);
    status.SetParameter9(3);
    status.SetParameter10(4);
    EXPECT_EQ(status.GetBattleModifier(ParameterKind::Level), 2);
    EXPECT_EQ(status.GetBattleModifier(ParameterKind::Kind9), 3);
    EXPECT_EQ(status.GetBattleModifier(ParameterKind::Attack), 4);
    status.SetMpEmpty(true);
    EXPECT_TRUE(status.IsMpExhausted()) << "one flag under both names";
    EXPECT_FALSE(status.GetFlagAfterMpEmpty());
}

}  // namespace
