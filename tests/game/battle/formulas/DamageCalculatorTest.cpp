/*
 * Checks the physical attack calculation, first its separate arithmetic steps on fixed numbers,
 * then whole attacks run through CalcPhysicalAttack. The fixture keeps an actor, a target and an
 * input pointing to both; tests adjust these and call Run, which returns the value, the result
 * code, the hit flag and the added conditions. Exact outcomes depend on the order of random draws,
 * so some tests search for a seed by replaying that order and then seed again before the attack. A
 * change in the order or bounds of the draws breaks those replays.
 */
#include "game/battle/formulas/DamageCalculator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "engine/core/Errors.h"
#include "game/battle/core/BattleLogRecorder.h"
#include "game/battle/core/BattleManager.h"
#include "game/battle/formulas/FormulaTestSupport.h"
#include "game/core/RandomUtil.h"
#include "game/data/master/ConditionRecord.h"
#include "game/state/owned/ParameterKind.h"
#include "game/state/owned/PartyMemberStatus.h"

namespace {

using formula_test::SeedWhere;
using game::DamageCalculator;
using game::DamageInfo;
using game::ParameterKind;
using party_test::Line;

TEST(DamageCalculatorStepsTest, TheWorkedExamplesOfEachStep) {
    // These figures fit level * level * (40 + 20) / 256 * 3 / 2 = 35, plus the power 20, which
    // makes 55.
    EXPECT_EQ(DamageCalculator::PartyBaseDamage(40, 20, 10), 55) << "level 10, strength 20, power 20";
    // The foe's figures fit 100 * (4 * 20 + 56) / 256 = 53.
    EXPECT_EQ(DamageCalculator::EnemyBaseDamage(56, 20, 10), 53) << "level 10, attack 20, strength 56";
    // The large part wraps round instead of stopping at a limit: 72014 - 65536 = 6478, and 6478 +
    // 999 = 7477.
    EXPECT_EQ(DamageCalculator::PartyBaseDamage(255, 999, 99), 7477) << "72014 kept below 65536, plus 999";
    // The spread is a fraction of 256: 1000 * 224 / 256 = 875, and 255 gives 996 after dropping
    // the remainder.
    EXPECT_EQ(DamageCalculator::Spread(1000, 224), 875);
    EXPECT_EQ(DamageCalculator::Spread(1000, 255), 996);
    EXPECT_EQ(DamageCalculator::Spread(-1000, 224), -875) << "a negative damage keeps its sign";
    // Evasion 20 lowers rate 100 to 84, in line with 100 * (256 - 2 * 20) / 256 = 84.375 cut to a
    // whole number.
    EXPECT_EQ(DamageCalculator::HitThreshold(100, 20), 84);
    EXPECT_EQ(DamageCalculator::HitThreshold(200, 0), 200);
    EXPECT_EQ(DamageCalculator::HitRoll(0), 0);
    // Rolls end up between 0 and 99, so a threshold of 200 can't be missed.
    EXPECT_EQ(DamageCalculator::HitRoll(255), 99);
    // Full defence still leaves 1 point, so this step does not bring a blow down to 0.
    EXPECT_EQ(DamageCalculator::AfterDefense(5000, 255), 1);
    EXPECT_EQ(DamageCalculator::AfterDefense(256, 0), 256);
    EXPECT_EQ(DamageCalculator::AfterDefense(100, 0), 100);
}

TEST(DamageCalculatorStepsTest, TheRateIsStoredAtMost255) {
    DamageCalculator calculator;
    calculator.SetRate(300);
    EXPECT_EQ(calculator.GetRate(), 255);
    calculator.SetRate(-20);
    EXPECT_EQ(calculator.GetRate(), -20) << "a negative rate is kept";
}

// Condition records: 1 (id 656), 2 (kind 1: attacks miss), 3 (id 10), 4 (id 34), 5 (id 9).
class DamageCalculatorTest : public FormulaTest {
protected:
    // In each row column 0 is the record id and column 1 the condition id, and the two differ:
    // record 3 is condition 10, record 5 is condition 9.
    DamageCalculatorTest() {
        WriteTable("condition", "header\n" + Line<game::ConditionRecord>({{0, 1}, {1, 656}}) + "\n" +
                                    Line<game::ConditionRecord>({{0, 2}, {1, 52}, {5, 1}}) + "\n" +
                                    Line<game::ConditionRecord>({{0, 3}, {1, 10}}) + "\n" +
                                    Line<game::ConditionRecord>({{0, 4}, {1, 34}}) + "\n" +
                                    Line<game::ConditionRecord>({{0, 5}, {1, 9}}) + "\n");
        Load();
        actor.SetBaseValue(ParameterKind::MaxHp, 9999);
        actor.SetCurrentHp(9999);
        target.SetBaseValue(ParameterKind::MaxHp, 9999);
        target.SetCurrentHp(9999);
        input.actor = &actor;
        input.target = &target;
    }
    // Looks up by record id, whereas TryAddCondition takes the condition id: Condition(3) is what
    // adding condition 10 yields.
    static const game::ConditionRecord* Condition(std::int32_t id) {
        return game::MasterData::Instance()->Get<game::ConditionRecord>(id);
    }
    // A foe that never misses and never strikes critically, of the level and attack given.
    void Foe(std::int32_t level, std::int32_t attack) {
        actor.SetBaseValue(ParameterKind::Level, level);
        actor.SetBaseValue(ParameterKind::Attack, attack);
        actor.SetBaseValue(ParameterKind::HitRate, 255);
    }
    // A new calculator for each attack keeps its state from carrying over; the input, actor and
    // target do keep their changes between runs in one test.
    DamageInfo Run() { return DamageCalculator().CalcPhysicalAttack(input); }

