/*
 * Checks the battle rules one method at a time on small hand-written tables, where the outcome of
 * a calculation can be worked out by hand. The fixture writes the tables, loads them and provides
 * a bare actor and target; a test adjusts these, calls Init with a command and checks the value
 * and kind of the result. The rules keep the actor and target they were given and read their state
 * when a Calc or Try method runs, so a test may change conditions between two calls without a new
 * Init. The battle roster, the current action and the battle seams are global state that some
 * tests fill in first. Where a roll matters, a seed is searched for that produces the wanted
 * number.
 */
#include "game/battle/formulas/GameFormulaRules.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Random.h"
#include "game/battle/core/BattleManager.h"
#include "game/battle/formulas/DamageCalculator.h"
#include "game/battle/formulas/FormulaTestSupport.h"
#include "game/battle/units/ConditionBehaviour612.h"
#include "game/battle/units/EnemyBattleUnit.h"
#include "game/battle/units/PartyBattleUnit.h"
#include "game/core/RandomUtil.h"
#include "game/data/master/AbilityRecord.h"
#include "game/data/master/ConditionRecord.h"
#include "game/data/rules/ActionResultExtra.h"
#include "game/data/rules/BasicActionResult.h"
#include "game/state/owned/BattleAction.h"
#include "game/state/owned/ParameterKind.h"
#include "game/state/owned/PartyMemberStatus.h"

namespace {

using formula_test::SeedWhere;
using game::BasicActionResult;
using game::GameFormulaRules;
using game::ParameterKind;
using party_test::Line;

// The condition table of the rules' tests: record 1 knocked out (id 5), 2 stone (11), 3 (604), 4 (51), 5 a
// condition taken without a roll (int 2 is 2), 6 (52). Attribute group 9 lists 4.
std::string ConditionTable(bool withKnockOut) {
    // Column 0 is the record id and column 1 the condition id, and the two must not be confused:
    // Condition and the Try methods take record ids. Without the knock-out, record 1 still exists
    // but carries condition id 55, so a search for condition id 5 finds nothing.
    std::string table = "header\n";
    table += Line<game::ConditionRecord>({{0, 1}, {1, withKnockOut ? 5 : 55}}) + "\n";
    table += Line<game::ConditionRecord>({{0, 2}, {1, 11}}) + "\n";
    table += Line<game::ConditionRecord>({{0, 3}, {1, 604}}) + "\n";
    table += Line<game::ConditionRecord>({{0, 4}, {1, 51}}) + "\n";
    table += Line<game::ConditionRecord>({{0, 5}, {1, 77}, {2, 2}}) + "\n";
    table += Line<game::ConditionRecord>({{0, 6}, {1, 52}}) + "\n";
    return table;
}

class GameFormulaRulesTest : public FormulaTest {
protected:
    explicit GameFormulaRulesTest(bool withKnockOut = true) {
        // The tables have to be written before Load reads them.
        WriteTable("condition", ConditionTable(withKnockOut));
        WriteTable("table86", "header\n1,9,4\n");
        // A command reaches this row through its int 29; the 33 in int 5 is the element that the
        // ward test relies on.
        WriteTable("table38", "header\n" + Line<game::Table38Record>({{0, 7}, {5, 33}}) + "\n");
        // Row 1 is command type 1, which a command names in its int 4. Its int 2 is 2, the kind
        // that lets a held target be affected without a roll.
        WriteTable("table87",
                   "header\n"
                   "1,1,2,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0\n");
        // With item weights 0, 0 and 5 a weighted draw can only end on the third slot, which makes
        // the steal test independent of the seed.
        Load({{"DamageCap", 9999}, {"ItemTakeWeight1", 0}, {"ItemTakeWeight2", 0}, {"ItemTakeWeight3", 5}});
        target.SetBaseValue(ParameterKind::MaxHp, 9999);
        target.SetCurrentHp(9999);
    }
    static const game::ConditionRecord* Condition(std::int32_t id) {
        // The pointer is the loaded record itself, so tests can compare it directly with the
        // entries of a result's record list.
        return game::MasterData::Instance()->Get<game::ConditionRecord>(id);
    }
    // An ability record with the given columns.
    const game::AbilityRecord* Command(std::map<int, std::int32_t> columns, const std::string& key = "") {
        // The rules go on using the command after Init returns, so the record must outlive this
        // call; it is passed to Keep and handed back as a bare pointer. The key is the record's
        // string 0, which CalcKeyedEffect and the same-level rule look at.
        return Keep(master_test::MakeRecord<game::AbilityRecord>(columns, {{0, key}}));
    }
    // A current action with `count` targets.
    static void CurrentAction(std::size_t count) {
        // The entries are null because the divisor depends on how many targets there are, not on
        // who they are.
        game::BattleAction::UnitList targets(count, nullptr);
        auto action = std::make_shared<game::BattleAction>();
        action->targets = targets;
        game::BattleManager::Instance().GetActionQueue().SetCurrentAction(action);
    }
    static void Expect(const game::ActionResult& result, std::int32_t value, std::int32_t kind,
                       const std::string& what) {
        EXPECT_EQ(result.GetValue(false), value) << what;
        EXPECT_EQ(result.GetKind(), kind) << what;
    }

