/*
 * Checks the special-case tables of the damage formulas: accessory bonuses and multipliers, dice
 * damage, criticals paid with MP, rules tied to the item in a hand, and multipliers of the running
 * action. Each test dresses one character through Equip and asks CalcTables about it, with the
 * answers of the battle rules switched through the fixture's rules member. Dice and MP costs come
 * from the global random generator, so those tests seed it first. The shown dice and the current
 * action live in the BattleManager singleton, so a test that sets the action has to clear it
 * again.
 */
#include "game/battle/formulas/CalcTables.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "game/battle/core/BattleManager.h"
#include "game/battle/formulas/FormulaTestSupport.h"
#include "game/battle/units/PartyBattleUnit.h"
#include "game/core/RandomUtil.h"
#include "game/data/master/AbilityRecord.h"
#include "game/state/owned/BattleAction.h"
#include "game/state/owned/PartyMemberStatus.h"

namespace {

using formula_test::SeedWhere;
using game::CalcTables;
using Dice = std::vector<std::int32_t>;

class CalcTablesTest : public FormulaTest {
protected:
    // Load() must come first, because Character() takes its record from the loaded data.
    CalcTablesTest() {
        Load();
        owner = Character();
    }
    // Puts the item in the slot in place of whatever was there. The tests use slots 1 and 2 for
    // the hands and 5 and 6 for accessories.
    void Equip(std::int32_t slot, std::shared_ptr<game::OwnedItem> item) {
        owner->Equipment()[slot] = std::move(item);
    }