    game::BattleUnitStatus actor;
    game::BattleUnitStatus target;
    game::PhysicalAttackInput input;
};

TEST_F(DamageCalculatorTest, DamageIsClampedTo9999EitherWayAndKind609DoublesTheClampedDamage) {
    // No seed is needed: even the weakest strength and spread leave roughly 36000 at this level
    // and attack, far above 9999.
    Foe(99, 255);
    const DamageInfo hit = Run();
    EXPECT_EQ(hit.Value, 9999);
    EXPECT_EQ(hit.Result, DamageInfo::kNormal);
    EXPECT_EQ(hit.HitLanded, 1);

    input.commandKind = 609;
    // The doubling comes after the clamp, 2 * 9999 = 19998, so a value above 9999 is valid for
    // this kind.
    EXPECT_EQ(Run().Value, 19998);

    input.commandKind = 0;
    actor.BaseListA() = {7};
    // The actor's list names 7 and the target's table says how it takes 7: 4 turns the damage
    // negative, 3 cancels it. The cancelled blow still counts as landed.
    target.BaseTableA() = {{7, 4}};
    EXPECT_EQ(Run().Value, -9999) << "an absorbing target heals";
    target.BaseTableA() = {{7, 3}};
    const DamageInfo nothing = Run();
    EXPECT_EQ(nothing.Value, 0);
    EXPECT_EQ(nothing.Result, DamageInfo::kNoDamage);
    EXPECT_EQ(nothing.HitLanded, 1);
}

TEST_F(DamageCalculatorTest, AFinalDamageOf0IsCode3EvenAfterACritical) {
    battle_test::BattleLogRecorder recorder;
    Foe(0, 0);
    // The critical draw runs from 0 to 99, so a rate of 100 strikes on each of them.
    actor.SetBaseValue(ParameterKind::CriticalRate, 100);
    // The defence step leaves at least 1 in the worked examples, so it has to be skipped for a
    // damage of 0 to survive to the end.
    input.defenseIgnoringItem = true;
    const DamageInfo info = Run();
    EXPECT_EQ(info.Value, 0);
    EXPECT_EQ(info.Result, DamageInfo::kNoDamage);
    const auto& log = recorder.Lines();
    EXPECT_TRUE(std::any_of(log.begin(), log.end(), [](const std::string& line) {
        return line.find("critical: 0") != std::string::npos;
    })) << "the critical was struck";
}

TEST_F(DamageCalculatorTest, Rate100AgainstEvasion20HitsExactlyOnRollsBelow84) {
    Foe(10, 20);
    actor.SetBaseValue(ParameterKind::HitRate, 100);
    target.SetBaseValue(ParameterKind::Evasion, 20);
    // A foe's attack draws its strength, then the spread, then the hit.
    const auto hitRollIs = [](std::int32_t roll) {
        return [roll] {
            // The results of these two draws don't matter, but they must be consumed so that the
            // third one is the hit roll.
            game::RandomUtil::RangeInclusive(7);
            game::RandomUtil::RangeInclusive(31);
            return DamageCalculator::HitRoll(game::RandomUtil::RangeInclusive(255)) == roll;
        };
    };
    // 83 and 84 lie on either side of the threshold 84, so a comparison that let an equal roll hit
    // would show here.
    for (const auto& [roll, hits] : {std::pair{83, true}, std::pair{84, false}, std::pair{0, true}}) {
        const int seed = SeedWhere(hitRollIs(roll));
        ASSERT_GE(seed, 0);
        eng::Random::InitState(seed);
        const DamageInfo info = Run();
        EXPECT_EQ(info.Result != DamageInfo::kMiss, hits) << "roll " << roll;
        EXPECT_EQ(info.HitLanded, hits ? 1 : 0) << "roll " << roll;
    }
}

TEST_F(DamageCalculatorTest, TheSpreadOfAFoesBlowFollowsTheSeededRolls) {
    Foe(10, 20);
    input.defenseIgnoringItem = true;
    // Strength 56 and spread 224: 53 spread to 46.
    const int seed = SeedWhere(
        [] { return game::RandomUtil::RangeInclusive(7) == 0 && game::RandomUtil::RangeInclusive(31) == 0; });
    ASSERT_GE(seed, 0);
    eng::Random::InitState(seed);
    const DamageInfo info = Run();
    EXPECT_EQ(info.Value, DamageCalculator::Spread(53, 224));
    EXPECT_EQ(info.Value, 46);
}

TEST_F(DamageCalculatorTest, ConditionsOfTheTargetEndTheAttackEarly) {
    Foe(10, 20);
    target.Conditions() = {Condition(2)};
    const DamageInfo missed = Run();
    // The miss comes from the condition alone, as the actor's hit rate of 255 would otherwise land
    // the blow.
    EXPECT_EQ(missed.Result, DamageInfo::kMiss);
    EXPECT_EQ(missed.HitLanded, 0);
    target.Conditions() = {Condition(1)};
    const DamageInfo untouched = Run();
    EXPECT_EQ(untouched.Result, DamageInfo::kNoDamage);
    EXPECT_EQ(untouched.Value, 0);
}

TEST_F(DamageCalculatorTest, AMissingActorOrTargetIsATypedErrorNamingTheOperation) {
    input.actor = nullptr;
    // The exception is caught by hand because its text is checked too; a different exception type
    // would pass this handler and fail the test.
    try {
        Run();
        FAIL() << "an attack without an actor ran";
    } catch (const eng::ArgumentNullException& e) {
        EXPECT_NE(std::string(e.what()).find("CalcPhysicalAttack"), std::string::npos) << e.what();
    }
}

TEST_F(DamageCalculatorTest, AConditionIsAddedWithItsChanceUnlessTheTargetIsImmune) {
    battle_test::BattleLogRecorder log;
    DamageCalculator calculator;
    DamageInfo::ConditionList conditions;
    // A chance of one in 1 takes on any draw, so no seed is set.
    calculator.TryAddCondition(1, target, 10, conditions);
    EXPECT_EQ(conditions, DamageInfo::ConditionList{Condition(3)}) << "one chance in 1";
    calculator.TryAddCondition(1, target, 77, conditions);
    EXPECT_EQ(conditions.size(), 1u) << "no record of condition 77";

    // The immunity table is keyed by the record id 3, not by the condition id 10 that the call is
    // given.
    target.BaseTableB() = {{3, 1}};
    log.Clear();
    calculator.TryAddCondition(1, target, 10, conditions);
    EXPECT_EQ(conditions.size(), 1u);
    EXPECT_EQ(log.Lines().size(), 3u) << "the immunity, between separators";

    // One chance in 16: over many tries the condition takes about one time in sixteen.
    target.BaseTableB().clear();
    // The fixed seed makes the count repeatable. 1600 tries at one in 16 average 100, and the
    // bounds leave 40 on each side.
    eng::Random::InitState(7);
    int taken = 0;
    for (int i = 0; i < 1600; ++i) {
        DamageInfo::ConditionList fresh;
        taken += static_cast<int>(calculator.TryAddCondition(16, target, 10, fresh).size());
    }
    EXPECT_GT(taken, 60);
    EXPECT_LT(taken, 140);
}

TEST_F(DamageCalculatorTest, AWeaponSpecialActorHolding34MayAddConditions10And9) {
    Foe(10, 20);
    rules.weaponSpecials = true;
    actor.Conditions() = {Condition(4)};
    // Strength, spread, critical, then one 16-sided draw per condition: both take.
    const int seed = SeedWhere([] {
        game::RandomUtil::RangeInclusive(7);
        game::RandomUtil::RangeInclusive(31);
        // There is no hit draw between spread and critical, since the foe's hit rate is 255;
        // replaying one would shift the condition draws.
        game::RandomUtil::RangeInclusive(99);
        return game::RandomUtil::Range(16) == 0 && game::RandomUtil::Range(16) == 0;
    });
    ASSERT_GE(seed, 0);
    eng::Random::InitState(seed);
    const DamageInfo info = Run();
    // The list keeps the order in which the conditions are tried, 10 before 9, so swapping the
    // tries would fail this comparison.
    EXPECT_EQ(info.ConditionData, (DamageInfo::ConditionList{Condition(3), Condition(5)}));
}

TEST_F(DamageCalculatorTest, APartyMembersBlowReadsTheHandItStrikesWith) {
    battle_test::BattleLogRecorder recorder;
    auto owner = Character();
    game::PartyMemberStatus& status = *owner->GetParameters();
    // The status belongs to the owner, and both are passed: the actor supplies the figures, the
    // owner the equipment.
    input.actor = &status;
    input.actorOwner = owner.get();
    input.commandKind = 609;  // a certain hit, without defence
    const DamageInfo info = Run();
    EXPECT_EQ(info.HitLanded, 1);
    // Nothing is seeded, so only the sign of the damage is checked and the log shows that the base
    // damage step ran.
    EXPECT_GE(info.Value, 0);
    const auto& log = recorder.Lines();
    EXPECT_TRUE(std::any_of(log.begin(), log.end(), [](const std::string& line) {
        return line.find("base damage") != std::string::npos;
    }));
}

}  // namespace
