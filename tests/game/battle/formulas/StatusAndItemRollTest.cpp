/*
 * Checks how DamageCalculator turns random draws and character parameters into status hits, status
 * resists, taken item slots and thrown-weapon damage. Master data is loaded first, since the slot
 * weights come from it; a test then sets levels, evasion or defence and seeds the shared generator
 * so that the calculator's next draw is known. The resist test fixes the roll on the calculator
 * itself instead. Nothing else may draw between the seeding and the call being checked, or the
 * expected numbers no longer hold.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Errors.h"
#include "game/battle/formulas/DamageCalculator.h"
#include "game/battle/formulas/FormulaTestSupport.h"
#include "game/core/RandomUtil.h"
#include "game/state/owned/ParameterKind.h"

namespace {

using formula_test::SeedWhere;
using game::DamageCalculator;
using game::DamageInfo;
using game::ItemTakeResult;
using game::ParameterKind;

class StatusAndItemRollTest : public FormulaTest {
protected:
    // The status id is also the key of a target's immunity entry, which is why the resist test
    // makes the target immune with {7, 1}.
    StatusAndItemRollTest() { source.SetStatusId(7); }
    // Loads master data with the three item slot weights.
    void LoadWeights(std::int32_t first, std::int32_t second, std::int32_t third) {
        Load({{"ItemTakeWeight1", first}, {"ItemTakeWeight2", second}, {"ItemTakeWeight3", third}});
    }
    // Seeds the generator so that its first draw of 0..top comes out as `roll`.
    static void FixFirstDraw(std::int32_t top, std::int32_t roll) {
        // Searching for a seed keeps the tests free of the generator's exact number sequence. The
        // top has to match the range the calculator draws from, otherwise the same seed would give
        // it a different roll.
        const int seed = SeedWhere([top, roll] { return game::RandomUtil::RangeInclusive(top) == roll; });
        ASSERT_GE(seed, 0);
        eng::Random::InitState(seed);
    }
    void Levels(std::int32_t actorLevel, std::int32_t targetLevel) {
        actor.SetBaseValue(ParameterKind::Level, actorLevel);
        target.SetBaseValue(ParameterKind::Level, targetLevel);
    }

    game::CharacterParameter actor;
    game::CharacterParameter target;
    game::BattleUnitStatus source;
};

TEST_F(StatusAndItemRollTest, TheStatusHitRollsRateAgainstMagicEvasion) {
    LoadWeights(0, 0, 5);
    target.SetBaseValue(ParameterKind::MagicEvasion, 64);
    struct Case {
        std::int32_t rate;
        std::int32_t raw;
        // Code 0 means the status lands, 2 means it does not.
        std::int32_t code;
    };
    // Evasion 64 at rate 128: chance 64, so rolls 0..63 land (raw 163 rolls 63, raw 164 rolls 64).
    for (const Case& c : {Case{128, 163, 0}, Case{128, 164, 2}, Case{128, 0, 0}, Case{300, 255, 0}}) {
        FixFirstDraw(255, c.raw);
        DamageCalculator calculator;
        EXPECT_EQ(calculator.RollStatusHit(&actor, &target, c.rate, 0, 0), c.code)
            << "rate " << c.rate << ", raw roll " << c.raw;
    }
    target.SetBaseValue(ParameterKind::MagicEvasion, 128);
    // Raw roll 0 is the lowest draw there is, so the miss at rate 254 comes from the evasion and
    // not from the roll.
    FixFirstDraw(255, 0);
    EXPECT_EQ(DamageCalculator().RollStatusHit(&actor, &target, 254, 0, 0), 2)
        << "evasion 128 never lets it land";
    EXPECT_EQ(DamageCalculator().RollStatusHit(&actor, nullptr, 255, 0, 0), 0)
        << "no target is needed at 255";
    EXPECT_THROW(DamageCalculator().RollStatusHit(&actor, nullptr, 100, 0, 0), eng::ArgumentNullException);
}

TEST_F(StatusAndItemRollTest, TheResistRollAgainstMagicDefence) {
    LoadWeights(0, 0, 5);
    DamageCalculator calculator;
    // With the flag set the calculator takes ValueTwo as its roll. The status lands when the roll
    // is at most w, and w is 100 minus the magic defence plus 1: defence 40 gives 61, defence 60
    // gives 41.
    calculator.SetRollFlag("FlagTwo", true);
    calculator.SetRollValue("ValueTwo", 50);
    target.SetBaseValue(ParameterKind::MagicDefense, 40);
    EXPECT_TRUE(calculator.RollStatusResist(&source, &target, false, 0)) << "w = 61 against 50";
    target.SetBaseValue(ParameterKind::MagicDefense, 60);
    EXPECT_FALSE(calculator.RollStatusResist(&source, &target, false, 0)) << "w = 41 against 50";

    // Kept as the rule stands: an immune target is still taken on 2 rolls of 201 (w = 1).
    target.SetBaseValue(ParameterKind::MagicDefense, 0);
    target.BaseTableB() = {{7, 1}};
    int landed = 0;
    int landedWithoutBonus = 0;
    // With w = 1 the rolls 0 and 1 land. Passing true leaves out the extra 1, so w is 0 and only
    // roll 0 lands.
    for (std::int32_t y = 0; y <= 200; ++y) {
        calculator.SetRollValue("ValueTwo", y);
        landed += calculator.RollStatusResist(&source, &target, false, 0) ? 1 : 0;
        landedWithoutBonus += calculator.RollStatusResist(&source, &target, true, 0) ? 1 : 0;
    }
    EXPECT_EQ(landed, 2);
    EXPECT_EQ(landedWithoutBonus, 1);
    EXPECT_THROW(calculator.RollStatusResist(nullptr, &target, false, 0), eng::ArgumentNullException);
}

TEST_F(StatusAndItemRollTest, TheItemTakeChanceComesFromTheLevels) {
    LoadWeights(0, 0, 5);
    struct Case {
        std::int32_t actorLevel;
        std::int32_t targetLevel;
        bool doubled;
        std::int32_t roll;
        bool taken;
    };
    // Equal levels 30: 50.5 percent, rolls 0..50 of 0..100; doubled every roll; level 1 against 99 never.
    for (const Case& c :
         {Case{30, 30, false, 50, true}, Case{30, 30, false, 51, false}, Case{30, 30, true, 100, true},
          Case{1, 99, false, 0, false}, Case{1, 99, true, 0, false}}) {
        Levels(c.actorLevel, c.targetLevel);
        FixFirstDraw(100, c.roll);
        const ItemTakeResult result = DamageCalculator().RollItemTake(&actor, &target, c.doubled);
        EXPECT_EQ(result.Code, c.taken ? 0 : -1)
            << c.actorLevel << " against " << c.targetLevel << ", roll " << c.roll;
        EXPECT_EQ(result.Slot, c.taken ? 3 : 0) << "weights 0, 0, 5 give slot 3";
        EXPECT_EQ(result.Value, 0);
    }
    EXPECT_THROW(DamageCalculator().RollItemTake(nullptr, &target, false), eng::ArgumentNullException);
}

TEST_F(StatusAndItemRollTest, SlotWeightsThatSumTo0TakeNothing) {
    LoadWeights(0, 0, 0);
    Levels(30, 30);
    // The lowest roll with a doubled chance passes the level check, so the -1 below can only come
    // from the weights.
    FixFirstDraw(100, 0);
    const ItemTakeResult result = DamageCalculator().RollItemTake(&actor, &target, true);
    EXPECT_EQ(result.Code, -1);
    EXPECT_EQ(result.Slot, 0);
}

TEST_F(StatusAndItemRollTest, AThrownItemIsLevelTimesPowerPlusARollThroughItsElement) {
    LoadWeights(0, 0, 5);
    // Int 8 is the power and int 4 the element. The expected damage is 99 x 200 + 40 = 19840
    // before the cap.
    const auto weapon = master_test::MakeRecord<game::EquipmentRecord>({{0, 9}, {8, 200}, {4, 3}});
    Levels(99, 1);
    FixFirstDraw(98, 40);
    EXPECT_EQ(DamageCalculator().CalcThrowDamage(&actor, &target, weapon.get()), 9999) << "19840, capped";
    // Code 1 doubles element 3. The draw need not be fixed again, because even roll 0 leaves
    // 19800, far above the cap.
    target.BaseTableA() = {{3, 1}};
    EXPECT_EQ(DamageCalculator().CalcThrowDamage(&actor, &target, weapon.get()), 9999)
        << "doubled, still capped";
    // Code 4 absorbs the element and makes the damage negative. The exact sum is compared now, so
    // the next line fixes the draw once more.
    target.BaseTableA() = {{3, 4}};
    FixFirstDraw(98, 40);
    EXPECT_EQ(DamageCalculator().CalcThrowDamage(&actor, &target, weapon.get()), -19840)
        << "absorbed, not limited";
    FixFirstDraw(98, 98);
    EXPECT_EQ(DamageCalculator().CalcThrowDamage(&actor, &target, nullptr), 98)
        << "no record: the roll alone";
    EXPECT_THROW(DamageCalculator().CalcThrowDamage(&actor, nullptr, nullptr), eng::ArgumentNullException);
}

}  // namespace