    GameFormulaRules rules;
    game::BattleUnitStatus actor;
    game::BattleUnitStatus target;
};

TEST_F(GameFormulaRulesTest, InitFallsBackOnTheDefaultActorThenOnTheTarget) {
    // With neither an actor nor a default actor, the target stands in as its own actor.
    rules.Init(nullptr, &target, nullptr, nullptr);
    EXPECT_EQ(rules.GetActor(), &target);
    EXPECT_FALSE(rules.IsActorCentre());
    EXPECT_EQ(rules.GetActorRow(), 1);
    EXPECT_EQ(rules.GetDivisor(), 1);

    // The target is the first foe: the centre of its side; an actor not given is not a centre.
    game::EnemyBattleUnit foe(nullptr, std::make_unique<game::BattleUnitStatus>());
    // The foe has to be in the roster, since a side's centre is found from the units listed there.
    game::BattleManager::Instance().GetRoster().EnemyUnits().push_back(&foe);
    rules.SetDefaultActor(foe.GetParameters());
    rules.Init(nullptr, foe.GetParameters(), nullptr, nullptr);
    EXPECT_EQ(rules.GetActor(), foe.GetParameters());
    EXPECT_FALSE(rules.IsActorCentre());
    EXPECT_TRUE(rules.IsTargetCentre());
    // The plain target belongs to no unit in the roster, so it cannot be a centre, while the foe
    // now counts as one because it was passed as the actor.
    rules.Init(foe.GetParameters(), &target, nullptr, nullptr);
    EXPECT_TRUE(rules.IsActorCentre());
    EXPECT_FALSE(rules.IsTargetCentre());
}

TEST_F(GameFormulaRulesTest, TheCentreOfEachSide) {
    std::vector<std::unique_ptr<game::OwnedCharacter>> characters;
    std::vector<std::unique_ptr<game::PartyBattleUnit>> units;
    for (int i = 0; i < 3; ++i) {
        characters.push_back(Character());
        // Each unit points at its character, and the roster points at the units. Both vectors hold
        // unique pointers, so the objects stay where they are when a vector grows.
        units.push_back(std::make_unique<game::PartyBattleUnit>(characters.back().get()));
        game::BattleManager::Instance().GetRoster().PartyUnits().push_back(units.back().get());
    }
    EXPECT_FALSE(GameFormulaRules::IsCentreUnit(characters[0]->GetParameters()));
    // Three units give 3 / 2 = 1 in integer division, so the centre is the second unit, at index
    // 1.
    EXPECT_TRUE(GameFormulaRules::IsCentreUnit(characters[1]->GetParameters())) << "index 3 / 2";
    EXPECT_FALSE(GameFormulaRules::IsCentreUnit(&target)) << "a foe while the foes' side is empty";
    EXPECT_FALSE(GameFormulaRules::IsCentreUnit(nullptr));
    EXPECT_EQ(GameFormulaRules::FindUnit(characters[2]->GetParameters()), units[2].get());
    EXPECT_EQ(GameFormulaRules::FindUnit(&target), nullptr);
    // A member without a formation entry falls back on row 1, the same value that Init gave for an
    // actor without a unit.
    EXPECT_EQ(GameFormulaRules::GetRowValue(characters[2]->GetParameters()), 1) << "no formation entry";
}

TEST_F(GameFormulaRulesTest, TheTargetCountDivisorOfMultiTargetScopes) {
    // Int 18 is the scope: 3 reaches several targets and splits the effect among them, while 10
    // reaches one and is not split.
    const auto* spread = Command({{0, 1}, {18, 3}});
    const auto* single = Command({{0, 2}, {18, 10}});
    rules.Init(&actor, &target, spread, nullptr);
    EXPECT_EQ(rules.GetDivisor(), 1) << "no current action";
    CurrentAction(4);
    // Init is repeated after the current action is set, so the divisor is taken from its four
    // targets.
    rules.Init(&actor, &target, spread, nullptr);
    EXPECT_EQ(rules.GetDivisor(), 4);
    rules.Init(&actor, &target, single, nullptr);
    EXPECT_EQ(rules.GetDivisor(), 1);
}

TEST_F(GameFormulaRulesTest, AStoneTargetTakesNothingButARecoveryStaysARecovery) {
    const auto* command = Command({{0, 1}, {9, 500}});
    target.Conditions() = {Condition(2)};
    rules.Init(&actor, &target, command, nullptr);
    // The full hit would be 500 / 1 = 500; the stone condition cuts it to 0 and changes the kind
    // from Hit to Nullified.
    Expect(*rules.CalcDividedDamage(1), 0, BasicActionResult::Nullified, "a 500-point hit");
    // A recovery is cut to 0 as well but keeps its kind, so the kind alone does not show that
    // anything was healed.
    Expect(*rules.CalcFixedRecovery(500), 0, BasicActionResult::Recovery, "a 500-point recovery");
    Expect(*rules.CalcDividedDamage(0), 0, BasicActionResult::Miss, "a miss stays a miss");
}

TEST_F(GameFormulaRulesTest, TheSimpleValues) {
    rules.Init(&actor, &target, Command({{0, 1}, {9, 10}}), nullptr);
    // The target is already at its full 9999 HP, so the figure is limited by the cap of 9999 and
    // not by the HP that are missing.
    Expect(*rules.CalcFixedRecovery(12000), 9999, BasicActionResult::Recovery, "at most 9999");
    // Integer division drops the remainder, so 10 / 3 gives 3.
    Expect(*rules.CalcDividedDamage(3), 3, BasicActionResult::Hit, "10 / 3");
    Expect(*rules.CalcDividedDamage(0), 0, BasicActionResult::Miss, "a divisor of 0 misses");
    target.SetBaseValue(ParameterKind::MaxMp, 999);
    // The share is taken from the maximum: 999 / 8 is 124.875, cut down to 124.
    Expect(*rules.CalcEighthMpRecovery(), 124, BasicActionResult::Recovery, "an eighth of 999 MP");
    Expect(*rules.MakeResult(7), 0, 7, "a plain result");
    Expect(*rules.CalcColumnRecovery(), 10, BasicActionResult::Recovery, "the command's int 9");
    rules.Init(&actor, &target, nullptr, nullptr);
    Expect(*rules.CalcKeyedEffect(), 0, BasicActionResult::Miss, "no command: the empty key");
}

// A target drawing attacks (condition 612) that the cover step armed recovers its armed share instead of
// the command's power, once: the arm is used up, and an unarmed bearer recovers the power.
TEST_F(GameFormulaRulesTest, AnArmedDrawingBearerRecoversItsShareOnce) {
    const auto character = Character();
    game::PartyBattleUnit bearer(character.get());
    // The rules are given the parameters alone and find the unit, and with it the condition
    // behaviours, by searching the roster.
    game::BattleManager::Instance().GetRoster().PartyUnits().push_back(&bearer);
    auto drawing = std::make_shared<game::ConditionBehaviour612>();
    bearer.ConditionBehaviours().push_back(drawing);
    const auto* command = Command({{0, 1}, {9, 10}});
    rules.Init(&actor, character->GetParameters(), command, nullptr);
    // Arming after Init still works, because the behaviour is consulted when the recovery is
    // calculated.
    drawing->Arm(37);
    Expect(*rules.CalcColumnRecovery(), 37, BasicActionResult::Recovery, "the armed share");
    // Using the share clears the arm but not the flag; the two are separate states and must not be
    // reset together.
    EXPECT_FALSE(drawing->IsArmed());
    EXPECT_TRUE(drawing->GetFlag()) << "the cover flag stays for the action tasks";
    Expect(*rules.CalcColumnRecovery(), 10, BasicActionResult::Recovery, "the arm is used up");
    drawing->Arm(0);
    // A share of 0 still replaces the power of 10, so whether the bearer is armed has to be asked
    // of IsArmed and cannot be read from the size of the share.
    Expect(*rules.CalcColumnRecovery(), 0, BasicActionResult::Recovery, "an armed share of 0 counts");
    // The roster holds a bare pointer to a local unit, so it is emptied before that unit is
    // destroyed.
    game::BattleManager::Instance().GetRoster().PartyUnits().clear();
}

TEST_F(GameFormulaRulesTest, TheSameLevelKeyMultipliesThePowerBy8) {
    // Magic 0: the base is the power x 4; variance 255 and magic defence 0 follow.
    const auto* command = Command({{0, 1}, {9, 10}, {14, 255}}, "same.level");
    // A roll of 31 gives the top spread factor, 224 + 31 = 255. This relies on the spread being
    // the first number the calculation draws after seeding; a new roll placed before it would
    // shift the result.
    const int seed = SeedWhere([] { return game::RandomUtil::RangeInclusive(31) == 31; });
    ASSERT_GE(seed, 0);
    // Seeding and Init are repeated for each run, so the two amounts differ through the levels
    // alone.
    const auto run = [&] {
        eng::Random::InitState(seed);
        rules.Init(&actor, &target, command, nullptr);
        return rules.CalcAbilityDamageEx(0, 0, 0)->GetValue(false);
    };
    // Power 10 gives 255 * 40 / 256 + 1 = 40 before defence, and power 80 gives 255 * 320 / 256 +
    // 1 = 319. The 8 goes onto the power ahead of the rounding, so the second amount is not
    // exactly 8 times the first.
    const auto expected = [](std::int32_t power) {
        return game::DamageCalculator::AfterDefense(255 * (power * 4) / 256 + 1, 0);
    };
    actor.SetBaseValue(ParameterKind::Level, 5);
    target.SetBaseValue(ParameterKind::Level, 6);
    EXPECT_EQ(run(), expected(10));
    target.SetBaseValue(ParameterKind::Level, 5);
    EXPECT_EQ(run(), expected(80)) << "equal levels";
}

TEST_F(GameFormulaRulesTest, AnImmuneTargetMissesUnlessTheLinkedListHolds4) {
    // Table B is keyed by record id, so this is immunity to record 5, whose condition id is 77,
    // and not to the knock-out, whose condition id is 5.
    target.BaseTableB() = {{5, 1}};
    rules.Init(&actor, &target, Command({{0, 1}, {14, 255}}), nullptr);
    Expect(*rules.TryInflictCondition(5), 0, BasicActionResult::Miss, "immune to 5");
    // Int 21 names attribute group 9. That the group lists 4 is what lets record 5 through in
    // spite of the immunity.
    rules.Init(&actor, &target, Command({{0, 1}, {14, 255}, {21, 9}}), nullptr);
    Expect(*rules.TryInflictCondition(5), 0, BasicActionResult::Hit, "attribute group 9 lists 4");
    target.BaseTableB() = {{4, 1}};
    Expect(*rules.TryInflictCondition(4), 0, BasicActionResult::Miss, "only condition 5 is let through");
    Expect(*rules.TryInflictCondition(99), 0, BasicActionResult::Miss, "no condition record 99");

    // Record 4 is stopped by the immunity and record 6 is not. One success makes the whole result
    // a Hit, and the list names just the conditions that took.
    const auto taken = rules.TryInflictConditions({4, 6});
    Expect(*taken, 0, BasicActionResult::Hit, "condition 6 takes at rate 255");
    EXPECT_EQ(taken->GetList(), game::ActionResult::Records{Condition(6)});
    const auto none = rules.TryInflictConditions({4, 99});
    Expect(*none, 0, BasicActionResult::Miss, "none takes");
    EXPECT_TRUE(none->GetList().empty());
}

TEST_F(GameFormulaRulesTest, TheStatusRollDecidesBelowRate255) {
    target.SetBaseValue(ParameterKind::MagicEvasion, 64);
    rules.Init(&actor, &target, Command({{0, 1}, {14, 128}}), nullptr);
    // A raw roll of 0 succeeds and one of 255 fails at a rate of 128 against an evasion of 64.
    // These are the two ends of the range, so the test fixes the direction of the roll and not the
    // exact threshold.
    for (const auto& [raw, kind] :
         {std::pair{0, BasicActionResult::Hit}, std::pair{255, BasicActionResult::Miss}}) {
        // The init-capture copies the value because a structured binding cannot be captured by
        // name in C++17.
        const int seed = SeedWhere([raw = raw] { return game::RandomUtil::RangeInclusive(255) == raw; });
        ASSERT_GE(seed, 0);
        eng::Random::InitState(seed);
        Expect(*rules.TryInflictCondition(6), 0, kind, "raw roll " + std::to_string(raw));
    }
    // A held target (condition 604) takes a condition of a kind-2 command type without a roll.
    target.Conditions() = {Condition(3)};
    // Int 14 is 0, so a roll would have next to no chance here. Int 4 names command type 1, and
    // together with the held condition that skips the roll, which is why no seed is set.
    rules.Init(&actor, &target, Command({{0, 1}, {4, 1}, {14, 0}}), nullptr);
    Expect(*rules.TryInflictCondition(6), 0, BasicActionResult::Hit, "command type 1's int 2 is 2");
}

// Id 0 names no condition (the standard calculation's roll): with no condition record 0 in the tables the
// roll still decides, where a missing record of any other id is a miss.
TEST_F(GameFormulaRulesTest, TheConditionlessRollOfId0IsRolledWithoutARecord0) {
    // Id 0 must be let through before the check for a missing record, or the standard calculation
    // would miss every time.
    rules.Init(&actor, &target, Command({{0, 1}, {14, 255}}), nullptr);
    Expect(*rules.TryInflictCondition(0), 0, BasicActionResult::Hit, "rate 255, no record 0");
    Expect(*rules.TryInflictCondition(99), 0, BasicActionResult::Miss, "no condition record 99");
    target.SetBaseValue(ParameterKind::MagicEvasion, 64);
    rules.Init(&actor, &target, Command({{0, 1}, {14, 128}}), nullptr);
    const int seed = SeedWhere([] { return game::RandomUtil::RangeInclusive(255) == 255; });
    ASSERT_GE(seed, 0);
    eng::Random::InitState(seed);
    Expect(*rules.TryInflictCondition(0), 0, BasicActionResult::Miss, "a failed roll below rate 255");
}

TEST_F(GameFormulaRulesTest, AKnockedOutActorOrTargetMisses) {
    actor.Conditions() = {Condition(1)};
    // The hit rate and the command's int 14 are at 255, so that the misses below come from the
    // knock-out and not from a failed roll.
    actor.SetBaseValue(ParameterKind::HitRate, 255);
    rules.Init(&actor, &target, Command({{0, 1}, {9, 20}, {14, 255}}), nullptr);
    Expect(*rules.CalcPhysicalDamage(), 0, BasicActionResult::Miss, "physical");
    Expect(*rules.CalcLevelDamage(), 0, BasicActionResult::Miss, "level damage");
    Expect(*rules.CalcSteal(), 0, BasicActionResult::Miss, "steal");
    actor.Conditions().clear();
    target.Conditions() = {Condition(1)};
    // No new Init is needed after the conditions change, since the knock-out is looked up on each
    // calculation.
    Expect(*rules.CalcAbilityDamageEx(0, 0, 0), 0, BasicActionResult::Miss, "ability");
    Expect(*rules.CalcAbilityDamage(50), 0, BasicActionResult::Miss, "fixed ability");
    Expect(*rules.CalcRecovery(), 0, BasicActionResult::Miss, "recovery");
    Expect(*rules.CalcRecoveryWithPower(50), 0, BasicActionResult::Miss, "recovery with power");
    target.Conditions().clear();
    // With nobody knocked out the given power of 50 comes back unchanged, with no spread applied.
    Expect(*rules.CalcRecoveryWithPower(50), 50, BasicActionResult::Recovery, "recovery with power");
    Expect(*rules.CalcAbilityDamage(50), 50, BasicActionResult::Hit, "fixed ability");
}

TEST_F(GameFormulaRulesTest, TheStealCarriesTheSlotAsItsExtraValue) {
    actor.SetBaseValue(ParameterKind::Level, 99);
    rules.Init(&actor, &target, nullptr, nullptr);
    const auto result = rules.CalcSteal();
    EXPECT_EQ(result->GetKind(), 0);
    // The cast is to a reference, so a result of another type throws and fails the test instead of
    // passing unnoticed.
    EXPECT_EQ(dynamic_cast<const game::ActionResultExtra&>(*result).GetExtra(), 3) << "weights 0, 0, 5";
}

TEST_F(GameFormulaRulesTest, WardArmourCancelsAnEffectLinkedToElement33) {
    auto character = Character();
    character->Equipment()[5] = Accessory(122);
    game::PartyMemberStatus& member = *character->GetParameters();
    // Int 29 leads to record 7 of table 38, whose int 5 is 33; that link is what the worn
    // accessory 122 reacts to.
    rules.Init(&actor, &member, Command({{0, 1}, {14, 255}, {29, 7}}), nullptr);
    Expect(*rules.CalcAbilityDamage(40), 0, BasicActionResult::Nullified, "ward 122");
    // Command and link are as before except for the command id, so 163 is an exemption made by id.
    rules.Init(&actor, &member, Command({{0, 163}, {14, 255}, {29, 7}}), nullptr);
    Expect(*rules.CalcAbilityDamage(40), 40, BasicActionResult::Hit, "command 163 passes the ward");
    rules.Init(&actor, &member, Command({{0, 1}, {14, 255}}), nullptr);
    Expect(*rules.CalcAbilityDamage(40), 40, BasicActionResult::Hit, "no linked record");
}

TEST_F(GameFormulaRulesTest, ABlockingUnitZeroesAPhysicalHit) {
    actor.SetBaseValue(ParameterKind::Level, 10);
    actor.SetBaseValue(ParameterKind::Attack, 20);
    actor.SetBaseValue(ParameterKind::HitRate, 255);
    game::EnemyBattleUnit foe(nullptr, std::make_unique<game::BattleUnitStatus>());
    game::BattleManager::Instance().GetRoster().EnemyUnits().push_back(&foe);
    // The seam replaces the block roll with a certain block, so the outcome does not depend on
    // chance.
    game::BattleSeams::Current().rollBlockChance = [](game::BattleUnit&, const game::MasterRecord*) {
        return true;
    };
    rules.Init(&actor, foe.GetParameters(), Command({{0, 1}}), nullptr);
    const auto blocked = rules.CalcPhysicalDamage();
    EXPECT_EQ(blocked->GetValue(false), 0);
    // A blocked hit has landed for 0, and callers can tell it from a miss by its kind.
    EXPECT_NE(blocked->GetKind(), BasicActionResult::Miss);
    // This target is not in the roster, so there is no unit to roll a block for and the seam's
    // answer has no effect.
    rules.Init(&actor, &target, Command({{0, 1}}), nullptr);
    EXPECT_GT(rules.CalcPhysicalDamage()->GetValue(false), 0) << "a target without a unit blocks nothing";
}

TEST_F(GameFormulaRulesTest, TheGroupCureReadsItsCodeFromTheRegisteredRules) {
    // Int 34 holds 4, the id of the condition record that the target is given further down.
    rules.Init(&actor, &target, Command({{0, 1}, {34, 4}}, "fx.cure"), nullptr);
    Expect(*rules.CalcKeyedEffect(), 0, BasicActionResult::Miss, "the target holds nothing to cure");
    // The keyed effect takes the kind of a cure from the rules registered here, so the same object
    // is used for the call and for the lookup.
    game::BattleSeams::Current().formulaRules = [this] { return &rules; };
    target.Conditions() = {Condition(4)};
    rules.Init(&actor, &target, Command({{0, 1}, {34, 4}}, "fx.cure"), nullptr);
    Expect(*rules.CalcKeyedEffect(), 0, BasicActionResult::Recovery, "the rules' cure result");
}

// Passes the same value as the base fixture's default and spells out that these tests need a
// record with condition id 5.
class KnockOutTest : public GameFormulaRulesTest {
protected:
    KnockOutTest() : GameFormulaRulesTest(true) {}
};

TEST_F(KnockOutTest, OnlyASusceptibleFoeWithoutImmunityIsKnockedOut) {
    rules.Init(&actor, &target, nullptr, nullptr);
    const auto taken = rules.TryKnockOut(1);
    // Success is reported as RecordList and not as Hit, with the record to apply in the list.
    Expect(*taken, 0, BasicActionResult::RecordList, "the knock-out record");
    EXPECT_EQ(taken->GetList(), game::ActionResult::Records{Condition(1)});
    // Record 2 exists, but its condition id is 11, so it is not the knock-out.
    Expect(*rules.TryKnockOut(2), 0, BasicActionResult::Miss, "another record");
    // Immunity is again looked up by record id, 1, and not by condition id 5; the value 2 blocks
    // just as 1 does in the immunity test above.
    target.BaseTableB() = {{1, 2}};
    Expect(*rules.TryKnockOut(1), 0, BasicActionResult::Miss, "immune");
    target.BaseTableB().clear();
    target.SetSusceptible(false);
    Expect(*rules.TryKnockOut(1), 0, BasicActionResult::Miss, "not susceptible");
    // A plain parameter object is not a BattleUnitStatus, so it has no susceptibility to ask for
    // and the attempt misses.
    game::CharacterParameter plain;
    rules.Init(&actor, &plain, nullptr, nullptr);
    Expect(*rules.TryKnockOut(1), 0, BasicActionResult::Miss, "not a foe's status");
}

// Loads the table in which record 1 has condition id 55, so the record that is asked for exists
// but none in the table is a knock-out.
class NoKnockOutRecordTest : public GameFormulaRulesTest {
protected:
    NoKnockOutRecordTest() : GameFormulaRulesTest(false) {}
};

TEST_F(NoKnockOutRecordTest, ATableWithoutAKnockOutRecordMisses) {
    rules.Init(&actor, &target, nullptr, nullptr);
    Expect(*rules.TryKnockOut(1), 0, BasicActionResult::Miss, "no record of condition 5");
}

}  // namespace
