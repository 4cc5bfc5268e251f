/*
 * Works through the damage an ability deals, from its base value to the final result, with numbers
 * that can be checked by hand. A calculation takes its actor, target, power and rate from one
 * input structure and passes through the hit check, the base formula, variance and defence,
 * elements and the split over targets; a formula type or a condition can skip or end some of
 * these. The fixture fills the input with one worked example, and each test changes just the part
 * it is about. Random draws are fixed by seeding the generator right before a run.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Errors.h"
#include "game/battle/core/BattleManager.h"
#include "game/battle/formulas/DamageCalculator.h"
#include "game/battle/formulas/FormulaTestSupport.h"
#include "game/core/RandomUtil.h"
#include "game/data/master/ConditionRecord.h"
#include "game/state/owned/ParameterKind.h"

namespace {

using formula_test::SeedWhere;
using game::AbilityDamageInput;
using game::DamageCalculator;
using game::DamageInfo;
using game::ParameterKind;
using party_test::Line;

TEST(ElementAffinityTest, EachAffinityKindActsOnTheDamage) {
    struct Case {
        std::int32_t damage;
        std::int32_t affinity;
        std::int32_t value;
        std::int32_t kind;
    };
    // Affinity 1 doubles, 2 halves towards zero (7 gives 3, -7 gives -3), 3 and 402 give 0, 4 and
    // 403 turn the sign. The unknown 9 leaves the damage alone and reports kind 0. 80000 shows
    // that no upper limit applies at this step, and a damage of 0 still reports its kind.
    const std::vector<Case> cases{
        {7, 2, 3, 2},       {-7, 2, -3, 2},        {0, 4, 0, 4},      {40000, 1, 80000, 1}, {100, 3, 0, 3},
        {100, 402, 0, 402}, {100, 403, -100, 403}, {100, 4, -100, 4}, {100, 9, 100, 0},
    };
    game::CharacterParameter target;
    for (const Case& c : cases) {
        // The table maps an element to the target's affinity; each case replaces it whole, so
        // element 5 is the sole entry.
        target.BaseTableA() = {{5, c.affinity}};
        const DamageCalculator::ElementResult result = DamageCalculator().ApplyElement(c.damage, 5, &target);
        EXPECT_EQ(result.Value, c.value) << c.damage << " against affinity " << c.affinity;
        EXPECT_EQ(result.Kind, c.kind) << c.damage << " against affinity " << c.affinity;
    }
    const DamageCalculator::ElementResult absent = DamageCalculator().ApplyElement(100, 6, &target);
    EXPECT_EQ(absent.Value, 100) << "an element the table does not hold";
    EXPECT_EQ(absent.Kind, 0);
    EXPECT_THROW(DamageCalculator().ApplyElement(1, 5, nullptr), eng::ArgumentNullException);
}

// Condition records: 1 (kind 1: abilities miss), 2 (id 656), 3 (id 621, a power condition), 4 (id 412),
// 5 (id 443).
class AbilityDamageTest : public FormulaTest {
protected:
    // The table is written before Load, since the tests look their condition records up in the
    // loaded master data.
    AbilityDamageTest() {
        WriteTable("condition", "header\n" + Line<game::ConditionRecord>({{0, 1}, {1, 52}, {5, 1}}) + "\n" +
                                    Line<game::ConditionRecord>({{0, 2}, {1, 656}}) + "\n" +
                                    Line<game::ConditionRecord>({{0, 3}, {1, 621}}) + "\n" +
                                    Line<game::ConditionRecord>({{0, 4}, {1, 412}}) + "\n" +
                                    Line<game::ConditionRecord>({{0, 5}, {1, 443}}) + "\n");
        Load();
        // The worked example: power 10, level 20, magic 30.
        for (game::CharacterParameter* unit : {&party, static_cast<game::CharacterParameter*>(&foe)}) {
            unit->SetBaseValue(ParameterKind::Level, 20);
            unit->SetBaseValue(ParameterKind::Magic, 30);
        }
        target.SetBaseValue(ParameterKind::MaxHp, 9999);
        target.SetCurrentHp(9999);
        input.actor = &party;
        input.target = &target;
        input.power = 10;
        // At this rate no hit roll is drawn, so tests that keep it land their hit without seeding
        // and the first draw is left for the variance.
        input.rate = 255;
        input.calcInfo.targetCount = 1;
        // The scaled formula alone, without variance or defence, keeps the result exact; tests
        // that need those steps choose another type.
        input.formulaType = AbilityDamageInput::kScaledOnly;
    }
    static const game::ConditionRecord* Condition(std::int32_t id) {
        return game::MasterData::Instance()->Get<game::ConditionRecord>(id);
    }
    DamageInfo Run() { return DamageCalculator().CalcAbilityDamage(input); }
    // Seeds the generator so that the first draw, a hit roll, comes out as `roll`.
    static void FixHitRoll(std::int32_t roll) {
        // The search itself draws numbers, so the generator is seeded again with the seed found; a
        // negative seed means that none fits. The next draw must be the roll, so this is called
        // directly before a run.
        const int seed = SeedWhere(
            [roll] { return DamageCalculator::HitRoll(game::RandomUtil::RangeInclusive(255)) == roll; });
        ASSERT_GE(seed, 0);
        eng::Random::InitState(seed);
    }
    // Seeds the generator so that the variance draw (the first one at rate 255) is 224 + v.
    static void FixVariance(std::int32_t v) {
        const int seed = SeedWhere([v] { return game::RandomUtil::RangeInclusive(31) == v; });
        ASSERT_GE(seed, 0);
        eng::Random::InitState(seed);
    }

    game::CharacterParameter party;
    game::BattleUnitStatus foe;
    game::CharacterParameter target;
    AbilityDamageInput input;
};

TEST_F(AbilityDamageTest, TheBaseOfAPartyActorAndOfAFoe) {
    // 6000 / 32 is 187.5, cut to 187 before the 40 is added.
    EXPECT_EQ(Run().Value, 227) << "30 x 20 x 10 / 32 + 40";
    input.actor = &foe;
    EXPECT_EQ(Run().Value, 321) << "int(20 x (300 x 1.5)) / 32 + 40";
    input.actor = &party;
    input.formulaType = AbilityDamageInput::kFixed;
    EXPECT_EQ(Run().Value, 10) << "type 1 takes the power";
    target.Conditions() = {Condition(3)};
    EXPECT_EQ(Run().Value, 5) << "a target holding a power condition takes half";
    input.formulaType = AbilityDamageInput::kScaledOnly;
    input.power = 10000;
    // 30 x 20 x 10000 / 32 + 40 = 187540, far past both limits.
    EXPECT_EQ(Run().Value, 9999) << "a base beyond 65535 is cut, and the value never exceeds 9999";
}

TEST_F(AbilityDamageTest, TheHitChanceFollowsMagicEvasion) {
    input.rate = 200;
    struct Case {
        std::int32_t evasion;
        std::int32_t roll;
        bool hits;
    };
    // Chance 184 at magic evasion 10 (every roll hits), 43 at 100.
    for (const Case& c :
         {Case{10, 99, true}, Case{100, 42, true}, Case{100, 43, false}, Case{100, 0, true}}) {
        target.SetBaseValue(ParameterKind::MagicEvasion, c.evasion);
        FixHitRoll(c.roll);
        const DamageInfo info = Run();
        EXPECT_EQ(info.Result != DamageInfo::kMiss, c.hits) << "evasion " << c.evasion << ", roll " << c.roll;
        EXPECT_EQ(info.HitLanded, c.hits ? 1 : 0);
        EXPECT_EQ(info.Value, c.hits ? 227 : 0);
    }
    // A sure-hit condition of the actor lands whatever the roll.
    party.Conditions() = {Condition(5)};
    // Magic evasion is still 100 from the last case, so a roll of 99 against a chance of 43 would
    // miss without the condition.
    FixHitRoll(99);
    EXPECT_EQ(Run().Result, DamageInfo::kNormal);
}

TEST_F(AbilityDamageTest, TargetsNoAbilityReachesEndItEarly) {
    target.Conditions() = {Condition(1)};
    const DamageInfo missed = Run();
    // Both conditions stop the ability before it lands, but with different results: condition 1
    // counts as a miss, condition 2 as a hit on something that takes no damage.
    EXPECT_EQ(missed.Result, DamageInfo::kMiss);
    EXPECT_EQ(missed.HitLanded, 0);
    target.Conditions() = {Condition(2)};
    const DamageInfo untouched = Run();
    EXPECT_EQ(untouched.Result, DamageInfo::kNoDamage);
    EXPECT_EQ(untouched.HitLanded, 0);
}

TEST_F(AbilityDamageTest, TheVarianceAndTheMagicDefenceOfType0) {
    input.formulaType = AbilityDamageInput::kScaledWithVariance;
    target.SetBaseValue(ParameterKind::MagicDefense, 55);
    FixVariance(31);
    // 255 x 227 / 256 is 226, and the added 1 brings back 227; with variance 224 it is 198 + 1 =
    // 199. Defence is applied to that number.
    EXPECT_EQ(Run().Value, DamageCalculator::AfterDefense(255 * 227 / 256 + 1, 55))
        << "variance 255, defence 55";
    FixVariance(0);
    EXPECT_EQ(Run().Value, DamageCalculator::AfterDefense(224 * 227 / 256 + 1, 55)) << "variance 224";

    // Seeded again before each run, because the run before it has used up the draw.
    FixVariance(31);
    EXPECT_EQ(DamageCalculator().CalcAbilityDamageDefault(input).Value, 227)
        << "the default form skips defence";
    input.defenseForced = true;
    FixVariance(31);
    EXPECT_EQ(DamageCalculator().CalcAbilityDamageDefault(input).Value,
              DamageCalculator::AfterDefense(227, 55))
        << "unless it is forced";
}

TEST_F(AbilityDamageTest, ElementsApplyInOrderAndCancellingEndsTheAbility) {
    input.formulaType = AbilityDamageInput::kFixed;
    input.power = 100;
    input.elements = {1, 2};
    // Element 1 doubles 100 to 200, then element 2 halves it back to 100, so both were applied.
    target.BaseTableA() = {{1, 1}, {2, 2}};
    EXPECT_EQ(Run().Value, 100) << "doubled, then halved";
    // Element 2 would absorb, but kind 3 on element 1 returns before it is looked at.
    target.BaseTableA() = {{1, 3}, {2, 4}};
    const DamageInfo cancelled = Run();
    EXPECT_EQ(cancelled.Value, 0);
    EXPECT_EQ(cancelled.Result, DamageInfo::kNoDamage);
    EXPECT_EQ(cancelled.HitLanded, 1) << "kind 3 ends the calculation past the hit";
    target.BaseTableA() = {{1, 402}, {2, 4}};
    const DamageInfo goesOn = Run();
    EXPECT_EQ(goesOn.Value, 0) << "kind 402 goes on with 0";
    EXPECT_EQ(goesOn.Result, DamageInfo::kNoDamage);
    // Element 2 has no entry in the table now and changes nothing, so only the absorption acts.
    target.BaseTableA() = {{1, 4}};
    EXPECT_EQ(Run().Value, -100) << "absorbed damage heals, not capped below";
}

TEST_F(AbilityDamageTest, TheSplitOverSeveralTargets) {
    input.formulaType = AbilityDamageInput::kFixed;
    input.calcInfo.targetCount = 2;
    struct Case {
        std::int32_t power;
        std::int32_t affinity;
        std::int32_t value;
    };
    input.elements = {1};
    // The damage is divided by the two targets towards zero: -3 gives -1 and 4 gives 2. A damage
    // of 1 would fall to 0 and is raised to 1, while a real 0 stays 0.
    for (const Case& c : {Case{1, 0, 1}, Case{3, 4, -1}, Case{4, 0, 2}, Case{0, 0, 0}}) {
        input.power = c.power;
        target.BaseTableA() = {{1, c.affinity}};
        EXPECT_EQ(Run().Value, c.value) << "power " << c.power << ", affinity " << c.affinity;
    }
    input.power = 4;
    input.keepWhole = true;
    EXPECT_EQ(Run().Value, 4) << "kept whole";
    input.keepWhole = false;
    game::BattleManager::Instance().SetActive(true);
    // The calculation info still says two targets. With the battle active the input's own count of
    // 1 is used instead, so the 4 is not divided.
    input.targetCount = 1;
    EXPECT_EQ(Run().Value, 4) << "in battle the action's count decides";
}

TEST_F(AbilityDamageTest, ARecoveryIsNeverNegativeAndAMissingUnitIsATypedError) {
    input.formulaType = AbilityDamageInput::kFixed;
    input.power = 50;
    EXPECT_EQ(DamageCalculator().CalcRecovery(input), 50);
    input.elements = {1};
    target.BaseTableA() = {{1, 4}};
    // The absorption turns 50 into -50, which a recovery raises to 0 instead of taking HP away.
    EXPECT_EQ(DamageCalculator().CalcRecovery(input), 0) << "an absorbing element gives no recovery";

    input.actor = nullptr;
    // Caught by hand rather than with EXPECT_THROW, because the message has to name the
    // calculation that lacked its unit.
    try {
        Run();
        FAIL() << "an ability without an actor ran";
    } catch (const eng::ArgumentNullException& e) {
        EXPECT_NE(std::string(e.what()).find("CalcAbilityDamage"), std::string::npos) << e.what();
    }
}

}  // namespace
