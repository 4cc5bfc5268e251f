/*
 * Checks the rules that decide what a party member's equipment contributes in build variant 6:
 * weapon power per hand, armour sums, weapon elements and the marker accessory. The rules are
 * static and read the equipment slots and conditions of the character they are given, so most
 * tests only equip items, add condition 601 and compare. One test also needs a running battle,
 * because there the current action and the unit's look can replace the equipped weapon. The last
 * test installs the rules in the service hub and reads them back through the member's own
 * parameter getters.
 */
#include "game/battle/formulas/Variant6PartyParameterRules.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>

#include "game/battle/core/BattleActionQueue.h"
#include "game/battle/core/BattleManager.h"
#include "game/battle/core/BattleUnitRoster.h"
#include "game/battle/formulas/FormulaTestSupport.h"
#include "game/battle/units/ConditionBehaviour616.h"
#include "game/battle/units/PartyBattleUnit.h"
#include "game/data/hooks/ServiceHub.h"
#include "game/data/master/AbilityRecord.h"
#include "game/data/master/ConditionRecord.h"
#include "game/state/owned/BattleAction.h"
#include "game/state/owned/BattleActivity.h"
#include "game/state/owned/ParamRules.h"
#include "game/state/owned/PartyMemberStatus.h"
#include "game/system/debug/SharedContext.h"

namespace {

using Rules = game::Variant6PartyParameterRules;

class Variant6PartyParameterRulesTest : public FormulaTest {
protected:
    // The master data has to be loaded before the character is made from it.
    Variant6PartyParameterRulesTest() {
        Load();
        owner = Character();
    }
    // The shared context and the battle activity are process-wide. They are put back here so that
    // a running battle set up by one test does not change the weapon lookup of the next.
    ~Variant6PartyParameterRulesTest() override {
        game::SharedContext::Instance().SetCurrent(nullptr);
        game::BattleActivity::Instance().SetActive(false);
    }
    // Replaces whatever the slot held. Slots 1 and 2 are the hands.
    void Equip(std::int32_t slot, std::shared_ptr<game::OwnedItem> item) {
        owner->Equipment()[slot] = std::move(item);
    }
    // A kind-3 item whose armour record has the id and armour value (int 5).
    std::shared_ptr<game::OwnedItem> Armour(std::int32_t id, std::int32_t value) {
        const game::ContentRecord* item =
            Keep(master_test::MakeRecord<game::ContentRecord>({{0, id}, {2, 3}}));
        const game::Table11Record* armour =
            Keep(master_test::MakeRecord<game::Table11Record>({{0, id}, {5, value}}));
        // The item takes plain pointers to its records, so both go through Keep first instead of
        // ending with this function.
        return std::make_shared<game::OwnedItem>(item, armour, 1, nullptr);
    }
    // The rules look at the conditions on each call, so adding 601 in the middle of a test
    // switches the outcome for equipment that is already worn.
    void Hold601() {
        owner->GetParameters()->Conditions().push_back(
            Keep(master_test::MakeRecord<game::ConditionRecord>({{0, 601}, {1, 601}})));
    }

