/*
 * Checks the controllers that stand between a battle unit and its behaviour: they choose and bind
 * the behaviour, note the latest hit, decide whether a reaction is ready and forward hook calls.
 * The fixture supplies small master tables and abilities; Recorded then gives a foe a behaviour
 * that logs what reaches it, while Default leaves it the enemy behaviour its controller made.
 * Submitted actions can be read back from `posted`. Battle flags, idle switches, the variant, the
 * record groups and the current run are shared state, so a test sets them before the call that
 * reads them.
 */
#include "game/battle/ai/AiController.h"

#include <gtest/gtest.h>

#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "game/battle/ai/AiTestSupport.h"
#include "game/battle/ai/AutoBattleBehaviour.h"
#include "game/battle/ai/EnemyAiController.h"
#include "game/battle/ai/EnemyBehaviour.h"
#include "game/battle/ai/EnemyReactions.h"
#include "game/battle/ai/IdleBehaviour.h"
#include "game/battle/ai/PartyInputBehaviour.h"
#include "game/battle/ai/PartyUnitController.h"
#include "game/battle/core/BattleScriptBridge.h"
#include "game/battle/time/CommandRecordUtil.h"
#include "game/data/master/ItemRecord.h"
#include "game/data/master/RecordTestSupport.h"
#include "game/data/rules/RecordGroups.h"
#include "game/event/manager/EventManager.h"
#include "game/state/owned/BattleUnitStatus.h"
#include "game/system/debug/SharedContext.h"

namespace {

using ai_test::RecordingBehaviour;
using ai_test::Units;
using game::EnemyAiController;
using game::EnemyBehaviour;

// Abilities that answer a reaction (side 3) of kinds 6 and 21, one of side 0, and ability 72; monster 1
// whose command group 4 has trait 18 (it reacts at 0 HP) and whose confusion group 2 lists command 30
// (ability 75); monster 2 of confusion group 3, whose commands have no record. Monster 275 doubles scores.
class AiControllerTest : public AiTest {
protected:
    // The rows form chains that the tests follow by number. Monster 1 has 4 in int 38, which leads
    // to trait 18 in table74, and 2 in int 64, which leads to command 30 in table69 and so to
    // ability 75. Changing one number breaks the chain at that link.
    void WriteTables() override {
        using party_test::Line;
        tables["enemy"] = "header\n" + Line<game::EnemyRecord>({{0, 1}, {38, 4}, {64, 2}}) + "\n" +
                          Line<game::EnemyRecord>({{0, 2}, {64, 3}}) + "\n" +
                          Line<game::EnemyRecord>({{0, 275}}) + "\n";
        // The second column is the command group, matched with the monster's int 38, and the third
        // is the trait. Monster 2 sets no int 38 and so does not reach this row.
        tables["table74"] = "header\n1,4,18\n";
        // The second column is the confusion group from int 64, the third a menu command: group 2
        // gives command 30, group 3 gives 31.
        tables["table69"] = "header\n1,2,30,0,0\n2,3,31,0,0\n";
        // Member set 50: conditions 7 and 9 listed, 8 of another kind.
        tables["table39"] = "header\n" + Line<game::Table39Record>({{0, 1}, {1, 50}, {2, 7}, {3, 0}}) + "\n" +
                            Line<game::Table39Record>({{0, 2}, {1, 50}, {2, 8}, {3, 7}}) + "\n" +
                            Line<game::Table39Record>({{0, 3}, {1, 50}, {2, 9}, {3, 0}}) + "\n";
    }
    // Int 4 is the kind, int 5 the element and int 7 the side. Abilities 72 and 73 agree in kind 6
    // and side 3, so when 72 gets no reaction, neither of those two can be the reason. The base
    // abilities stay, except where an id here replaces one.
    std::map<int, std::map<int, std::int32_t>> Abilities() override {
        auto abilities = AiTest::Abilities();
        abilities[72] = {{0, 72}, {4, 6}, {7, 3}, {18, 3}};
        abilities[73] = {{0, 73}, {4, 6}, {5, 9}, {6, 0}, {7, 3}, {18, 3}};
        abilities[74] = {{0, 74}, {4, 21}, {7, 3}, {18, 3}};
        abilities[75] = {{0, 75}, {4, 6}, {7, 0}, {18, 4}};
        abilities[76] = {{0, 76}, {4, 99}, {7, 3}, {18, 3}};
        return abilities;
    }
    // Command 30 is tied to ability 75 here while 31 is given no ability, which leaves monster 2's
    // confusion group with nothing to choose.
    std::map<int, int> MenuCommands() override {
        auto commands = AiTest::MenuCommands();
        commands[30] = 75;
        return commands;
    }
    const game::MasterRecord* Monster(int id) const { return data->Get<game::EnemyRecord>(id); }

