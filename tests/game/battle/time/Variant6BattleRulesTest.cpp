/*
 * Checks variant 6's small battle rules one by one against the sample battle, with records made to
 * measure. Some rules take what they need as arguments, while others read shared state such as the
 * queue's current action, the run context or whether a battle is active, so a test sets that state
 * before it asks. Units, items and actions point at records they do not own; the fixture's vectors
 * keep these alive, and its tear-down empties the battle before they go.
 */
#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/math/Random.h"
#include "game/battle/core/BattleActionQueue.h"
#include "game/battle/core/BattleCounterTable.h"
#include "game/battle/time/TimeTestSupport.h"
#include "game/battle/time/Variant6Condition501Chance.h"
#include "game/battle/time/Variant6ConditionChecks.h"
#include "game/battle/time/Variant6ConditionGate.h"
#include "game/battle/time/Variant6HandPoses.h"
#include "game/battle/time/Variant6ItemRules.h"
#include "game/battle/time/Variant6KnockOutItems.h"
#include "game/battle/units/ConditionBehaviour616.h"
#include "game/battle/units/EnemyBattleUnit.h"
#include "game/battle/units/PartyBattleUnit.h"
#include "game/battle/units/PartyUnitView.h"
#include "game/core/log/Log.h"
#include "game/data/master/ConditionRecord.h"
#include "game/data/master/ContentRecord.h"
#include "game/data/master/EnemyRecord.h"
#include "game/data/master/EquipmentRecord.h"
#include "game/data/master/ItemRecord.h"
#include "game/data/master/TableRecords.h"
#include "game/state/owned/BattleUnitStatus.h"
#include "game/state/owned/OwnedCharacter.h"
#include "game/state/owned/OwnedItem.h"
#include "game/state/owned/PartyMemberStatus.h"
#include "game/system/debug/SharedContext.h"

namespace {

using game::ParameterKind;

// Variant 6's small battle rules in the sample battle: the party against formation 1's two Mire Rats.
class Variant6BattleRulesTest : public time_test::TimeSystemTest {
protected:
    void SetUp() override {
        TimeSystemTest::SetUp();
        Battle().SetActive(true);
        // A fixed seed makes the chance rolls repeat from run to run.
        eng::Random::InitState(5);
    }
    // The battle manager is a singleton and outlives the fixture. Its current action and roster
    // hold plain pointers to units that are about to be destroyed, so both are emptied here.
    void TearDown() override {
        Battle().GetActionQueue().SetCurrentAction(nullptr);
        Battle().GetRoster().Clear();
    }

    // Int 1 is the condition the rules test for, such as 5 for a knock-out; int 0 is just the
    // record's own id. The record stays in conditions because the units' condition lists hold
    // plain pointers.
    const game::ConditionRecord* Condition(int id, int conditionId) {
        conditions.push_back(master_test::MakeRecord<game::ConditionRecord>({{0, id}, {1, conditionId}}));
        return static_cast<const game::ConditionRecord*>(conditions.back().get());
    }
    // A foe of its own record id, standing in the roster.
    game::EnemyBattleUnit* Foe(int recordId) {
        records.push_back(master_test::MakeRecord<game::EnemyRecord>({{0, recordId}}));
        auto unit = std::make_unique<game::EnemyBattleUnit>(records.back().get(),
                                                            std::make_unique<game::BattleUnitStatus>());
        unit->SetSlotIndex(8);
        Battle().GetRoster().AddEnemyUnit(unit.get());
        // Moving the unique_ptr does not move the unit, so the pointer given to the roster stays
        // valid.
        extraFoes.push_back(std::move(unit));
        return extraFoes.back().get();
    }
    // The content and the detail share the id. The item keeps pointers into records; a growing
    // vector moves the unique_ptrs, not the records, so the pointers hold.
    std::shared_ptr<game::OwnedItem> Item(int id, int count) {
        // A kind-1 item (int 2) with its item detail.
        records.push_back(master_test::MakeRecord<game::ContentRecord>({{0, id}, {2, 1}}));
        const auto* content = static_cast<const game::ContentRecord*>(records.back().get());
        records.push_back(master_test::MakeRecord<game::ItemRecord>({{0, id}}));
        return std::make_shared<game::OwnedItem>(
            content, static_cast<const game::ItemRecord*>(records.back().get()), count);
    }
    // Makes the action the one the queue executes.
    time_test::ActionPtr Current(game::BattleUnit* actor, std::vector<game::BattleUnit*> targets,
                                 int kind = 0) {
        // The action has no command. The kind given here is the action's own, not that of a
        // command record.
        auto action = Action(actor, nullptr, kind);
        action->targets = std::move(targets);
        Battle().GetActionQueue().SetCurrentAction(action);
        return action;
    }