    std::unique_ptr<game::OwnedCharacter> owner;
};

TEST_F(CalcTablesTest, TheAccessoryBonusCountsTheMatchesOfKey0) {
    // Starting at -1 shows that the call itself writes 0 when nothing matches.
    std::int32_t count = -1;
    EXPECT_EQ(CalcTables::GetAccessoryBonus(0, owner.get(), count), 0.0f);
    EXPECT_EQ(count, 0);
    EXPECT_EQ(CalcTables::GetAccessoryBonus(0, nullptr, count), 0.0f);
    Equip(5, Accessory(98));
    EXPECT_EQ(CalcTables::GetAccessoryBonus(0, owner.get(), count), 1.25f);
    EXPECT_EQ(count, 1);
    Equip(6, Accessory(104));
    // The bonus belongs to the number of matches and is not added up per item: one match gives
    // 1.25, two give 1.5.
    EXPECT_EQ(CalcTables::GetAccessoryBonus(0, owner.get(), count), 1.5f);
    EXPECT_EQ(count, 2);
    EXPECT_EQ(CalcTables::GetAccessoryBonus(1, owner.get(), count), 0.0f);
    EXPECT_EQ(count, 0) << "no bonus list under key 1";
    // The same item counts once per matching id of the list.
    EXPECT_EQ(CalcTables::CountAccessoriesIn(owner.get(), {98, 98, 7}), 2);
}

TEST_F(CalcTablesTest, AccessoryMultipliersApplyByKeyAndTheirOwnRule) {
    EXPECT_EQ(CalcTables::GetAccessoryMultiplier(0, owner.get()), 0.0f) << "no accessory";
    Equip(5, Accessory(114));
    EXPECT_EQ(CalcTables::GetAccessoryMultiplier(0, owner.get()), 0.5f);
    Equip(6, Accessory(112));
    EXPECT_EQ(CalcTables::GetAccessoryMultiplier(1, owner.get()), 0.0f)
        << "the variant does not accept the owner";
    // The base fixture hands out a pointer to rules, so the changed answer takes effect on the
    // next call without loading again.
    rules.ownerChecked = true;
    EXPECT_EQ(CalcTables::GetAccessoryMultiplier(1, owner.get()), 0.75f);
    Equip(5, Accessory(99));
    EXPECT_EQ(CalcTables::GetAccessoryMultiplier(2, owner.get()), 1.25f);
    // A key without a multiplier gives 0, the same answer as a missing accessory, so callers can't
    // tell the two apart by the value.
    EXPECT_EQ(CalcTables::GetAccessoryMultiplier(7, owner.get()), 0.0f);

    // Key 3: the paired weapon in exactly one hand, beside a weapon flagged in int 17.
    Equip(5, Accessory(111));
    Equip(1, Weapon(93, {{0, 93}}));
    Equip(2, Weapon(93, {{0, 93}}));
    EXPECT_EQ(CalcTables::GetAccessoryMultiplier(3, owner.get()), 0.0f) << "93 in both hands";
    // Column 17 set to 1 is the flag; the same weapon without it, a few lines below, brings the
    // multiplier back to 0.
    Equip(2, Weapon(20, {{0, 20}, {17, 1}}));
    EXPECT_EQ(CalcTables::GetAccessoryMultiplier(3, owner.get()), 2.0f);
    Equip(2, Weapon(20, {{0, 20}}));
    EXPECT_EQ(CalcTables::GetAccessoryMultiplier(3, owner.get()), 0.0f) << "the other weapon is not flagged";
    EXPECT_EQ(CalcTables::GetAccessoryMultiplier(3, nullptr), 0.0f);
}

TEST_F(CalcTablesTest, DiceGiveEqualFacesToAPowerAndOthersTheirProductCappedAt9999) {
    struct Case {
        Dice dice;
        std::int32_t level;
        std::int32_t damage;
    };
    // Equal faces {3, 3} at level 10 give 27 * 10 * 2 = 540, where 27 is 3 cubed; mixed faces {4,
    // 5} give 20 * 10 * 2 = 400. Three sixes at level 99 go far past the cap, and level 0 brings
    // any roll to 0.
    const Case cases[] = {
        {{3, 3}, 10, 540}, {{4, 5}, 10, 400}, {{6, 6, 6}, 99, 9999}, {{1, 2, 3}, 5, 60}, {{2, 2}, 0, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CalcTables::DiceDamage(c.dice, c.level), c.damage)
            << c.dice.size() << " dice at " << c.level;
}

TEST_F(CalcTablesTest, ADiceWeaponRollsThroughTheSeededGeneratorAndShowsItsDice) {
    std::int32_t damage = -1;
    Equip(1, Weapon(30, {{0, 30}}, "weapon.sword"));
    EXPECT_FALSE(CalcTables::TryRollDiceDamage(owner.get(), 1, damage));
    EXPECT_EQ(damage, 0);

    Equip(1, Weapon(31, {{0, 31}}, "weapon.two_dice"));
    // The lambda has to draw with the same bounds and in the same order as the weapon does,
    // otherwise the seed found would not produce two threes in the real roll.
    const int seed = SeedWhere([] {
        return game::RandomUtil::RangeInclusiveFrom(1, 6) == 3 &&
               game::RandomUtil::RangeInclusiveFrom(1, 6) == 3;
    });
    ASSERT_GE(seed, 0);
    // The search leaves the generator after the two draws, so it is seeded again to let the weapon
    // see them from the start.
    eng::Random::InitState(seed);
    const std::int32_t level = owner->GetParameters()->GetLevel();
    ASSERT_TRUE(CalcTables::TryRollDiceDamage(owner.get(), 1, damage));
    // 27 is 3 cubed, as two equal faces count as a power; the level is read from the character, so
    // the check doesn't depend on its record's value.
    EXPECT_EQ(damage, 27 * level * 2);
    EXPECT_EQ(game::BattleManager::Instance().GetDiceHolder().GetShownDice(), (Dice{3, 3}));
    EXPECT_FALSE(CalcTables::TryRollDiceDamage(owner.get(), 2, damage)) << "the other hand is empty";
}

TEST_F(CalcTablesTest, AnMpPaidCriticalCostsTenToTwentyAndNeedsTheMp) {
    // The item id is 60 but the weapon record id is 40, and it is 40 that table79 lists among the
    // MP-critical weapons.
    Equip(1, Weapon(60, {{0, 40}}));
    const auto command = master_test::MakeRecord<game::AbilityRecord>({{0, 3}});
    // Command 8 is the excluded command of table79, so it is refused even once the owner
    // qualifies.
    const auto excluded = master_test::MakeRecord<game::AbilityRecord>({{0, 8}});
    std::int32_t cost = -1;
    EXPECT_FALSE(CalcTables::TryMpCritical(owner.get(), command.get(), 1, cost))
        << "the owner does not qualify";
    EXPECT_EQ(cost, 0);
    // This saved value is what makes the owner qualify; from here on a refusal comes from the
    // command, the hand or the MP.
    owner->SetSavedIntB(1);
    EXPECT_FALSE(CalcTables::TryMpCritical(owner.get(), excluded.get(), 1, cost));
    EXPECT_FALSE(CalcTables::TryMpCritical(owner.get(), command.get(), 2, cost))
        << "no such weapon in hand 2";

    game::PartyMemberStatus& status = *owner->GetParameters();
    // The cost is random from 10 to 20, so many seeds are tried: 20 MP covers each cost, while 15
    // MP covers only costs up to 15.
    for (int seed = 0; seed < 40; ++seed) {
        eng::Random::InitState(seed);
        status.SetCurrentMp(20);
        EXPECT_TRUE(CalcTables::TryMpCritical(owner.get(), command.get(), 1, cost)) << "20 MP always pays";
        EXPECT_GE(cost, 10);
        EXPECT_LE(cost, 20);
        status.SetCurrentMp(15);
        const bool paid = CalcTables::TryMpCritical(owner.get(), command.get(), 1, cost);
        // The cost is reported even when the MP falls short: a drawn 18 returns false with cost
        // 18, while a drawn 12 returns true.
        EXPECT_EQ(paid, cost <= 15) << cost;
        EXPECT_EQ(status.GetCurrentMp(), 15) << "paying is the caller's";
    }
}

TEST_F(CalcTablesTest, HandRulesReadTheItemInTheGivenHand) {
    const auto command = master_test::MakeRecord<game::AbilityRecord>({{0, 3}});
    Equip(1, Weapon(112, {{0, 53}}));
    Equip(2, Weapon(116, {{0, 5}}));
    EXPECT_TRUE(CalcTables::IsDrainAttack(owner.get(), 3, 1));
    EXPECT_FALSE(CalcTables::IsDrainAttack(owner.get(), 9, 1)) << "command 9 never drains";
    EXPECT_FALSE(CalcTables::IsDrainAttack(owner.get(), 3, 2));
    EXPECT_TRUE(CalcTables::HoldsFixedItemInHand(owner.get(), 2));
    EXPECT_FALSE(CalcTables::HoldsFixedItemInHand(owner.get(), 1));
    EXPECT_FALSE(CalcTables::IsItemInHand(owner.get(), 112, 5)) << "only the hands";

    EXPECT_FALSE(CalcTables::IsHealingWeaponAttack(owner.get(), command.get(), 1)) << "not a weapon command";
    // Only the rule's answer changes between the two calls, so the weapon and the weapon command
    // are both needed.
    rules.weaponCommand = true;
    EXPECT_TRUE(CalcTables::IsHealingWeaponAttack(owner.get(), command.get(), 1)) << "weapon record 53";
    EXPECT_FALSE(CalcTables::IsHealingWeaponAttack(owner.get(), command.get(), 2));

    // Both items have id 7; the id of the use record, 35 against 36, decides.
    EXPECT_TRUE(CalcTables::IsDefenseIgnoringItem(Item(7, {{0, 35}}).get()));
    EXPECT_FALSE(CalcTables::IsDefenseIgnoringItem(Item(7, {{0, 36}}).get()));
    EXPECT_FALSE(CalcTables::IsDefenseIgnoringItem(nullptr));
    EXPECT_TRUE(CalcTables::IsRowExemptCommand(6));
    EXPECT_FALSE(CalcTables::IsRowExemptCommand(7));
}

TEST_F(CalcTablesTest, TheMultipliersOfTheActionAndOfAKind16Command) {
    game::BattleAction action;
    EXPECT_EQ(CalcTables::GetActionKindMultiplier(nullptr), 1.0f);
    EXPECT_EQ(CalcTables::GetActionKindMultiplier(&action), 1.0f);
    // Kind 2 gives 1.5 and kind 3 gives 3.0; an action left at its default counts like no action,
    // 1.0.
    action.multiplierKind = 2;
    EXPECT_EQ(CalcTables::GetActionKindMultiplier(&action), 1.5f);
    action.multiplierKind = 3;
    EXPECT_EQ(CalcTables::GetActionKindMultiplier(&action), 3.0f);

    EXPECT_EQ(CalcTables::GetWeaponKindMultiplier(1), 1.0f) << "no running action";
    game::PartyBattleUnit unit(owner.get());
    const auto kind16 = master_test::MakeRecord<game::AbilityRecord>({{0, 3}, {4, 16}});
    const game::BattleAction::CommandList commands{kind16.get()};
    auto running = std::make_shared<game::BattleAction>(&unit, game::BattleAction::UnitList{}, nullptr,
                                                        &commands, 0, 0, 0, 0, 1, false);
    // GetWeaponKindMultiplier is given only a hand and finds the command through the queue's
    // current action, so the action must be set before the calls. The unit and the command list
    // are declared earlier than the action and so are destroyed after it.
    game::BattleManager::Instance().GetActionQueue().SetCurrentAction(running);
    Equip(1, Weapon(20, {{0, 20}, {3, 6}}));
    Equip(2, Weapon(21, {{0, 21}, {3, 2}}));
    // Column 3 of the weapon picks the factor under a kind 16 command: 6 gives 2.0 and 2 gives
    // 1.5.
    EXPECT_EQ(CalcTables::GetWeaponKindMultiplier(1), 2.0f);
    EXPECT_EQ(CalcTables::GetWeaponKindMultiplier(2), 1.5f);
    EXPECT_EQ(CalcTables::GetWeaponKindMultiplier(0), 1.5f);
    // The queue belongs to a singleton that outlives this test; a leftover action would upset
    // later checks that expect none.
    game::BattleManager::Instance().GetActionQueue().SetCurrentAction(nullptr);
}

}  // namespace