    // An enemy controller of the foe with a recording behaviour installed.
    std::pair<EnemyAiController*, std::shared_ptr<RecordingBehaviour>> Recorded(game::EnemyBattleUnit& foe) {
        auto controller = std::make_unique<EnemyAiController>();
        // The plain pointer is taken before the move, since the foe owns the controller
        // afterwards. It stays good as long as the foe keeps this controller.
        EnemyAiController* kept = controller.get();
        foe.SetController(std::move(controller));
        kept->Init(&foe, Roster());
        auto behaviour = std::make_shared<RecordingBehaviour>();
        // Init has already made a default behaviour; this call replaces it, and the new one is
        // bound in the process, so its init count is 1 when the test starts. The shared pointer
        // returned lets a test read the log even after the controller has moved on to another
        // behaviour.
        kept->SetBehaviour(behaviour, false, 0);
        return {kept, behaviour};
    }
    // The foe's default behaviour through its controller.
    EnemyBehaviour& Default(game::EnemyBattleUnit& foe) {
        // The reference handed back points into the behaviour held by the foe's controller, so it
        // must not be used once the controller has taken another one. The enemy idle switch has to
        // be off: with it on, the controller makes an idle behaviour, the cast gives null and the
        // return would dereference it.
        auto controller = std::make_unique<EnemyAiController>();
        controller->Init(&foe, Roster());
        auto* behaviour = dynamic_cast<EnemyBehaviour*>(controller->GetBehaviour());
        foe.SetController(std::move(controller));
        return *behaviour;
    }
};

TEST_F(AiControllerTest, WithBattleFlag2APartyMemberGetsAnIdleBehaviourThatIsNeverBound) {
    game::PartyBattleUnit& ada = Member(1, 1);
    game::EnemyBattleUnit& rat = Foe(1);
    // The flag must be in place before Init, because Init is where the behaviour is chosen.
    game::BattleManager::Instance().BattleFlags().push_back(2);
    game::PartyUnitController party;
    party.Init(&ada, Roster());
    ASSERT_NE(dynamic_cast<game::IdleBehaviour*>(party.GetBehaviour()), nullptr);
    EXPECT_EQ(party.GetBehaviour()->GetOwner(), nullptr) << "its Init never ran";
    EXPECT_EQ(party.GetBehaviourType(), std::type_index(typeid(game::IdleBehaviour)));

    EnemyAiController enemy;
    enemy.Init(&rat, Roster());
    ASSERT_NE(dynamic_cast<EnemyBehaviour*>(enemy.GetBehaviour()), nullptr) << "the flag is the party's";
    EXPECT_EQ(enemy.GetBehaviour()->GetOwner(), &rat);
    // CreateBehaviour reads this switch when it runs, so a controller already initialised changes
    // over on the next call without a new Init.
    game::BattleManager::Instance().GetAutoControl().enemyIdle = true;
    enemy.CreateBehaviour();
    EXPECT_NE(dynamic_cast<game::IdleBehaviour*>(enemy.GetBehaviour()), nullptr) << "the enemy switch";
}

TEST_F(AiControllerTest,
       APartyMembersBehaviourTakesItsCommandsFromTheWindowOrFightsByItselfWhileTheHostIsOpen) {
    game::PartyBattleUnit& ada = Member(1, 1);
    game::PartyUnitController controller;
    // This check has to come before Register. The failed Init still leaves the controller usable:
    // CreateBehaviour on the same object succeeds once the behaviour is registered.
    EXPECT_THROW(controller.Init(&ada, Roster()), eng::NullReferenceException)
        << "without the party-input behaviour registered no behaviour is there to take";
    game::PartyInputBehaviour::Register();
    controller.CreateBehaviour();
    EXPECT_NE(dynamic_cast<game::PartyInputBehaviour*>(controller.GetBehaviour()), nullptr);
    EXPECT_TRUE(controller.IsPlayerInputBehaviour());

    ai_test::RecordingHost menu;
    menu.Install();
    // With the host open the same call gives the automatic behaviour instead of the player's, and
    // IsPlayerInputBehaviour turns false with it.
    menu.open = true;
    controller.CreateBehaviour();
    EXPECT_NE(dynamic_cast<game::AutoBattleBehaviour*>(controller.GetBehaviour()), nullptr);
    EXPECT_FALSE(controller.IsPlayerInputBehaviour());
    // The host is still open here, so the idle result shows that the party idle switch takes
    // precedence over the automatic battle.
    game::BattleManager::Instance().GetAutoControl().partyIdle = true;
    controller.CreateBehaviour();
    EXPECT_NE(dynamic_cast<game::IdleBehaviour*>(controller.GetBehaviour()), nullptr);
}

TEST_F(AiControllerTest, ThePartyMatchesWhileEveryMemberTakesThePlayersCommandsByThePartyInputBehaviour) {
    // Registration comes first, or Init in the loop below would throw for want of a behaviour.
    game::PartyInputBehaviour::Register();
    game::PartyBattleUnit& ada = Member(1, 1);
    game::PartyBattleUnit& brann = Member(2, 2);
    game::BattleManager& battle = game::BattleManager::Instance();
    // A member without a controller counts as no match, and it is not an error to ask.
    EXPECT_FALSE(battle.AllPartyUnitsMatch()) << "members without a controller";
    EXPECT_EQ(battle.CountPartyMatching(), 0);
    for (game::PartyBattleUnit* member : {&ada, &brann}) {
        auto controller = std::make_unique<game::PartyUnitController>();
        controller->Init(member, Roster());
        member->SetController(std::move(controller));
    }
    EXPECT_TRUE(battle.AllPartyUnitsMatch());
    EXPECT_EQ(battle.CountPartyMatching(), 2);

    // The automatic battle takes one member's will: the party no longer matches.
    ai_test::RecordingHost menu;
    menu.Install();
    menu.open = true;
    // The cast is unchecked and relies on the loop above having given Brann a PartyUnitController.
    auto* brannsController = static_cast<game::PartyUnitController*>(brann.GetController());
    // The behaviour is chosen again for Brann alone. Ada keeps the one she had although the host
    // is open for her too, so the count falls from 2 to 1 and not to 0.
    brannsController->CreateBehaviour();
    EXPECT_FALSE(battle.AllPartyUnitsMatch());
    EXPECT_EQ(battle.CountPartyMatching(), 1) << "Ada still takes the player's commands";
    menu.open = false;
    brannsController->CreateBehaviour();
    EXPECT_TRUE(battle.AllPartyUnitsMatch());
    // A match depends on the kind of behaviour installed: the host is closed by now, and the
    // recording behaviour still takes Brann out of the count.
    brannsController->SetBehaviour(std::make_shared<RecordingBehaviour>(), false, 0);
    EXPECT_FALSE(battle.AllPartyUnitsMatch()) << "a behaviour a condition installed";
    EXPECT_EQ(battle.CountPartyMatching(), 1);
}

TEST_F(AiControllerTest, SetBehaviourStopsTheCurrentOneUnlessItIsKeptAndBindsTheNewOne) {
    game::EnemyBattleUnit& rat = Foe(1);
    auto [controller, first] = Recorded(rat);
    EXPECT_EQ(first->inits, 1);
    auto second = std::make_shared<RecordingBehaviour>();
    // The second argument is the choice to keep the old behaviour running: true leaves its stop
    // count at 0, while false, as used for the third behaviour, stops the one it replaces.
    controller->SetBehaviour(second, true, 0);
    EXPECT_EQ(first->stops, 0) << "kept running";
    EXPECT_EQ(second->inits, 1);
    EXPECT_EQ(second->GetOwner(), &rat);
    auto third = std::make_shared<RecordingBehaviour>();
    controller->SetBehaviour(third, false, 0);
    EXPECT_EQ(second->stops, 1);
    EXPECT_EQ(controller->GetBehaviour(), third.get());
    // Both calls go to the third behaviour, the one installed last; its counts rise from 0 to 1.
    controller->Act();
    controller->NotifyPair(3, 4);
    EXPECT_EQ(third->acts, 1);
    EXPECT_EQ(third->notices, 1) << "the pair notice reaches OnNotice";
}

TEST_F(AiControllerTest, HitsAreRecordedCountedAndAnsweredWhenAReactionIsReady) {
    game::PartyBattleUnit& ada = Member(1, 1);
    game::EnemyBattleUnit& rat = Foe(1, 50, Monster(1));
    auto [controller, behaviour] = Recorded(rat);

    // Result code 2 is noted and counted as a hit but does not count as landed, so no reaction is
    // asked for. The behaviour is told all the same, which is why its list of hits already holds
    // Ada.
    controller->OnHitA({&rat}, &ada, 2, Ability(73), nullptr);
    EXPECT_TRUE(controller->IsResult2Seen());
    EXPECT_FALSE(controller->IsLanded());
    EXPECT_TRUE(behaviour->reacts.empty()) << "result code 2: no reaction";
    EXPECT_FALSE(controller->HasReachedHitThreshold());
    EXPECT_EQ(behaviour->hitsA, Units{&ada}) << "the behaviour hears the hit first";

    // This is hit number two, by way of OnHitB: both hit events feed one count, and the threshold
    // is reached at 2. Result 0 with ability 73 also lands, so the behaviour's React is called
    // once, with true.
    controller->OnHitB({&rat}, &ada, 0, Ability(73), nullptr);
    EXPECT_TRUE(controller->HasReachedHitThreshold()) << "the second hit";
    EXPECT_EQ(behaviour->reacts, std::vector<bool>{true});
    EXPECT_EQ(controller->GetRecentAttacker(), &ada);
    EXPECT_TRUE(controller->TryReact());

    controller->SetReactionBlock(true);
    EXPECT_FALSE(controller->IsReactionReady()) << "the reaction block";
    // The block has to be lifted before the cases below, or the last one could not be ready.
    controller->SetReactionBlock(false);

    struct Case {
        int ability;
        bool ready;
        const char* what;
    };
    // Every case lands with result 0 from the same attacker, so the ability alone decides. The
    // accepted one stands last and shows that an earlier refusal does not stick: each result
    // replaces what was noted before.
    for (const Case& c : std::vector<Case>{{72, false, "ability 72"},
                                           {74, false, "an ability of kind 21"},
                                           {75, false, "an ability of side 0"},
                                           {73, true, "an ability of side 3 that landed"}}) {
        controller->OnResult({&rat}, &ada, 0, Ability(c.ability), nullptr);
        EXPECT_EQ(controller->IsReactionReady(), c.ready) << c.what;
    }
}

TEST_F(AiControllerTest, AFallenFoeReactsOnlyWhenItsCommandGroupHasTheTrait) {
    game::PartyBattleUnit& ada = Member(1, 1);
    // Both foes stand at 0 HP and take the same hit; they differ in their monster record. Monster
    // 1 reaches trait 18 through group 4, monster 2 has no such row.
    game::EnemyBattleUnit& traited = Foe(1, 0, Monster(1));
    game::EnemyBattleUnit& plain = Foe(2, 0, Monster(2));
    auto [first, firstBehaviour] = Recorded(traited);
    auto [second, secondBehaviour] = Recorded(plain);
    first->OnHitA({&traited}, &ada, 0, Ability(73), nullptr);
    second->OnHitA({&plain}, &ada, 0, Ability(73), nullptr);
    EXPECT_TRUE(first->IsReactionReady());
    EXPECT_FALSE(second->IsReactionReady());

    // An item answers by the side its use record aims at (int 3, 3 the foes'), whatever its int 7 says.
    const auto atFoes = master_test::MakeRecord<game::ItemRecord>({{0, 1}, {3, 3}, {7, 1}});
    // The two items carry opposite values in int 3 and int 7, so a check that read int 7, as
    // abilities do, would get both answers wrong.
    const auto atParty = master_test::MakeRecord<game::ItemRecord>({{0, 2}, {3, 1}, {7, 3}});
    // The ability is null, which leaves the item to decide. The foe is still at 0 HP, so its trait
    // is needed here as well.
    first->OnHitA({&traited}, &ada, 0, nullptr, atFoes.get());
    EXPECT_TRUE(first->IsReactionReady()) << "an item thrown at the foes";
    first->OnHitA({&traited}, &ada, 0, nullptr, atParty.get());
    EXPECT_FALSE(first->IsReactionReady()) << "an item meant for the party";
}

TEST_F(AiControllerTest, TheReactionCodeAndAttackAttributesComeFromTheRecentHit) {
    game::PartyBattleUnit& ada = Member(1, 1);
    game::EnemyBattleUnit& rat = Foe(1, 50, Monster(1));
    auto [controller, behaviour] = Recorded(rat);
    // Before the first hit the answer is 0, the same value an unlisted kind gives further down, so
    // 0 alone does not tell the two apart.
    EXPECT_EQ(controller->GetReactionCode(), 0) << "nothing hit it yet";
    controller->OnHitA({&rat}, &ada, 0, Ability(73), nullptr);
    EXPECT_EQ(controller->GetReactionCode(), 1) << "kind 6 is of category 1";
    EXPECT_EQ(controller->GetAttackAttributes(), (std::vector<std::int32_t>{9})) << "its element, no group";
    // Ability 76 has kind 99. The lookup finds no category for it and answers 0, and does not keep
    // the 1 from the hit before.
    controller->OnHitA({&rat}, &ada, 0, Ability(76), nullptr);
    EXPECT_EQ(controller->GetReactionCode(), 0) << "a kind the command type table does not list";

    auto run = std::make_shared<game::RunContext>();
    // The entry is matched by the id of the item used: 1 here and item record 1 in the hit below.
    // The run has to be current before the code is asked for.
    run->battle.currentEntries.push_back({1});
    game::SharedContext::Instance().SetCurrent(run);
    // Ability 73 by itself gave code 1 above. With a listed item beside it the code is 2, so the
    // item is looked at ahead of the ability's kind.
    controller->OnHitA({&rat}, &ada, 0, Ability(73), data->Get<game::ItemRecord>(1));
    EXPECT_EQ(controller->GetReactionCode(), 2) << "the recent item is a current entry";

    // Clearing drops the ability id to 0 and the landed mark with it.
    controller->ClearRecentHit();
    EXPECT_EQ(controller->GetRecentAbilityId(), 0);
    EXPECT_FALSE(controller->IsLanded());
}

TEST_F(AiControllerTest, TheHookForwardersReachTheDefaultBehaviourAndAnswerNothingWithoutIt) {
    game::PartyBattleUnit& ada = Member(1, 1);
    game::EnemyBattleUnit& rat = Foe(1, 50, Monster(1));
    // Called for its effect: it gives the foe a controller with the default enemy behaviour, which
    // the next line fetches back through the unit.
    Default(rat);
    auto* controller = dynamic_cast<EnemyAiController*>(rat.GetController());
    const Units targets{&ada};
    // Id 0 means no ability, so nothing is built or posted and `posted` is still empty for the
    // count that follows.
    controller->UseAbility(0, &targets);
    EXPECT_TRUE(posted.empty()) << "no ability 0";
    auto held = std::make_shared<int>(7);
    // The held object travels on the action itself, and the check below compares pointers, so it
    // must be the same object and not a copy.
    controller->UseAbilityWith(73, &targets, held);
    ASSERT_EQ(posted.size(), 1u);
    EXPECT_EQ(FirstAbilityId(posted[0]), 73);
    EXPECT_EQ(posted[0]->targets, Units{&ada});
    EXPECT_EQ(posted[0]->attachedObject, held);
    // All three hooks build an action from ability 73 and mark it differently: the plain one
    // attaches an object, the reaction sets kind 1 and the paired one sets the counter mark.
    controller->UseReaction(73, &targets);
    EXPECT_EQ(posted.back()->kind, 1);
    controller->UsePaired(73, 5);
    EXPECT_TRUE(posted.back()->counter) << "the paired hook submits a counter";
    EXPECT_TRUE(controller->GetDefaultFlag()) << "flag E starts set";

    // The recording behaviour is not the default enemy behaviour, so the forwarders have nobody to
    // pass the call to. They must then answer false, 0 or null and post nothing, without a throw.
    controller->SetBehaviour(std::make_shared<RecordingBehaviour>(), false, 0);
    const std::size_t before = posted.size();
    controller->UseAbility(73, &targets);
    EXPECT_EQ(posted.size(), before);
    EXPECT_FALSE(controller->IsHeldA());
    EXPECT_EQ(controller->SyncScoreValue(), 0);
    EXPECT_EQ(controller->GetHeldObject(), nullptr);
}

TEST_F(AiControllerTest, TheScoreFollowsTheBattleHostsValueAndDoublesOnceForRecord275) {
    game::EnemyBattleUnit& rat = Foe(1, 50, Monster(1));
    game::EnemyBattleUnit& special = Foe(2, 50, Monster(275));
    EnemyBehaviour& behaviour = Default(rat);
    // The running battle's host value is the script value the slot commands keep on the foe's status.
    auto* events = eng::GameObject::Create("Events")->AddComponent<game::EventManager>();
    game::BattleScriptBridge bridge;
    // The score is compared with a value that comes through this host, so it has to be set before
    // the first SyncScore.
    events->SetBattleScriptHost(&bridge);
    game::BattleUnitStatus& status = *rat.GetParameters();
    // With the value at 4 and the score at 3 the score is exactly one behind: SyncScore answers
    // true and sets flag G, but the score stays as it is.
    status.SetStatusValueC(4);
    behaviour.SetScore(3);
    EXPECT_TRUE(behaviour.SyncScore());
    EXPECT_TRUE(behaviour.GetFlagG());
    EXPECT_EQ(behaviour.GetScore(), 3) << "behind by one: kept";
    // From 3 the score moves up to one below the value, 6 - 1 = 5, and not to 6 itself.
    status.SetStatusValueC(6);
    EXPECT_EQ(behaviour.SyncScoreValue(), 5);
    EXPECT_EQ(behaviour.GetScore(), 5);
    // The value 2 is now below the score 5, so SyncScore answers false and SyncScoreValue hands
    // back the value unchanged, without taking one off.
    status.SetStatusValueC(2);
    EXPECT_FALSE(behaviour.SyncScore());
    EXPECT_EQ(behaviour.SyncScoreValue(), 2) << "not raised: the value";

    // The score runs 0, 0, 3, 9, 12, 12 from here on. The unit passed in is ignored entirely
    // outside variant 6, even for its doubling, and the call adds nothing.
    behaviour.SetScore(0);
    behaviour.AddScore(3, &special);
    EXPECT_EQ(behaviour.GetScore(), 0) << "with another unit only in variant 6";
    behaviour.AddScore(3, nullptr);
    EXPECT_EQ(behaviour.GetScore(), 3) << "without one always";
    RunAsVariant6();
    // Record 275 adds 3 twice, so 3 + 6 = 9, and leaves the toggle clear; that is why the next
    // unit can still add.
    behaviour.AddScore(3, &special);
    EXPECT_EQ(behaviour.GetScore(), 9) << "record 275 doubles";
    EXPECT_FALSE(behaviour.GetScoreToggle());
    // A plain add in variant 6 sets the toggle, 9 + 3 = 12, and while it is set the same call for
    // this record has no effect.
    behaviour.AddScore(3, &rat);
    EXPECT_EQ(behaviour.GetScore(), 12) << "the next one adds plainly";
    EXPECT_TRUE(behaviour.GetScoreToggle());
    behaviour.AddScore(3, &rat);
    EXPECT_EQ(behaviour.GetScore(), 12) << "another record while the toggle is set adds nothing";
}

TEST_F(AiControllerTest, AConfusedFoesActionIgnoresTheTargetsItIsGiven) {
    game::PartyBattleUnit& ada = Member(1, 1);
    game::EnemyBattleUnit& rat = Foe(1, 50, Monster(1));
    game::EnemyBattleUnit& other = Foe(2, 50, Monster(2));
    EnemyBehaviour& behaviour = Default(rat);
    const Units given{&ada};
    // The base case without confusion: the targets given are taken over as they are, even though
    // they were chosen by the caller and not by the behaviour.
    EXPECT_EQ(behaviour.BuildAction(73, &given, 0)->targets, given);
    EXPECT_EQ(behaviour.BuildAction(999, &given, 0), nullptr) << "no ability record: no action";

    Give(rat, 12);
    // The target is drawn at random, so ten seeds are tried. Monster 2 stands beside the foe,
    // which gives the draw somebody else on its own side.
    for (int seed = 0; seed < 10; ++seed) {
        eng::Random::InitState(seed);
        const auto action = behaviour.BuildAction(73, &given, 0);
        ASSERT_EQ(action->targets.size(), 1u);
        EXPECT_NE(action->targets.front(), &ada) << "a confused foe strikes its own side";
    }
    // Condition 12 is still held, and the two together cancel out: the ability stays 73 as for a
    // foe that is not confused.
    Give(rat, 630);
    EXPECT_EQ(FirstAbilityId(behaviour.BuildAction(73, &given, 0)), 73) << "both 12 and 630: not confused";
    // Condition 12 was given first and is the entry removed here, which leaves 630 alone. Giving
    // the two in the other order would remove the wrong one.
    rat.GetParameters()->Conditions().erase(rat.GetParameters()->Conditions().begin());
    // Under 630 the ability asked for is replaced: int 64 of monster 1 is 2, group 2 lists command
    // 30, and command 30 stands for ability 75.
    EXPECT_EQ(FirstAbilityId(behaviour.BuildAction(73, &given, 0)), 75)
        << "630: its confusion group's command";
    EnemyBehaviour& otherBehaviour = Default(other);
    Give(other, 630);
    // Finding no ability is not an error. The choice is null and BuildAction falls back to the
    // ability it was given, so the foe still has an action.
    EXPECT_EQ(otherBehaviour.ChooseConfusedAbility(), nullptr) << "a group whose commands have no record";
    EXPECT_EQ(FirstAbilityId(otherBehaviour.BuildAction(73, &given, 0)), 73) << "so the ability stays";
}

TEST_F(AiControllerTest, TheHoldTestsReadTheFoesOwnConditions) {
    game::EnemyBattleUnit& rat = Foe(1, 50, Monster(1));
    EnemyBehaviour& behaviour = Default(rat);
    // Flags C and D are read right after the hold tests they go with. Flag C is false here and
    // true after the IsHeldB call below, once condition 5 has been given, so the order of the
    // calls matters.
    EXPECT_FALSE(behaviour.IsHeldB());
    EXPECT_FALSE(behaviour.GetFlagC()) << "neither fallen, kept nor disabled: no flag";
    EXPECT_FALSE(behaviour.IsHeldA());
    EXPECT_TRUE(behaviour.GetFlagD());
    Give(rat, 34);
    EXPECT_TRUE(behaviour.IsHeldA()) << "34 is an extra condition";

    Give(rat, 5);
    EXPECT_FALSE(behaviour.IsHeldB()) << "5 is skipped while the foe is not disabled";
    EXPECT_TRUE(behaviour.GetFlagC());
    // At 0 HP the foe counts as disabled, and condition 5, skipped a moment ago, now holds it.
    rat.GetParameters()->SetCurrentHp(0);
    EXPECT_TRUE(behaviour.IsHeldB()) << "disabled and holding 5";

    rat.GetParameters()->SetCurrentHp(40);
    // Conditions 34 and 5 must go before the next part, or they would blur what 659 does by
    // itself.
    rat.GetParameters()->Conditions().clear();
    Give(rat, 659);
    // The foe has 40 HP here, so it is the hold flag together with 659 that disables it. IsHeldB
    // nevertheless skips 659, and it takes condition 11 to turn the answer to true.
    rat.GetParameters()->SetHoldFlag(true);
    EXPECT_TRUE(rat.GetParameters()->IsDisabled()) << "659 with the hold flag";
    EXPECT_FALSE(behaviour.IsHeldB()) << "kept: 659 is skipped";
    Give(rat, 11);
    EXPECT_TRUE(behaviour.IsHeldB());
    game::PartyBattleUnit& ada = Member(1, 1);
    Give(ada, 11);
    Give(ada, 679);
    EXPECT_FALSE(ada.GetParameters()->IsDisabled()) << "stone and 679 disable only a foe";

    // Waiting needs flag A and a queue with nothing pending; the same flag gives false as soon as
    // the auxiliary list holds an action.
    behaviour.SetFlagA();
    EXPECT_TRUE(behaviour.IsWaitingOnQueue());
    game::BattleManager::Instance().GetActionQueue().SetAuxiliaryList(
        {std::make_shared<game::BattleAction>()});
    EXPECT_FALSE(behaviour.IsWaitingOnQueue()) << "a pending action";
    behaviour.SetHeldObject(std::make_shared<int>(1));
    // The reset works on the behaviour in place, so the reference from Default is still good. It
    // clears flag A and lets go of the held object.
    dynamic_cast<EnemyAiController*>(rat.GetController())->ResetDefaultBehaviour();
    EXPECT_FALSE(behaviour.GetFlagA());
    EXPECT_EQ(behaviour.GetHeldObjectRef(), nullptr);
    EXPECT_TRUE(behaviour.GetFlagB()) << "the reset leaves flag B";
}

}  // namespace