    std::unique_ptr<game::OwnedCharacter> owner;
};

TEST_F(Variant6PartyParameterRulesTest, TheCondition601RuleCountsPositiveValuesAsOneOnTheWrongSideOfTheRule) {
    struct Case {
        std::int32_t value;
        bool special;
        bool holds601;
        std::int32_t counted;
    };
    // A positive value counts in full when special and holds601 agree, and as 1 when they differ.
    // Zero and negative values pass through unchanged, so the rule never raises 0 to 1.
    const Case cases[] = {
        {50, false, false, 50}, {50, false, true, 1}, {50, true, false, 1},
        {50, true, true, 50},   {0, true, false, 0},  {-3, false, true, -3},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Rules::Contribution(c.value, c.special, c.holds601), c.counted)
            << c.value << (c.special ? " special" : "") << (c.holds601 ? " under 601" : "");
}

TEST_F(Variant6PartyParameterRulesTest, AHandsWeaponPowerFollowsTheRuleWithTheSpecialWeapon) {
    // Int 8 is the weapon's power. Weapon 38 is the special one and weapon 20 an ordinary one, so
    // exactly one of the two counts in full at any time: 50 + 1 = 51 without condition 601 and 1 +
    // 30 = 31 with it.
    Equip(1, Weapon(20, {{0, 20}, {8, 50}}));
    Equip(2, Weapon(38, {{0, 38}, {8, 30}}));
    EXPECT_EQ(Rules::GetWeaponPowerForHand(owner.get(), 1), 50);
    EXPECT_EQ(Rules::GetWeaponPowerForHand(owner.get(), 2), 1) << "weapon 38 outside condition 601";
    EXPECT_EQ(Rules::GetWeaponPowerSum(owner.get()), 51);
    Hold601();
    EXPECT_EQ(Rules::GetWeaponPowerForHand(owner.get(), 1), 1) << "power 50, not special, under 601";
    EXPECT_EQ(Rules::GetWeaponPowerForHand(owner.get(), 2), 30) << "weapon 38 at full power under 601";
    EXPECT_EQ(Rules::GetWeaponPowerSum(owner.get()), 31);
    EXPECT_EQ(Rules::GetWeaponPowerForHand(owner.get(), 7), 30) << "any hand but 1 is slot 2";
}

TEST_F(Variant6PartyParameterRulesTest, AHandWithoutAWeaponGivesNothing) {
    // Hand 1 holds something that is not a weapon and hand 2 is empty. Both cases, and a null
    // character, must give neutral answers instead of a failure.
    Equip(1, Accessory(124));
    for (const game::OwnedCharacter* character : {static_cast<const game::OwnedCharacter*>(owner.get()),
                                                  static_cast<const game::OwnedCharacter*>(nullptr)}) {
        for (const std::int32_t hand : {1, 2}) {
            EXPECT_EQ(Rules::GetWeaponRecordForHand(character, hand), nullptr);
            EXPECT_EQ(Rules::GetWeaponPowerForHand(character, hand), 0);
            EXPECT_EQ(Rules::GetWeaponValue10(character, hand), 0);
            EXPECT_EQ(Rules::GetWeaponValue31(character, hand), 0);
            EXPECT_TRUE(Rules::GetWeaponElements(character, hand).empty());
            EXPECT_TRUE(Rules::GetWeaponKindList(character, hand).empty());
        }
    }
}

TEST_F(Variant6PartyParameterRulesTest, AHandsWeaponGivesItsValuesAndItsElementUnlessNone) {
    Equip(1, Weapon(20, {{0, 20}, {4, 7}, {10, 12}, {31, 3}}));
    // This record sets no int 4, so its element reads as 0 and the list stays empty instead of
    // holding a 0.
    Equip(2, Weapon(21, {{0, 21}}));
    EXPECT_EQ(Rules::GetWeaponValue10(owner.get(), 1), 12);
    EXPECT_EQ(Rules::GetWeaponValue31(owner.get(), 1), 3);
    EXPECT_EQ(Rules::GetWeaponElements(owner.get(), 1), (Rules::IdList{7}));
    EXPECT_TRUE(Rules::GetWeaponElements(owner.get(), 2).empty()) << "element 0 is none";
}

TEST_F(Variant6PartyParameterRulesTest,
       ArmourSumsOverSlotsOneToSixAndTheMarkerIsLookedForInTheAccessorySlots) {
    Equip(1, Armour(50, 4));
    // Slot 3 gets the special armour, so it counts as 1 outside condition 601 while the ordinary 4
    // and 5 count in full. Under 601 the roles swap: 1 + 6 + 1 = 8.
    Equip(3, Armour(Rules::kSpecialArmourIds[0], 6));
    Equip(6, Armour(51, 5));
    Equip(7, Armour(52, 100));
    EXPECT_EQ(Rules::GetArmourValueSum(owner.get()), 4 + 1 + 5) << "slot 7 is not counted";
    Hold601();
    EXPECT_EQ(Rules::GetArmourValueSum(owner.get()), 1 + 6 + 1);
    EXPECT_EQ(Rules::GetArmourValueSum(nullptr), 0);

    EXPECT_FALSE(Rules::HasMarkerAccessory(owner.get()));
    // The same item is tried in slot 3 and then in slot 6, so only the slot can explain the
    // different answers.
    Equip(3, Armour(Rules::kMarkerAccessoryId, 0));
    EXPECT_FALSE(Rules::HasMarkerAccessory(owner.get())) << "slot 3 is no accessory slot";
    Equip(6, Armour(Rules::kMarkerAccessoryId, 0));
    EXPECT_TRUE(Rules::HasMarkerAccessory(owner.get()));
    EXPECT_FALSE(Rules::HasMarkerAccessory(nullptr));
}

// The form rule: the character's own basic attack, flagged, strikes with the weapon of its look's form.
TEST_F(Variant6PartyParameterRulesTest, TheFlaggedBasicAttackOfALookChangedMemberStrikesWithTheFormsWeapon) {
    // The sample's equipment record 2 has power 6.
    Equip(1, Weapon(20, {{0, 20}, {8, 40}}));
    auto run = std::make_shared<game::RunContext>();
    // Each entry pairs a form with a weapon id. Form 3 leads to weapon 2, which exists in the
    // sample data; form 4 leads to weapon 91, which does not.
    run->battle.formTable = {{4, 91}, {3, 2}};
    game::SharedContext::Instance().SetCurrent(run);
    game::PartyBattleUnit unit(owner.get());
    auto look = std::make_shared<game::ConditionBehaviour616>();
    look->SetTransformId(3);
    unit.ConditionBehaviours().push_back(look);
    EXPECT_EQ(Rules::MapUnitToWeaponId(&unit), 2);
    EXPECT_EQ(Rules::MapUnitToWeaponId(nullptr), 0);

    game::BattleManager& battle = game::BattleManager::Instance();
    // The rules get a character, not a unit, so the unit made from this character has to be in the
    // roster for its look to be found.
    battle.GetRoster().AddPartyUnit(&unit);
    game::BattleActivity::Instance().SetActive(true);
    const game::BattleAction::CommandList attack{data->Get<game::AbilityRecord>(1)};
    auto action = std::make_shared<game::BattleAction>(&unit, game::BattleAction::UnitList{}, nullptr,
                                                       &attack, 0, 0, 0, 0, 1, false);
    battle.GetActionQueue().SetCurrentAction(action);
    EXPECT_EQ(Rules::GetWeaponRecordForHand(owner.get(), 1)->GetId(), 20)
        << "the third special flag is clear";
    // The flag is read from the queued action at lookup time, so setting it after SetCurrentAction
    // still takes effect.
    action->specialFlagC = true;
    EXPECT_EQ(Rules::GetWeaponRecordForHand(owner.get(), 1)->GetId(), 2);
    EXPECT_EQ(Rules::GetWeaponPowerForHand(owner.get(), 2), 6) << "the form's weapon serves either hand";
    // A form whose weapon has no record falls back to the equipped weapon instead of giving none.
    look->SetTransformId(4);
    EXPECT_EQ(Rules::GetWeaponRecordForHand(owner.get(), 1)->GetId(), 20) << "weapon 91 does not exist";
    look->SetTransformId(3);
    const game::BattleAction::CommandList other{data->Get<game::AbilityRecord>(2)};
    // Here the flag and the look both fit and only the command differs, which shows that the rule
    // also asks for ability 1.
    battle.GetActionQueue().SetCurrentAction(std::make_shared<game::BattleAction>(
        &unit, game::BattleAction::UnitList{}, nullptr, &other, 0, 0, 0, 0, 1, false));
    battle.GetActionQueue().GetCurrentAction()->specialFlagC = true;
    EXPECT_EQ(Rules::GetWeaponRecordForHand(owner.get(), 1)->GetId(), 20) << "not the basic attack";
    // The roster holds a plain pointer to the local unit, so it must be emptied before the unit
    // goes out of scope.
    battle.GetActionQueue().SetCurrentAction(nullptr);
    battle.GetRoster().PartyUnits().clear();
}

// What the party member's parameter getters see with the rules in the hub's slot: each hand's values, and
// the two hands' power together in the overall attack.
TEST_F(Variant6PartyParameterRulesTest, TheMembersHandValuesComeFromTheRulesAndTheHitRateStaysTheGames) {
    Load({{game::RulesProviderA::kHitRateKey, 80}});
    // The constructor made its character on data without the hit rate key, so a new one is made
    // after this second load.
    owner = Character();
    game::ServiceHub::Instance().SetProvider(game::HubSlot::RulesProviderA, std::make_shared<Rules>());
    Equip(1, Weapon(20, {{0, 20}, {4, 7}, {8, 25}}));
    const game::PartyMemberStatus* status = owner->GetParameters();
    ASSERT_NE(status, nullptr);
    // Hand 2 is still empty, so its attack is the member's value without any weapon and serves as
    // the base for the sums below.
    const std::int32_t withoutWeapon = status->GetEffectiveValueFor(game::ParameterKind::Attack, 2);
    EXPECT_EQ(status->GetEffectiveValueFor(game::ParameterKind::Attack, 1), withoutWeapon + 25);
    // The overall attack, which the menus compare, counts both hands.
    EXPECT_EQ(status->GetEffectiveValue(game::ParameterKind::Attack), withoutWeapon + 25);
    // The second weapon adds its 9 to the 25 of the first, 34 above the base.
    Equip(2, Weapon(21, {{0, 21}, {8, 9}}));
    EXPECT_EQ(status->GetEffectiveValue(game::ParameterKind::Attack), withoutWeapon + 25 + 9);
    const auto elements = status->GetCombinedListAFor(1);
    EXPECT_NE(std::find(elements.begin(), elements.end(), 7), elements.end());
    // The loaded 80 is limited by the cap of the parameter, so the expectation holds whichever of
    // the two is lower.
    EXPECT_EQ(status->GetNaturalValue(game::ParameterKind::HitRate, true),
              std::min(80, game::ParamRules::GetCap(game::ParameterKind::HitRate)));
}

}  // namespace