    std::vector<std::unique_ptr<game::MasterRecord>> conditions;
    std::vector<std::unique_ptr<game::MasterRecord>> records;
    // Declared after records, so the foes are destroyed before the records they point to.
    std::vector<std::unique_ptr<game::EnemyBattleUnit>> extraFoes;
};

TEST_F(Variant6BattleRulesTest, Condition501LandsByTheLevelDifferenceAndTheDoublingRing) {
    // The rule reports the chance of each roll in the battle log, and the lines reach the console
    // under the Error type, which is where the test counts them.
    game::Log::Instance().SetEnabled(game::LogLevel::Battle, true);
    const game::Variant6Condition501Chance rule;
    game::BattleUnit* ada = party[0].get();
    game::BattleUnit* rat = foes[0].get();
    const int actorLevel = ada->GetParameters()->GetLevel();
    const auto* record = Condition(50, 501);
    // Roll receives just the condition record; the actor and the target come from the queue's
    // current action.
    Current(ada, {rat});

    struct Case {
        int levelsAbove;
        bool doubled;
        const char* chanceLine;
        int expectedLandings;  // of 100 rolls; -1: some but not all
    };
    // The chance falls by 5 for each level the target stands above the actor: 100 - 4 * 5 = 80,
    // and 20 levels bring it to 0. The ring doubles 80 to 160, which is logged uncapped and lands
    // every time.
    for (const Case& c :
         {Case{0, false, "501Chance: chance 100", 100}, Case{4, false, "501Chance: chance 80", -1},
          Case{20, false, "501Chance: chance 0", 0}, Case{4, true, "501Chance: doubled chance 160", 100}}) {
        // Set from the actor's level each time, so the differences of the cases do not add up.
        rat->GetParameters()->SetBaseValue(ParameterKind::Level, actorLevel + c.levelsAbove);
        auto& equipment = ada->GetCharacter()->Equipment();
        // The other branch removes the ring, so that no case inherits it from an earlier one.
        if (c.doubled)
            equipment[game::Variant6Condition501Chance::kDoublingKey] = Item(27, 1);
        else
            equipment.erase(game::Variant6Condition501Chance::kDoublingKey);
        // The console keeps its lines from case to case, so the 100 new ones are measured against
        // this count.
        const std::size_t before = console().Count(eng::LogType::Error, c.chanceLine);
        int landings = 0;
        for (int roll = 0; roll < 100; ++roll)
            landings += rule.Roll(record) ? 1 : 0;
        EXPECT_EQ(console().Count(eng::LogType::Error, c.chanceLine), before + 100) << c.chanceLine;
        // About 80 landings are likely; the wide bounds spare the test from depending on the exact
        // draws.
        if (c.expectedLandings < 0) {
            EXPECT_GT(landings, 50) << c.chanceLine;
            EXPECT_LT(landings, 100) << c.chanceLine;
        } else {
            EXPECT_EQ(landings, c.expectedLandings) << c.chanceLine;
        }
    }

    EXPECT_TRUE(rule.Roll(Condition(51, 407))) << "another condition always lands";
    EXPECT_TRUE(rule.Roll(nullptr));
    // Equal levels give a chance of 100 again, so the refusal below can come from the removal
    // alone.
    rat->GetParameters()->SetBaseValue(ParameterKind::Level, actorLevel);
    rat->SetRemoved(true);
    EXPECT_FALSE(rule.Roll(record)) << "never on a removed target";
}

TEST_F(Variant6BattleRulesTest, AnItemUseGoesAheadByTheChanceOfTheLevelsLastDigit) {
    struct Case {
        int value;
        int chance;
    };
    // The cases fit 55 - 5 * digit, with digit 0 giving 100: 13 has digit 3 and gives 40, 9 gives
    // 10. Negative values use the remainder counted upwards, so -7 has digit 3 as well, and
    // INT_MIN, which ends in 8, has digit 2 and gives 45.
    for (const Case& c : {Case{13, 40}, Case{20, 100}, Case{0, 100}, Case{9, 10}, Case{-7, 40},
                          Case{-10, 100}, Case{INT_MIN, 45}})
        EXPECT_EQ(game::Variant6ItemRules::ChanceOf(c.value), c.chance) << c.value;

    const game::Variant6ItemRules rules;
    game::OwnedCharacter& ada = *party[0]->GetCharacter();
    ada.GetParameters()->SetPermanentBonus(ParameterKind::Level, 20);
    // Makes sure the level ends in 0 after the bonus; otherwise the uses below would depend on a
    // roll.
    ASSERT_EQ(game::Variant6ItemRules::ChanceOf(ada.GetParameters()->GetLevel()), 100);
    // Filled beforehand to show that a refused use clears the text instead of leaving it alone.
    std::string text = "stale";
    auto other = Item(24, 3);
    rules.TryUseItem(&ada, 24, other.get(), text);
    EXPECT_EQ(text, "") << "only item 25 is used so";
    EXPECT_EQ(other->GetCount(), 3);

    auto tonic = Item(25, 3);
    // Each use takes one from the stock, 3 to 2 to 1, while the battle's counter for item 25 goes
    // up to 1 and then 2.
    for (int use = 1; use <= 2; ++use) {
        rules.TryUseItem(&ada, 25, tonic.get(), text);
        EXPECT_EQ(text, game::Variant6ItemRules::kUsedItemNoticeKey);
        EXPECT_EQ(tonic->GetCount(), 3 - use) << "a chance of 100 uses it whatever the roll";
        EXPECT_EQ(Battle().GetCounterTable().GetUseCount(25), use);
    }
    EXPECT_EQ(ada.UsedItems(), (game::OwnedCharacter::UsedItemTable{{25, 1}}))
        << "the used-item table records the item once, however often it is used";
    // Without a character nothing is used, and the notice of the use before is cleared.
    rules.TryUseItem(nullptr, 25, tonic.get(), text);
    EXPECT_EQ(text, "");
}

TEST_F(Variant6BattleRulesTest, AnItemUseChangesNoPlaceWhenTheStockHoldsNoEmptyItemForTheKey) {
    const game::Variant6ItemRules rules;
    game::OwnedCharacter& ada = *party[0]->GetCharacter();
    ada.GetParameters()->SetPermanentBonus(ParameterKind::Level, 20);
    auto tonic = Item(25, 2);
    std::string text;

    // A stock without an empty item fitting the key leaves the character's places as they were.
    const auto placesBefore = ada.Equipment().size();
    rules.TryUseItem(&ada, 25, tonic.get(), text);
    EXPECT_EQ(text, game::Variant6ItemRules::kUsedItemNoticeKey);
    EXPECT_EQ(ada.Equipment().size(), placesBefore);
    // Nor may an empty place appear under the key, as a mere lookup with operator[] would create
    // one. The use itself still counts and is recorded.
    EXPECT_FALSE(ada.Equipment().contains(25));
    EXPECT_EQ(ada.UsedItems().at(25), 1);
}

TEST_F(Variant6BattleRulesTest, HandPosesFollowTheMembersWeaponFormAndAnActionOfKindThree) {
    const game::Variant6HandPoses poses;
    auto* member = party[0].get();
    eng::GameObject* object = eng::GameObject::Create("member view");
    object->AddComponent<game::PartyUnitView>();
    // The pose methods receive the view object alone, so the member must hold it as its view to be
    // found.
    member->SetView(eng::Ref<eng::Object>(object));

    struct Case {
        int form;
        int a, b, c, d;
    };
    // A form's four poses are consecutive numbers, in the order C, B, D, A: form 3 has 51, 52, 53
    // and 54. Forms 2 and 8 share a set, and form 9 falls back to the set used for 0.
    for (const Case& c : {Case{0, 15, 13, 12, 14}, Case{3, 54, 52, 51, 53}, Case{2, 38, 36, 35, 37},
                          Case{8, 38, 36, 35, 37}, Case{7, 58, 56, 55, 57}, Case{9, 15, 13, 12, 14}}) {
        member->displayValueA = c.form;
        // With both display values at 0 the form is 1. An unlisted form such as 9 is still
        // returned as it is; just its poses fall back.
        EXPECT_EQ(poses.GetWeaponForm(object, false), c.form == 0 ? 1 : c.form);
        EXPECT_EQ(poses.GetPoseA(object), c.a) << c.form;
        EXPECT_EQ(poses.GetPoseB(object), c.b) << c.form;
        EXPECT_EQ(poses.GetPoseC(object), c.c) << c.form;
        EXPECT_EQ(poses.GetPoseD(object), c.d) << c.form;
    }
    member->displayValueA = 0;
    member->displayValueB = 4;
    EXPECT_EQ(poses.GetPoseB(object), 40) << "the second display value when the first is 0";

    // From here the queue's current action has the kind that overrides poses A and D with 72, even
    // for a null view.
    Current(member, {}, game::Variant6HandPoses::kPlainActionKind);
    EXPECT_EQ(poses.GetPoseA(object), 72);
    EXPECT_EQ(poses.GetPoseD(object), 72);
    EXPECT_EQ(poses.GetPoseA(nullptr), 72) << "whatever the view";
    EXPECT_EQ(poses.GetPoseB(object), 40) << "B and C do not look at the action";
    // Form 4 starts at 39, so C is 39 and B is 40.
    EXPECT_EQ(poses.GetPoseC(object), 39);
    EXPECT_EQ(poses.GetWeaponForm(nullptr, true), 1);
    EXPECT_EQ(game::Variant6HandPoses::GetHandEntry(object, false), nullptr) << "the view has no hand";
}

TEST_F(Variant6BattleRulesTest, ATransformedMembersWeaponFormIsTheRunContextsFirstEntryOfItsForm) {
    const game::Variant6HandPoses poses;
    auto* member = party[0].get();
    eng::GameObject* object = eng::GameObject::Create("member view");
    object->AddComponent<game::PartyUnitView>();
    member->SetView(eng::Ref<eng::Object>(object));
    // A value that differs from the answers expected while transformed, so a 3 would show that the
    // transformation was ignored.
    member->displayValueA = 3;
    auto transformation = std::make_shared<game::ConditionBehaviour616>();
    transformation->SetTransformId(7);
    // The presence of this behaviour is what makes the member count as transformed.
    member->ConditionBehaviours().push_back(transformation);

    game::SharedContext::Instance().SetCurrent(nullptr);
    EXPECT_EQ(poses.GetWeaponForm(object, false), 1)
        << "no run context: the bare hand, not the display value";
    auto run = std::make_shared<game::RunContext>();
    game::SharedContext::Instance().SetCurrent(run);
    EXPECT_EQ(poses.GetWeaponForm(object, false), 1) << "no entry of the form";
    // The pairs hold a transform id and a weapon form. Id 7 matches the second and third, and the
    // earlier one gives 4; id 6 gives 2.
    run->weaponFormEntries = {{6, 2}, {7, 4}, {7, 5}};
    EXPECT_EQ(poses.GetWeaponForm(object, false), 4) << "the first entry of the form answers";
    EXPECT_EQ(poses.GetPoseB(object), 40);
    transformation->SetTransformId(6);
    EXPECT_EQ(poses.GetWeaponForm(object, true), 2);

    member->ConditionBehaviours().clear();
    EXPECT_EQ(poses.GetWeaponForm(object, false), 3) << "untransformed: the display value again";
    // The shared context outlives the test, so the run is taken out again.
    game::SharedContext::Instance().SetCurrent(nullptr);
}

TEST_F(Variant6BattleRulesTest, ConditionChecksAndTheGateAnswerByRecordAndUnit) {
    const game::Variant6ConditionChecks checks;
    game::BattleUnitStatus* ada = party[0]->GetParameters();
    game::BattleUnitStatus* rat = foes[0]->GetParameters();
    const auto* knockOut = Condition(1, 5);
    const auto* linked = Condition(2, 501);

    // Asked before the foe holds condition 5, so that the change of answer below is due to that
    // condition.
    EXPECT_FALSE(checks.IsSpecialCase(ada, rat, Condition(3, 601)));
    rat->Conditions().push_back(knockOut);
    EXPECT_TRUE(checks.IsSpecialCase(ada, rat, Condition(4, 601))) << "601: the second holds 5";
    EXPECT_TRUE(checks.IsSpecialCase(nullptr, rat, Condition(5, 515))) << "515: no first holds nothing";
    // For 515 it is the first status that decides: a null one gives true, one holding 501 gives
    // false.
    ada->Conditions().push_back(linked);
    EXPECT_FALSE(checks.IsSpecialCase(ada, rat, Condition(6, 515)));
    EXPECT_FALSE(checks.IsSpecialCase(ada, rat, Condition(7, 605)));
    game::EnemyBattleUnit* special = Foe(game::Variant6ConditionChecks::kSpecialRecordId);
    EXPECT_TRUE(checks.IsSpecialCase(ada, special->GetParameters(), Condition(8, 605)))
        << "605: the second's unit stems from record 351";
    // 407 has no rule among these checks and is no special case.
    EXPECT_FALSE(checks.IsSpecialCase(ada, rat, Condition(9, 407)));

    const auto plain = master_test::MakeRecord<game::AbilityRecord>({{0, 14}, {4, 1}});
    const auto kindThree = master_test::MakeRecord<game::AbilityRecord>({{0, 15}, {4, 3}});
    // Has the same kind as the plain record, so it is refused for its id, 606.
    const auto blocked = master_test::MakeRecord<game::AbilityRecord>({{0, 606}, {4, 1}});
    // The arguments are the status, the command and the using unit. A null command is allowed and
    // a null unit does no harm, but a null status is refused.
    EXPECT_TRUE(checks.IsAllowed(ada, plain.get(), nullptr));
    EXPECT_TRUE(checks.IsAllowed(ada, nullptr, foes[0].get()));
    EXPECT_FALSE(checks.IsAllowed(ada, kindThree.get(), nullptr)) << "kind 3, whatever else holds";
    EXPECT_FALSE(checks.IsAllowed(ada, blocked.get(), nullptr));
    // The status and the command are those allowed above; the user's record alone brings the
    // refusal.
    EXPECT_FALSE(checks.IsAllowed(ada, plain.get(), Foe(33))) << "a user of record 33";
    EXPECT_FALSE(checks.IsAllowed(nullptr, plain.get(), nullptr));
    // The hand-linked command: refused to a member wearing record 351 in a hand, unless it holds 34.
    const auto handLinked = master_test::MakeRecord<game::AbilityRecord>(
        {{0, 16}, {4, 1}}, {{0, std::string(game::Variant6ConditionChecks::kHandLinkedText)}});
    EXPECT_TRUE(checks.IsAllowed(ada, handLinked.get(), nullptr));
    // Key 6 is one of the hand places. The constant that served as an enemy record id above is the
    // item's id here.
    party[0]->GetCharacter()->Equipment()[6] = Item(game::Variant6ConditionChecks::kSpecialRecordId, 1);
    EXPECT_FALSE(checks.IsAllowed(ada, handLinked.get(), nullptr));
    EXPECT_TRUE(checks.IsAllowed(foes[0]->GetParameters(), handLinked.get(), nullptr))
        << "a foe wears nothing";
    ada->Conditions().push_back(Condition(10, 34));
    EXPECT_TRUE(checks.IsAllowed(ada, handLinked.get(), nullptr)) << "condition 34 lifts the refusal";

    const game::Variant6ConditionGate gate;
    // The gate goes by the command's id, 240; a null status or command is not gated.
    const auto gated = master_test::MakeRecord<game::AbilityRecord>({{0, 240}});
    EXPECT_TRUE(gate.IsGated(ada, gated.get()));
    EXPECT_FALSE(gate.IsGated(ada, plain.get()));
    EXPECT_FALSE(gate.IsGated(ada, nullptr));
    EXPECT_FALSE(gate.IsGated(nullptr, gated.get()));
    // Left to the end because an inactive status makes both rules answer false, which would hide
    // the reasons tested above.
    ada->SetInactive(true);
    EXPECT_FALSE(checks.IsAllowed(ada, plain.get(), nullptr)) << "an inactive unit uses nothing";
    EXPECT_FALSE(gate.IsGated(ada, gated.get()));
}

TEST_F(Variant6BattleRulesTest, Command504IsMarkedWhenTheFirstAbleMemberLearnedNoMatchingEntry) {
    const game::Variant6ItemRules rules;
    const auto* marked = Command(900, game::Variant6ItemRules::kMarkedCommandKind);
    auto action = Action(party[1].get(), marked);
    // The acting member is party[1], but the rule asks the first member able to act, who has
    // learned no matching entry in the sample data.
    rules.MarkCommand504(*action);
    EXPECT_TRUE(action->userFlag);

    auto attack = Action(party[1].get(), Command(901, 1));
    rules.MarkCommand504(*attack);
    EXPECT_FALSE(attack->userFlag) << "only a command of kind 504";

    // With every member knocked out there is no one to ask.
    const auto* knockOut = Condition(1, 5);
    for (auto& member : party)
        member->GetParameters()->Conditions().push_back(knockOut);
    // A new action, because the flag of the first one is already set and would hide the result.
    auto unasked = Action(party[1].get(), marked);
    rules.MarkCommand504(*unasked);
    EXPECT_FALSE(unasked->userFlag);
}

TEST_F(Variant6BattleRulesTest, AChainActionOfRecord180StopsWhileAnotherTargetIsDown) {
    const game::Variant6ItemRules rules;
    game::EnemyBattleUnit* chainer = Foe(180);
    auto chain = Action(chainer, Command(216, 1));
    // The chainer is among its own targets; the rule looks at the others.
    chain->targets = {chainer, party[0].get(), party[1].get()};
    EXPECT_TRUE(rules.AllowsChainAction(*chain, chainer));
    // One fallen target is enough to stop the chain, although party[0] still stands.
    party[1]->GetParameters()->Conditions().push_back(Condition(1, 5));
    EXPECT_FALSE(rules.AllowsChainAction(*chain, chainer));
    EXPECT_TRUE(rules.AllowsChainAction(*chain, foes[0].get())) << "another unit's chain goes on";
    EXPECT_TRUE(rules.AllowsChainAction(*chain, nullptr));
    // The same user and the same fallen target, but command 14 instead of 216, so the rule does
    // not apply.
    auto attack = Action(chainer, Command(14, 1));
    attack->targets = chain->targets;
    EXPECT_TRUE(rules.AllowsChainAction(*attack, chainer)) << "not a chain command";
}

TEST_F(Variant6BattleRulesTest, AMembersKnockOutAppliesTheModifierGroupsOfTheListedItemsItWears) {
    // Modifier group 77 adds 5 to kind 6 (the speed); group 78 adds 9 to it.
    master_test::PutRecord<game::Table63Record>({{0, 9001}, {1, 77}, {2, 6}, {3, 1}, {4, 5}});
    master_test::PutRecord<game::Table63Record>({{0, 9002}, {1, 78}, {2, 6}, {3, 1}, {4, 9}});
    // Builds a worn item from a content record of kind 2 and an equipment record whose int 16
    // names the modifier group; 0 stands for no group.
    auto worn = [this](int id, int group) {
        records.push_back(master_test::MakeRecord<game::ContentRecord>({{0, id}, {2, 2}}));
        const auto* content = static_cast<const game::ContentRecord*>(records.back().get());
        records.push_back(master_test::MakeRecord<game::EquipmentRecord>({{0, id}, {16, group}}));
        return std::make_shared<game::OwnedItem>(
            content, static_cast<const game::EquipmentRecord*>(records.back().get()), 1, nullptr);
    };
    game::OwnedCharacter& ada = *party[0]->GetCharacter();
    ada.Equipment()[20] = worn(61, 77);  // listed
    ada.Equipment()[21] = worn(60, 78);  // not listed
    ada.Equipment()[22] = worn(62, 0);   // listed, no group
    game::BattleUnitStatus* parameters = party[0]->GetParameters();
    const int before = parameters->GetBattleModifier(ParameterKind::Kind6);
    const game::Variant6KnockOutItems rule;

    // Each of these two calls misses one condition: the first is no knock-out, the second is a
    // knock-out but not of a member.
    rule.ApplyKnockOutItems(parameters, Condition(2, 407));
    rule.ApplyKnockOutItems(foes[0]->GetParameters(), Condition(3, 5));
    EXPECT_EQ(parameters->GetBattleModifier(ParameterKind::Kind6), before) << "only a member's knock-out";
    rule.ApplyKnockOutItems(parameters, Condition(1, 5));
    // Item 60 would have added 9 for a total of 14, and item 62 adds nothing, having no group.
    EXPECT_EQ(parameters->GetBattleModifier(ParameterKind::Kind6), before + 5) << "item 61's group, not 60's";
    // With the battle inactive the same call adds nothing; otherwise the modifier would rise by
    // another 5.
    Battle().SetActive(false);
    rule.ApplyKnockOutItems(parameters, Condition(4, 5));
    EXPECT_EQ(parameters->GetBattleModifier(ParameterKind::Kind6), before + 5) << "only while a battle runs";
}

}  // namespace