// A foe's reaction component: each reaction the scheduler hands out reaches one of its controller's battle
// events, and so its behaviour; a foe whose controller is not an enemy controller hears nothing.
TEST_F(AiControllerTest, AFoesReactionsReachItsControllersBattleEvents) {
    game::EnemyBattleUnit& rat = Foe(1);
    game::PartyBattleUnit& ada = Member(1, 1);
    // The component is taken away first, so the one found below must have come from the controller
    // that Recorded installs.
    rat.SetReactions(nullptr);
    auto [controller, behaviour] = Recorded(rat);
    game::BattleUnit::Reactions* reactions = rat.GetReactions();
    ASSERT_NE(reactions, nullptr) << "the enemy controller gives the foe its reaction component";
    const Units targets{&rat};
    // The four reactions map onto four events: a hit to OnHitA, a miss to OnHitB, an ally's
    // command to OnResult and a defeat to the outcome. Ability and item are both null in these
    // calls.
    reactions->ReactToHit(targets, &ada, 1, nullptr, nullptr);
    ASSERT_EQ(behaviour->hitsA, Units{&ada});
    EXPECT_EQ(behaviour->lastTargets, targets);
    EXPECT_EQ(controller->GetHitCount(), 1);
    EXPECT_EQ(controller->GetRecentAttacker(), &ada);
    EXPECT_TRUE(controller->IsLanded()) << "result kind 1 landed";
    reactions->ReactToMiss(targets, &ada, 2, nullptr, nullptr);
    EXPECT_EQ(behaviour->hitsB, 1);
    EXPECT_EQ(controller->GetHitCount(), 2);
    EXPECT_TRUE(controller->IsResult2Seen());
    reactions->ReactToAllyCommand(targets, &ada, 0, nullptr, nullptr);
    EXPECT_EQ(behaviour->results, 1);
    reactions->ReactToDefeat(targets, &ada, 0, nullptr, nullptr);
    EXPECT_EQ(behaviour->outcomes, 1);
    // The list has this one entry, so the hit, the miss and the command before it asked for no
    // reaction. The defeat passes false where an ordinary reaction passes true.
    EXPECT_EQ(behaviour->reacts, std::vector<bool>{false}) << "a defeat asks for its final reaction";
    EXPECT_EQ(controller->GetHitCount(), 2) << "only the hit and the miss count";
    EXPECT_FALSE(reactions->IsReacting()) << "the answer plays as an action of the queue";

    auto* component = dynamic_cast<game::EnemyReactions*>(reactions);
    ASSERT_NE(component, nullptr);
    component->OnActionStart(true);
    EXPECT_TRUE(component->IsActing());
    component->OnActionEnd(true);
    EXPECT_FALSE(component->IsActing());
    component->SetNegativeAmount(true);
    EXPECT_TRUE(component->HasNegativeAmount());

    // Built on a party member, the component finds no enemy controller and drops the event. The
    // rat's count staying at 2 shows that it did not go to another foe's controller either.
    game::EnemyReactions lone(ada);
    EXPECT_NO_THROW(lone.ReactToHit(targets, &rat, 0, nullptr, nullptr)) << "no enemy controller to hear it";
    EXPECT_EQ(controller->GetHitCount(), 2);
}

