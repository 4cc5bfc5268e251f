/*
 * Drives the two behaviours that pick a party member's action without a player, and judges them by
 * the actions that arrive in `posted`. The first fixture writes small tables, abilities and menu
 * commands; a test then places units, links menu commands to a character and calls one step of the
 * choice. The second fixture reuses those tables and adds a command that a condition can seal.
 * Both helpers link the menu before Init, so a behaviour starts with its list complete. Tests that
 * depend on random draws run over fixed seeds, which makes each run repeatable.
 */
#include "game/battle/ai/AutoBattleBehaviour.h"

#include <gtest/gtest.h>

#include "engine/core/Errors.h"
#include "game/battle/ai/AiTestSupport.h"
#include "game/battle/ai/PartyAutoBehaviour.h"
#include "game/data/master/ContentRecord.h"
#include "game/data/master/EquipmentRecord.h"
#include "game/data/master/IdPairRecord.h"
#include "game/data/master/RecordTestSupport.h"
#include "game/state/owned/OwnedItem.h"
#include "game/system/debug/SharedContext.h"

namespace {

using ai_test::Units;
using game::AutoBattleBehaviour;
using game::PartyAutoBehaviour;

// Menu commands 10 and 30 (ability 43, one foe), 7 (the magic list: link key 5), 31 and 16 (ability 0, no
// record); abilities 120 (kind 1, cost 5), 121 (kind 2, cost 500), 122 (excluded) listed by command 7, 80 of
// kind 613, and 100 to 102 for the replacement chains. Effect set 9 (code 61) grants menu command 30 and
// displaces menu command 10; the weapon record 3 names it.
class AutoBattleTest : public AiTest {
protected:
    // The rows form chains through their ids. Effect kind 5 carries code 61, effect set 9 names
    // kind 5 together with commands 10 and 30, so a weapon that names set 9 reaches both commands.
    // Tables written with += keep the rows they already hold, while a plain assignment replaces
    // the table and must bring its own header.
    void WriteTables() override {
        tables["effect_kind"] = "header\n5,61,0\n";
        tables["effect_set"] = "header\n9,5,10,30,0,0,0,0,0,0,0,0,0\n";
        tables["table80"] = "header\n1,5,1,0,0\n2,5,2,0,0\n";
        // The rows with 17 name menu commands that the party behaviour may draw, here 31 and 16.
        // The row with 18 names an ability, 122, that is kept out of the draw.
        tables["table79"] += "20,17,31,0,0\n21,17,16,0,0\n22,18,122,0,0\n";
        // Menu command 7 offers the link key 5 (its int 7): the link rows take abilities of kinds 1 and 2.
        tables["command"] += party_test::Line<game::CommandRecord>({{0, 7}, {7, 5}}) + "\n";
    }
    // Adds to the base fixture's abilities instead of replacing them, so those the tests take from
    // there still resolve. Each inner map goes from column to value: column 4 is the kind and
    // column 8 the cost.
    std::map<int, std::map<int, std::int32_t>> Abilities() override {
        auto abilities = AiTest::Abilities();
        abilities[80] = {{0, 80}, {4, 613}, {18, 3}};
        abilities[120] = {{0, 120}, {4, 1}, {8, 5}, {18, 3}};
        abilities[121] = {{0, 121}, {4, 2}, {8, 500}, {18, 3}};
        abilities[122] = {{0, 122}, {4, 1}, {8, 0}, {18, 3}};
        // 100 to 102 make a chain that ends, 110 and 111 one that runs in a circle.
        for (int id : {100, 101, 102, 110, 111})
            abilities[id] = {{0, id}, {4, 6}, {18, 3}};
        return abilities;
    }
    // Maps a menu command to the ability it uses. Ability 0 has no record, yet 31 and 16 behave
    // differently with it: 31 draws its abilities from what the member has learned, while 16 has
    // nothing to submit and leaves a warning.
    std::map<int, int> MenuCommands() override {
        auto commands = AiTest::MenuCommands();
        commands[10] = 43;
        commands[30] = 43;
        commands[31] = 0;
        commands[16] = 0;
        return commands;
    }
    // An auto behaviour of Ada, whose menu lists the basic attack and the given menu commands.
    std::shared_ptr<AutoBattleBehaviour> AutoFor(game::PartyBattleUnit& unit, std::vector<int> menu = {1}) {
        // The commands are appended, so a second behaviour for the same unit sees the earlier
        // entries as well. An empty menu gives a unit that cannot choose the basic attack.
        for (int id : menu)
            unit.GetCharacter()->LinkedRecords().push_back(Command(id));
        auto behaviour = std::make_shared<AutoBattleBehaviour>();
        behaviour->Init(&unit, Roster());
        return behaviour;
    }
    // A weapon (item kind 2) whose weapon record names effect set `set`.
    std::shared_ptr<game::OwnedItem> Weapon(int id, int set) {
        // Two records share the id: one says what kind of item it is, the other names the effect
        // set. Weapon(50, 9) therefore leads from the equipped item to set 9 and on to commands 10
        // and 30.
        records.push_back(master_test::MakeRecord<game::ContentRecord>({{0, id}, {2, 2}}));
        const auto* item = static_cast<const game::ContentRecord*>(records.back().get());
        records.push_back(master_test::MakeRecord<game::EquipmentRecord>({{0, id}, {20, set}}));
        const auto* weapon = static_cast<const game::EquipmentRecord*>(records.back().get());
        return std::make_shared<game::OwnedItem>(item, weapon, 1, nullptr);
    }
    // Owns the records that Weapon hands out as raw pointers. When the vector grows only the
    // unique_ptrs move, so the addresses inside the items stay valid for as long as the fixture
    // lives.
    std::vector<std::unique_ptr<game::MasterRecord>> records;
};

TEST_F(AutoBattleTest, WithoutRememberedActionsTheUnitAttacksOneLivingFoeUnlessEveryFoeIsAiling) {
    game::PartyBattleUnit& ada = Member(1, 1);
    game::EnemyBattleUnit& rat = Foe(1);
    game::EnemyBattleUnit& fallen = Foe(2);
    // Condition 5 removes this foe from the choice. The rat is then the sole candidate, which
    // makes the expected target certain although one foe is picked out of several.
    Give(fallen, 5);
    const auto behaviour = AutoFor(ada);
    behaviour->Act();
    ASSERT_EQ(posted.size(), 1u) << "exactly one action";
    EXPECT_EQ(FirstAbilityId(posted[0]), 1);
    EXPECT_EQ(posted[0]->sourceRecord, Command(1)) << "a basic attack";
    EXPECT_EQ(posted[0]->targets, Units{&rat}) << "on a living foe";
    EXPECT_EQ(posted[0]->kind, 0);
    EXPECT_EQ(behaviour->GetChosenActions(), posted);

    // Now one foe has condition 5 and the other 90, so none is left to strike. Act stops before it
    // plans, which is why the earlier plan is still stored instead of an empty one.
    Give(rat, 90);
    behaviour->Act();
    EXPECT_EQ(posted.size(), 1u) << "every foe ailing: nothing";
    EXPECT_EQ(behaviour->GetChosenActions().size(), 1u) << "the previous plan stays";
}

TEST_F(AutoBattleTest, AUnitWhoseMenuLacksTheAttackGuardsItselfUnlessAnExemptConditionHoldsIt) {
    game::PartyBattleUnit& brann = Member(2, 1);
    Foe(1);
    const auto behaviour = AutoFor(brann, {});
    behaviour->PlanAndSubmit();
    ASSERT_EQ(posted.size(), 1u);
    EXPECT_EQ(FirstAbilityId(posted[0]), 2) << "command 2";
    EXPECT_EQ(posted[0]->targets, Units{&brann}) << "on itself";
    EXPECT_EQ(posted[0]->targetType, 6);
    // The menu is still empty, so the change from ability 2 to ability 1 comes from the condition
    // alone.
    Give(brann, 618);
    behaviour->PlanAndSubmit();
    EXPECT_EQ(FirstAbilityId(posted.back()), 1) << "618 is one of the exempt conditions";
}

TEST_F(AutoBattleTest, InVariant6TheDefaultDependsOnConditions607And670) {
    RunAsVariant6();
    game::PartyBattleUnit& ada = Member(1, 1);
    game::EnemyBattleUnit& rat = Foe(1);
    const auto behaviour = AutoFor(ada);
    // 607 is tested first and by itself; it selects ability 218 through menu command 26, aimed at
    // a foe.
    Give(ada, 607);
    auto action = behaviour->DefaultAction();
    EXPECT_EQ(FirstAbilityId(action), 218);
    EXPECT_EQ(action->sourceRecord, Command(26));
    EXPECT_EQ(action->targets, Units{&rat});
    // Without this, 607 would still be on the unit and could decide the next answer in place of
    // 670.
    ada.GetParameters()->Conditions().clear();
    Give(ada, 670);
    action = behaviour->DefaultAction();
    EXPECT_EQ(FirstAbilityId(action), 2) << "670 without an exempt condition: command 2 on itself";
    EXPECT_EQ(action->targets, Units{&ada});
    // 501 is added on top of 670, which stays. The pair shows that an exempt condition outweighs
    // 670 and brings back the basic attack.
    Give(ada, 501);
    EXPECT_EQ(FirstAbilityId(behaviour->DefaultAction()), 1) << "501 exempts it";
    // 501 still makes the default an attack, which now has no target. The result is a null pointer
    // rather than an action without targets, so a caller has to check it.
    game::BattleManager::Instance().GetRoster().EnemyUnits().clear();
    EXPECT_EQ(behaviour->DefaultAction(), nullptr) << "no foe to strike: no action";
}

TEST_F(AutoBattleTest, MenuCommand10IsAvailableWithoutADecidingItemAndMenuCommand30IsNot) {
    game::PartyBattleUnit& ada = Member(1, 1);
    game::EnemyBattleUnit& rat = Foe(1);
    const auto behaviour = AutoFor(ada);
    // Both actions use ability 43 on the same foe and differ only in their menu command, so the
    // different answers must come from the command.
    const auto ten = ActionOf(&ada, 43, {&rat}, Command(10));
    const auto thirty = ActionOf(&ada, 43, {&rat}, Command(30));
    EXPECT_TRUE(behaviour->IsMenuCommandAvailable(*ten));
    EXPECT_FALSE(behaviour->IsMenuCommandAvailable(*thirty));
    EXPECT_TRUE(behaviour->IsMenuCommandAvailable(*ActionOf(&ada, 43, {&rat}, Command(2)))) << "not listed";
    // The weapon record names effect set 9, whose row displaces 10 and grants 30. One equipped
    // item therefore turns both answers round, and the same two action objects are asked again to
    // show that nothing is cached in them.
    ada.GetCharacter()->Equipment()[5] = Weapon(50, 9);
    EXPECT_FALSE(behaviour->IsMenuCommandAvailable(*ten)) << "the accessory displaces it";
    EXPECT_TRUE(behaviour->IsMenuCommandAvailable(*thirty)) << "the accessory grants it";
}

TEST_F(AutoBattleTest, ARememberedActionIsReplayedForTheOwnerAndOneOfAnotherCharacterGivesTheDefault) {
    game::PartyBattleUnit& ada = Member(1, 1);
    game::PartyBattleUnit& brann = Member(2, 2);
    game::EnemyBattleUnit& rat = Foe(1);
    const auto behaviour = AutoFor(ada, {1, 10});
    auto remembered = ActionOf(&ada, 43, {&rat}, Command(10));
    // A value of its own, so that the check below can tell that the copy carries over the
    // remembered kind.
    remembered->kind = 12;
    ada.GetCharacter()->GetRememberedActions().AddActions({remembered});
    behaviour->PlanAndSubmit();
    ASSERT_EQ(posted.size(), 1u);
    EXPECT_NE(posted[0], remembered) << "a prepared copy";
    EXPECT_EQ(FirstAbilityId(posted[0]), 43);
    EXPECT_EQ(posted[0]->targets, Units{&rat});
    EXPECT_EQ(posted[0]->kind, 12);
    EXPECT_TRUE(posted[0]->autoPrepared);

    // The list is emptied first; otherwise Ada's own action would still be there to replay and the
    // default would not be reached.
    ada.GetCharacter()->GetRememberedActions().Clear();
    ada.GetCharacter()->GetRememberedActions().AddActions({ActionOf(&brann, 43, {&rat}, Command(10))});
    behaviour->PlanAndSubmit();
    ASSERT_EQ(posted.size(), 2u);
    EXPECT_EQ(FirstAbilityId(posted[1]), 1) << "another character's action: the default, a basic attack";
}

TEST_F(AutoBattleTest, ARememberedActionWhoseTargetLeftTheBattleIsAimedAfresh) {
    game::PartyBattleUnit& ada = Member(1, 1);
    game::EnemyBattleUnit& rat = Foe(1);
    const auto behaviour = AutoFor(ada, {1, 10});
    // This unit never enters the roster, so the remembered target is not found among the units in
    // battle. The ability is kept and the rat, the one foe present, becomes the target.
    game::EnemyBattleUnit gone(nullptr, std::make_unique<game::BattleUnitStatus>());
    ada.GetCharacter()->GetRememberedActions().AddActions({ActionOf(&ada, 43, {&gone}, Command(10))});
    behaviour->PlanAndSubmit();
    ASSERT_EQ(posted.size(), 1u);
    EXPECT_EQ(posted[0]->targets, Units{&rat})
        << "the unit no longer in battle is never read; a foe is chosen";
}

TEST_F(AutoBattleTest, AReplacementChainLeadsToALearnedCommandAndACycleEndsWithNoneAndOneWarning) {
    game::PartyBattleUnit& ada = Member(1, 1);
    // Only 102 is learned. The walk from 100 must therefore pass 101, which the member does not
    // know, and stop at 102.
    ada.GetCharacter()->Pairs().push_back(std::make_shared<game::IdPairRecord>(Ability(102), nullptr, 0));
    auto run = std::make_shared<game::RunContext>();
    // Each entry leads from a command to its replacement: 100 to 101 to 102 ends, while 110 to 111
    // to 110 returns to its start. A walk that did not notice the return would never finish.
    run->battle.replacementChain = {{100, 101}, {101, 102}, {110, 111}, {111, 110}};
    // FollowReplacementChain receives just a unit and an id and finds the chain through the shared
    // context, so the run has to be current before the first call.
    game::SharedContext::Instance().SetCurrent(run);
    EXPECT_EQ(AutoBattleBehaviour::FollowReplacementChain(&ada, 100), 102);
    EXPECT_EQ(AutoBattleBehaviour::FollowReplacementChain(&ada, 105), 0) << "no entry";
    // Counts from here instead of from zero, so that warnings logged earlier do not matter.
    const std::size_t warnings = console().Count(eng::LogType::Warning);
    EXPECT_EQ(AutoBattleBehaviour::FollowReplacementChain(&ada, 110), 0);
    EXPECT_EQ(console().Count(eng::LogType::Warning), warnings + 1);
    EXPECT_EQ(console().Count(eng::LogType::Warning, "command 110 comes back to command 110"), 1u);

    const auto behaviour = AutoFor(ada);
    // The usable and resolved answers follow the same chain: 100 itself is not learned, but it
    // counts as usable because it resolves to 102. For 110 the circle yields nothing, so it is
    // refused.
    EXPECT_TRUE(behaviour->CanUseCommand(Ability(100))) << "its chain leads to a learned command";
    EXPECT_EQ(behaviour->ResolveCommand(Ability(100)), Ability(102));
    EXPECT_FALSE(behaviour->CanUseCommand(Ability(110)));
}

TEST_F(AutoBattleTest, InVariant6AKind613CommandIsDrawnFromTheSubstitutionTable) {
    RunAsVariant6();
    game::PartyBattleUnit& ada = Member(1, 1);
    game::EnemyBattleUnit& rat = Foe(1);
    const auto behaviour = AutoFor(ada);
    std::map<int, int> drawn;
    for (int seed = 0; seed < 200; ++seed) {
        // A new seed for each round gives 200 separate draws that are the same on every run.
        eng::Random::InitState(seed);
        const auto adjusted = behaviour->AdjustForVariant6(ActionOf(&ada, 80, {&rat}));
        ASSERT_NE(adjusted, nullptr);
        EXPECT_TRUE(adjusted->substituted);
        ++drawn[FirstAbilityId(adjusted)];
    }
    // Runs before the comparison below, because operator[] there would insert an id that was never
    // drawn. With 200 draws the two shares expect about 62 and 12 hits, a gap wide enough for a
    // plain greater-than.
    for (const auto& [id, count] : drawn)
        EXPECT_TRUE(id == 112 || (id >= 210 && id <= 216)) << id;
    EXPECT_GT(drawn[213], drawn[214]) << "31.25 % against 6.25 %";
}

TEST_F(AutoBattleTest, TheAllyInNeedIsTheMostWoundedOrLowestInMpAndNoneWithoutAnActiveMember) {
    game::PartyBattleUnit& ada = Member(1, 1);
    game::PartyBattleUnit& brann = Member(2, 2);
    game::PartyBattleUnit& cela = Member(3, 3);
    const auto behaviour = AutoFor(ada);
    // Brann and Cela are given equal HP on purpose: the tie goes to the one who comes first in the
    // roster. Ada is at her maximum and so is no candidate.
    brann.GetParameters()->SetCurrentHp(30);
    cela.GetParameters()->SetCurrentHp(30);
    EXPECT_EQ(behaviour->MostWoundedAlly(), &brann) << "the lowest HP below the maximum, the first on ties";
    cela.GetParameters()->SetCurrentMp(1);
    EXPECT_EQ(behaviour->AllyMostInNeedOfMp(), &cela) << "MP costs: the lowest MP below the maximum";
    // Condition 5 on all three leaves nobody to compare, although two of them are still below
    // their maximum HP.
    for (auto* unit : {&ada, &brann, &cela})
        Give(*unit, 5);
    EXPECT_EQ(behaviour->MostWoundedAlly(), nullptr) << "no active member: none, never an index";
    EXPECT_EQ(behaviour->AllyMostInNeedOfMp(), nullptr);
}

// --- the party auto-command behaviour ---------------------------------------------------------------------

class PartyAutoTest : public AutoBattleTest {
protected:
    // Command 33 of the command table (ability 43) belongs to condition group 77, which condition 501 seals.
    void WriteTables() override {
        // The parent's rows come first and this fixture extends them, so command 33 stands beside
        // 31 and 16 as one that can be drawn. The seal runs through two tables: command 33 has
        // group 77 in column 10, and the row of table46 ties group 77 to condition 501.
        AutoBattleTest::WriteTables();
        tables["table79"] += "23,17,33,0,0\n";
        tables["table46"] = "header\n1,77,501,0\n";
        tables["command"] += party_test::Line<game::CommandRecord>({{0, 33}, {8, 43}, {10, 77}}) + "\n";
    }
    // Links the menu as AutoFor does, but has no default list, so each test states which commands
    // can be drawn.
    std::shared_ptr<PartyAutoBehaviour> AutoCommandFor(game::PartyBattleUnit& unit, std::vector<int> menu) {
        for (int id : menu)
            unit.GetCharacter()->LinkedRecords().push_back(Command(id));
        auto behaviour = std::make_shared<PartyAutoBehaviour>();
        behaviour->Init(&unit, Roster());
        return behaviour;
    }
    // Puts the ability among the character's pairs, the same list that makes 102 a learned command
    // in the replacement test.
    void Learn(game::PartyBattleUnit& unit, int abilityId) {
        unit.GetCharacter()->Pairs().push_back(
            std::make_shared<game::IdPairRecord>(Ability(abilityId), nullptr, 0));
    }
};

TEST_F(PartyAutoTest, AnOpenCommandWindowIsClosedBeforeTheChoiceAndHeldFoesStopIt) {
    game::PartyBattleUnit& ada = Member(1, 1);
    game::EnemyBattleUnit& rat = Foe(1);
    const auto behaviour = AutoCommandFor(ada, {1});
    behaviour->Act();
    EXPECT_TRUE(posted.empty()) << "no menu host: nothing";
    ai_test::RecordingHost menu;
    menu.Install();
    // Makes the host report a window shown for Ada. The behaviour closes it once and then chooses,
    // so a player's window is not left open beside an automatic action.
    menu.view = &ada;
    behaviour->Act();
    EXPECT_EQ(menu.closes, 1);
    ASSERT_EQ(posted.size(), 1u) << "no command of the table: a basic attack";
    EXPECT_EQ(FirstAbilityId(posted[0]), 1);
    EXPECT_EQ(posted[0]->targets, Units{&rat});
    EXPECT_EQ(behaviour->GetSubmittedActions(), posted);
    Give(rat, 90);
    behaviour->Act();
    EXPECT_EQ(posted.size(), 1u) << "every foe held: nothing";
}

TEST_F(PartyAutoTest, Command31GivesTwoActionsInSequenceAndNeverAnAbilityBeyondTheCurrentMp) {
    game::PartyBattleUnit& ada = Member(1, 1);  // 10 MP
    game::EnemyBattleUnit& rat = Foe(1);
    Learn(ada, 120);
    Learn(ada, 121);
    Learn(ada, 122);
    const auto behaviour = AutoCommandFor(ada, {31});
    // Ada has 10 MP, so 120 at cost 5 fits and 121 at cost 500 does not. 122 costs 0 and would be
    // affordable, so its absence shows the exclusion at work and not the price. With a single
    // candidate left, every seed must give the same two actions, numbered 1 and 2 by their repeat
    // count.
    for (int seed = 0; seed < 10; ++seed) {
        eng::Random::InitState(seed);
        posted.clear();
        behaviour->Choose();
        ASSERT_EQ(posted.size(), 2u);
        EXPECT_EQ(posted[0]->repeatCount, 1);
        EXPECT_EQ(posted[1]->repeatCount, 2);
        for (const auto& action : posted) {
            EXPECT_EQ(FirstAbilityId(action), 120) << "121 costs 500 MP, 122 is excluded";
            EXPECT_EQ(action->sourceRecord, Command(31));
            EXPECT_EQ(action->targets, Units{&rat});
        }
    }
    // Even the cost of 5 is now too high. The command still gives its two actions, but they fall
    // back on ability 1 instead of leaving the turn empty.
    ada.GetParameters()->SetCurrentMp(0);
    posted.clear();
    behaviour->Choose();
    ASSERT_EQ(posted.size(), 2u);
    EXPECT_EQ(FirstAbilityId(posted[0]), 1) << "nothing affordable: ability 1";
}

TEST_F(PartyAutoTest, ACommandTheMembersConditionsSealIsNeverDrawnNorReplayed) {
    game::PartyBattleUnit& ada = Member(1, 1);
    game::EnemyBattleUnit& rat = Foe(1);
    const auto behaviour = AutoCommandFor(ada, {33});
    behaviour->Choose();
    ASSERT_EQ(posted.size(), 1u);
    EXPECT_EQ(FirstAbilityId(posted[0]), 43) << "the command's own ability while nothing seals it";
    EXPECT_EQ(posted[0]->sourceRecord, Command(33));

    Give(ada, 501);
    // Several seeds, because a sealed command that was still in the draw might be missed by a
    // single one.
    for (int seed = 0; seed < 5; ++seed) {
        eng::Random::InitState(seed);
        posted.clear();
        behaviour->Choose();
        ASSERT_EQ(posted.size(), 1u);
        EXPECT_EQ(FirstAbilityId(posted[0]), 1) << "the sealed command is no candidate: a basic attack";
        EXPECT_EQ(posted[0]->targets, Units{&rat});
    }

    // The automatic battle replays a remembered order of the sealed command no more: it takes the default.
    posted.clear();
    // Ada's list now holds 33 and 1, and condition 501 is still on her. The remembered action
    // names command 33, so only the seal stands between it and a replay.
    const auto automatic = AutoFor(ada, {1});
    ada.GetCharacter()->GetRememberedActions().AddActions({ActionOf(&ada, 43, {&rat}, Command(33))});
    automatic->PlanAndSubmit();
    ASSERT_EQ(posted.size(), 1u);
    EXPECT_EQ(FirstAbilityId(posted[0]), 1);
}

TEST_F(PartyAutoTest, ACommandWhoseAbilityHasNoRecordSubmitsNothingAndSaysWhich) {
    game::PartyBattleUnit& ada = Member(1, 1);
    Foe(1);
    const auto behaviour = AutoCommandFor(ada, {16});
    // The warning is part of the contract: a turn that submits nothing must say which command and
    // ability caused it.
    const std::size_t warnings = console().Count(eng::LogType::Warning);
    behaviour->Choose();
    EXPECT_TRUE(posted.empty());
    EXPECT_TRUE(behaviour->GetSubmittedActions().empty());
    EXPECT_EQ(console().Count(eng::LogType::Warning), warnings + 1);
    EXPECT_EQ(console().Count(eng::LogType::Warning, "command 16 uses ability 0"), 1u);
}

TEST_F(PartyAutoTest, TargetsFollowTheNatureAndTheTargetKind) {
    game::PartyBattleUnit& ada = Member(1, 1);
    game::PartyBattleUnit& brann = Member(2, 2);
    game::EnemyBattleUnit& rat = Foe(1);
    game::EnemyBattleUnit& fallen = Foe(2);
    Give(fallen, 5);
    // No menu is needed, since ChooseTargets is called directly with a nature and a target kind.
    const auto behaviour = AutoCommandFor(ada, {});
    EXPECT_EQ(behaviour->ChooseTargets(0, 2), (Units{&ada, &brann}));
    // Nature 0 keeps the fallen foe in the list. Only nature 3, on the next line, filters out the
    // one with condition 5, so the same target kind 4 gives two units or one.
    EXPECT_EQ(behaviour->ChooseTargets(0, 4), (Units{&rat, &fallen}));
    EXPECT_EQ(behaviour->ChooseTargets(3, 4), Units{&rat}) << "nature 3: the able only";
    EXPECT_EQ(behaviour->ChooseTargets(1, 8), (Units{&ada, &brann})) << "nature 1: the party's side";
    EXPECT_EQ(behaviour->ChooseTargets(0, 12), Units{&brann}) << "the party without the owner";
    EXPECT_EQ(behaviour->ChooseTargets(0, 5), Units{&ada});
    // Target kind 3 picks one unit, and picking from an empty list must give an empty result
    // instead of an index into nothing.
    game::BattleManager::Instance().GetRoster().EnemyUnits().clear();
    EXPECT_EQ(behaviour->ChooseTargets(0, 3), Units{}) << "one of no unit: none";
}

}  // namespace