// The conditions a foe is guarded against are the candidates in its record's int-8 member set, in candidate
// order; a foe without a record, or a member set that lists none, is guarded against none.
TEST_F(AiControllerTest, AFoeIsGuardedAgainstTheConditionsOfItsRecordsMemberSet) {
    // The groups are built from the loaded table39, so they have to be filled before the filter
    // asks for set 50.
    game::RecordGroups::FillMemberIds();
    const auto record = master_test::MakeRecord<game::EnemyRecord>({{0, 90}, {8, 50}});
    game::EnemyBattleUnit foe(record.get(), std::make_unique<game::BattleUnitStatus>());
    std::vector<std::unique_ptr<game::MasterRecord>> conditions;
    std::vector<const game::MasterRecord*> candidates;
    // The ids are out of numeric order to show whose order the result follows. The raw pointers
    // aim at the records and not at the vector's slots, so they stay good as `conditions` grows.
    for (const int id : {9, 8, 7, 3}) {
        conditions.push_back(master_test::MakeRecord<game::ConditionRecord>({{0, id}}));
        candidates.push_back(conditions.back().get());
    }
    const auto guarded = game::CommandRecordUtil::FilterUnitConditions(foe, candidates);
    // Conditions 9 and 7 remain, in the candidates' order and not the table's, which lists 7
    // first. Condition 8 is in set 50 but drops out for its kind, 7 in int 3 where the others have
    // 0, and 3 is not in the set.
    EXPECT_EQ(guarded, (std::vector<const game::MasterRecord*>{candidates[0], candidates[2]}));
    // A foe without a record has no member set to look up; the filter must answer with an empty
    // list and not follow the null record.
    game::EnemyBattleUnit bare(nullptr, std::make_unique<game::BattleUnitStatus>());
    EXPECT_TRUE(game::CommandRecordUtil::FilterUnitConditions(bare, candidates).empty());
}
