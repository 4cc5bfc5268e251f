/*
 * Follows a party unit's turn from its controller to its behaviour, on to the menu host, and back
 * as actions in `posted`. The host keeps a handler and the test calls it later, so the player's
 * answer arrives after Act has returned. Further tests cover fixed actions, which last for one
 * turn before the normal behaviour takes over, and hits, which the controller either counters or
 * forwards to its behaviour. The host, the time system and the registration are set up before any
 * unit is bound.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Errors.h"
#include "game/battle/ai/AiTestSupport.h"
#include "game/battle/ai/AutoBattleBehaviour.h"
#include "game/battle/ai/CommandInputBehaviour.h"
#include "game/battle/ai/FixedActionBehaviour.h"
#include "game/battle/ai/PartyAutoBehaviour.h"
#include "game/battle/ai/PartyInputBehaviour.h"
#include "game/battle/ai/PartyUnitController.h"
#include "game/battle/ai/QueuedInputBehaviour.h"
#include "game/battle/core/BattleLoopSeams.h"
#include "game/battle/units/ConditionBehaviour618.h"

namespace {

using ai_test::Actions;
using ai_test::RecordingBehaviour;
using ai_test::Units;
using game::PartyInputBehaviour;

// Ability 81 of kind 27 and 82 of kind 15 (special commands); kind 6 is of category 1.
class CommandInputTest : public AiTest {
protected:
    // Two kinds that do not count as regular commands, so the tests can tell an action's regular
    // flag from its kind number.
    std::map<int, std::map<int, std::int32_t>> Abilities() override {
        auto abilities = AiTest::Abilities();
        abilities[81] = {{0, 81}, {4, 27}, {18, 3}};
        abilities[82] = {{0, 82}, {4, 15}, {18, 3}};
        return abilities;
    }
    void SetUp() override {
        AiTest::SetUp();
        menu.Install();
        // The battle manager gets the same object that the test holds, so changing `first` or a
        // gauge in a test takes effect on the next question to the battle system.
        game::BattleManager::Instance().SetBattleSystem(timeSystem);
        game::PartyInputBehaviour::Register();
    }
    // Binds a behaviour to a unit without a controller, so the test calls Act itself. The returned
    // pointer is the test's own hold on the behaviour; letting it go is how the late-answer test
    // ends it.
    template <class B>
    std::shared_ptr<B> BoundTo(game::BattleUnit& unit) {
        auto behaviour = std::make_shared<B>();
        behaviour->Init(&unit, Roster());
        return behaviour;
    }

    ai_test::RecordingHost menu;
    // Created together with the fixture, hence already there when SetUp hands it to the battle
    // manager.
    std::shared_ptr<ai_test::TestTimeSystem> timeSystem = std::make_shared<ai_test::TestTimeSystem>();
};

TEST_F(CommandInputTest, TheCommandInputBehaviourSubmitsTheFirstChosenActionAndResetsTheGauge) {
    game::PartyBattleUnit& ada = Member(1, 1);
    game::EnemyBattleUnit& rat = Foe(1);
    timeSystem->AddGauge(ada);
    // A filled gauge, so that the later 0 can only come from the submission.
    timeSystem->SetGauge(ada, 100.0f);
    const auto behaviour = BoundTo<game::CommandInputBehaviour>(ada);
    game::BattleManager::Instance().SetFormationKind(3);
    behaviour->Act();
    ASSERT_EQ(menu.requests, Units{&ada});
    EXPECT_EQ(menu.formationKinds, std::vector<std::int32_t>{3});
    const Actions chosen{ActionOf(&ada, 1, {&rat}), ActionOf(&ada, 72, {&rat})};
    // Calls the handler that Act left with the host, as a player's choice would. Two actions are
    // offered to show that this behaviour takes only the first, unlike the queued one.
    menu.handler(chosen);
    EXPECT_EQ(posted, Actions{chosen[0]}) << "the first alone";
    EXPECT_EQ(timeSystem->GetGauge(ada), 0.0f);
    menu.handler({});
    EXPECT_EQ(posted.size(), 1u) << "an empty list submits nothing";

    // The time system is asked at the start of each turn. The request count stays at 1, so a
    // refused turn does not open a window either.
    timeSystem->first = false;
    behaviour->Act();
    EXPECT_EQ(menu.requests.size(), 1u) << "the gate says no: no window";
}

TEST_F(CommandInputTest, TheQueuedInputBehaviourLeavesTheListWithTheQueueAndSubmitsEveryAction) {
    game::PartyBattleUnit& ada = Member(1, 1);
    game::EnemyBattleUnit& rat = Foe(1);
    const auto behaviour = BoundTo<game::QueuedInputBehaviour>(ada);
    behaviour->Act();
    const Actions chosen{ActionOf(&ada, 1, {&rat}), ActionOf(&ada, 72, {&rat})};
    menu.handler(chosen);
    // The same action objects are expected in both places: posted one by one, and kept as a list
    // with the action queue.
    EXPECT_EQ(posted, chosen);
    EXPECT_EQ(game::BattleManager::Instance().GetActionQueue().GetAuxiliaryList(), chosen);
    EXPECT_TRUE(behaviour->QueryState());
    timeSystem->first = false;
    EXPECT_FALSE(behaviour->QueryState());
}

TEST_F(CommandInputTest, AWindowThatAnswersAfterItsBehaviourWentSubmitsNothing) {
    game::PartyBattleUnit& ada = Member(1, 1);
    game::EnemyBattleUnit& rat = Foe(1);
    auto behaviour = BoundTo<game::CommandInputBehaviour>(ada);
    behaviour->Act();
    // Releases the behaviour while the host still holds its handler. The handler must notice that
    // its behaviour is gone; keeping it alive would post the action, and a plain pointer would
    // reach into freed memory.
    behaviour.reset();
    menu.handler({ActionOf(&ada, 1, {&rat})});
    EXPECT_TRUE(posted.empty());
}

TEST_F(CommandInputTest, TwoChosenActionsGetKind13AndOneGetsKind12AndSpecialCommandsStayIrregular) {
    game::PartyBattleUnit& ada = Member(1, 1);
    game::EnemyBattleUnit& rat = Foe(1);
    const auto behaviour = BoundTo<PartyInputBehaviour>(ada);
    behaviour->Act();
    ASSERT_EQ(menu.requests, Units{&ada}) << "neither mode: the command window";
    // The length of the chosen list sets the kind for all its actions: 13 for two, 12 for one. The
    // regular flag is decided action by action, so one list can hold both values.
    const Actions two{ActionOf(&ada, 1, {&rat}), ActionOf(&ada, 81, {&rat})};
    menu.handler(two);
    EXPECT_EQ(posted, two);
    EXPECT_EQ(two[0]->kind, 13);
    EXPECT_EQ(two[1]->kind, 13);
    EXPECT_TRUE(two[0]->regularCommand);
    EXPECT_FALSE(two[1]->regularCommand) << "kind 27";
    const Actions one{ActionOf(&ada, 82, {&rat})};
    menu.handler(one);
    EXPECT_EQ(one[0]->kind, 12);
    EXPECT_FALSE(one[0]->regularCommand) << "kind 15";
}

TEST_F(CommandInputTest, AHostThatOpensBetweenTwoTurnsMakesTheNextTurnAutomatic) {
    game::PartyBattleUnit& ada = Member(1, 1);
    // Gives the automatic choice a basic attack to use; the command window would not need it.
    ada.GetCharacter()->LinkedRecords().push_back(Command(1));
    game::EnemyBattleUnit& rat = Foe(1);
    const auto behaviour = BoundTo<PartyInputBehaviour>(ada);
    behaviour->Act();
    EXPECT_EQ(menu.requests.size(), 1u);
    EXPECT_FALSE(behaviour->IsAutoMode());
    game::AutoBattleBehaviour* before = behaviour->GetAutoBehaviour();

    // The mode is read again on each turn, so the same behaviour object moves from window to
    // automatic without being created anew.
    menu.open = true;
    menu.view = &ada;
    behaviour->Act();
    EXPECT_TRUE(behaviour->IsAutoMode());
    ASSERT_NE(behaviour->GetAutoBehaviour(), nullptr);
    EXPECT_NE(behaviour->GetAutoBehaviour(), before) << "a fresh automatic behaviour";
    EXPECT_EQ(behaviour->GetAutoBehaviour()->GetOwner(), &ada) << "bound to the unit";
    EXPECT_EQ(menu.requests.size(), 1u) << "no command window";
    EXPECT_EQ(menu.closes, 1) << "the shown one is closed";
    ASSERT_EQ(posted.size(), 1u) << "the automatic choice";
    EXPECT_EQ(posted[0]->targets, Units{&rat});
    EXPECT_EQ(posted[0]->kind, 12);
    EXPECT_TRUE(posted[0]->regularCommand);

    game::AutoBattleBehaviour* same = behaviour->GetAutoBehaviour();
    behaviour->Act();
    EXPECT_EQ(behaviour->GetAutoBehaviour(), same) << "rebuilt only when the flag changes";
    // The two automatic turns above posted one action each, which makes 2. The third turn adds
    // nothing, so the count staying at 2 shows that state 2 stops the turn.
    ada.SetStateValue(2);
    behaviour->Act();
    EXPECT_EQ(posted.size(), 2u) << "a unit in state 2 takes no command";
}

TEST_F(CommandInputTest, TheVariantModeLetsThePartyAutoBehaviourChoose) {
    RunAsVariant6();
    game::PartyBattleUnit& ada = Member(1, 1);
    Foe(1);
    // The variant mode is reached here with variant 6 and a cost record id both set before the
    // behaviour is bound. The turn then belongs to the party automatic behaviour, and its action
    // gets kind 12 like a player's single choice.
    game::BattleManager::Instance().SetCostRecordId(1);
    const auto behaviour = BoundTo<PartyInputBehaviour>(ada);
    behaviour->Act();
    EXPECT_TRUE(behaviour->IsVariantMode());
    ASSERT_NE(behaviour->GetVariantBehaviour(), nullptr);
    EXPECT_TRUE(menu.requests.empty());
    ASSERT_EQ(posted.size(), 1u);
    EXPECT_EQ(posted[0]->kind, 12);
}

TEST_F(CommandInputTest, TheInputQuestionAsksCondition506BeforeTheBattleSystem) {
    game::PartyBattleUnit& ada = Member(1, 1);
    const auto behaviour = BoundTo<PartyInputBehaviour>(ada);
    // Each step overrides the one before: the battle system says no, condition 506 turns that into
    // yes, and state 2 makes it no again although 506 is still on the unit.
    timeSystem->first = false;
    EXPECT_FALSE(behaviour->QueryState());
    Give(ada, 506);
    EXPECT_TRUE(behaviour->QueryState());
    ada.SetStateValue(2);
    EXPECT_FALSE(behaviour->QueryState());
}

TEST_F(CommandInputTest, AFixedActionIsSubmittedOnceAndTheControllerBuildsTheBehaviourAnew) {
    game::PartyBattleUnit& ada = Member(1, 1);
    ada.GetCharacter()->LinkedRecords().push_back(Command(20));
    game::EnemyBattleUnit& rat = Foe(1);
    auto controller = std::make_unique<game::PartyUnitController>();
    // Ownership moves to the unit on the next line; this plain pointer stays usable because the
    // unit keeps the controller.
    game::PartyUnitController* kept = controller.get();
    ada.SetController(std::move(controller));
    kept->Init(&ada, Roster());
    auto fixed = std::make_shared<game::FixedActionBehaviour>();
    // Must come before SetPartyAction. That call searches the member's commands for one that uses
    // ability 41, and nothing else here tells the behaviour which unit it belongs to.
    kept->SetBehaviour(fixed, false, 0);
    fixed->SetPartyAction(Ability(41), &rat);
    EXPECT_EQ(fixed->GetCommand(), Command(20)) << "the command that uses the ability";
    // The controller drops the fixed action during this call and builds the input behaviour in its
    // place, so a fixed action cannot be submitted again on the next turn.
    kept->Act();
    ASSERT_EQ(posted.size(), 1u);
    EXPECT_EQ(FirstAbilityId(posted[0]), 41);
    EXPECT_EQ(posted[0]->sourceRecord, Command(20));
    EXPECT_EQ(posted[0]->targets, Units{&rat});
    EXPECT_NE(dynamic_cast<PartyInputBehaviour*>(kept->GetBehaviour()), nullptr) << "replaced";
}

// A repeat that found no command (id 0) still installs its fixed action; on the unit's next turn that action
// submits nothing and the unit's normal behaviour comes back and takes the turn, where it used to throw.
TEST_F(CommandInputTest, ALinkedCommandBehaviourWithoutACommandGivesTheTurnToTheNormalBehaviour) {
    game::FixedActionBehaviour::Register();
    game::PartyBattleUnit& ada = Member(1, 1);
    game::EnemyBattleUnit& rat = Foe(1);
    ada.SetRecentTargets({&rat});
    auto controller = std::make_unique<game::PartyUnitController>();
    game::PartyUnitController* kept = controller.get();
    ada.SetController(std::move(controller));
    kept->Init(&ada, Roster());
    // Command id 0 leads to no ability, and the fixed action is still put in place. The gap shows
    // only when the unit's turn comes.
    game::BattleLoopSeams::InstallLinkedCommandBehaviour(ada, 0, false);
    // Does not own the behaviour, and Act below replaces it, so the ability is read before that
    // call.
    const auto* fixed = dynamic_cast<const game::FixedActionBehaviour*>(kept->GetBehaviour());
    ASSERT_NE(fixed, nullptr) << "installed without a command";
    EXPECT_EQ(fixed->GetAbility(), nullptr);
    EXPECT_NO_THROW(kept->Act());
    EXPECT_TRUE(posted.empty()) << "nothing repeated";
    EXPECT_NE(dynamic_cast<PartyInputBehaviour*>(kept->GetBehaviour()), nullptr) << "the normal behaviour";
    // The rebuilt behaviour took the turn: the member's command window was asked for.
    EXPECT_EQ(menu.requests, Units{&ada});
}

// The loop's linked-command behaviour (condition 619's repeat) is a fixed action of the command's ability at
// the unit's recent targets, put into the unit's controller; a unit without an action controller gets none.
TEST_F(CommandInputTest, TheLinkedCommandBehaviourIsAFixedActionOfTheRepeatedAbility) {
    game::FixedActionBehaviour::Register();
    game::PartyBattleUnit& ada = Member(1, 1);
    game::EnemyBattleUnit& rat = Foe(1);
    ada.SetRecentTargets({&rat});
    auto controller = std::make_unique<game::PartyUnitController>();
    game::PartyUnitController* kept = controller.get();
    ada.SetController(std::move(controller));
    kept->Init(&ada, Roster());
    // Neither the ability record nor the targets are passed in: the ability is found from id 41
    // and the targets are those the unit last aimed at, so SetRecentTargets has to come first.
    game::BattleLoopSeams::InstallLinkedCommandBehaviour(ada, 41, false);
    const auto* fixed = dynamic_cast<const game::FixedActionBehaviour*>(kept->GetBehaviour());
    ASSERT_NE(fixed, nullptr);
    EXPECT_EQ(fixed->GetAbility(), Ability(41));
    EXPECT_EQ(fixed->GetTargets(), Units{&rat});

    game::EnemyBattleUnit& bare = Foe(2);
    // This unit never received a controller. The call must leave it that way and simply return.
    game::BattleLoopSeams::InstallLinkedCommandBehaviour(bare, 41, true);
    EXPECT_EQ(bare.GetController(), nullptr);
}

// --- the party unit controller's hits ----------------------------------------------------------------------

class PartyHitTest : public CommandInputTest {
protected:
    // Binds a real controller to Ada and then swaps its behaviour for a recording one. The swap
    // comes after Init, so the recording one is in charge when the tests begin, and a forwarded
    // hit shows up in `hitsA`.
    void SetUp() override {
        CommandInputTest::SetUp();
        ada = &Member(1, 1);
        brann = &Member(2, 2);
        rat = &Foe(1);
        auto owned = std::make_unique<game::PartyUnitController>();
        controller = owned.get();
        ada->SetController(std::move(owned));
        controller->Init(ada, Roster());
        behaviour = std::make_shared<RecordingBehaviour>();
        controller->SetBehaviour(behaviour, false, 0);
    }
    game::PartyBattleUnit* ada = nullptr;
    game::PartyBattleUnit* brann = nullptr;
    game::EnemyBattleUnit* rat = nullptr;
    // Owned by Ada; this is only a way to reach it without a cast.
    game::PartyUnitController* controller = nullptr;
    // Shared with the controller, so the test can still read what was recorded.
    std::shared_ptr<RecordingBehaviour> behaviour;
};

TEST_F(PartyHitTest, Condition613CountersWithKind1OnRolls0To74AndOtherwiseTheHitIsForwarded) {
    Give(*ada, 613);
    // 74 and 75 are the two sides of the limit: a roll below 75 out of 100 counters. 0 and 99 are
    // the ends of the range.
    for (const auto& [roll, counters] :
         std::vector<std::pair<int, bool>>{{0, true}, {74, true}, {75, false}, {99, false}}) {
        // All three records are emptied in each round, so that a counter or a forwarded hit from
        // an earlier roll cannot satisfy the checks of this one.
        posted.clear();
        behaviour->hitsA.clear();
        timeSystem->scheduled.clear();
        // Fixes the next draw out of 100. It has to be set directly before OnHit, because any draw
        // in between would use it up.
        ai_test::NextRange(100, roll);
        controller->OnHit({ada}, rat, 0, Ability(72), nullptr);
        if (counters) {
            ASSERT_EQ(posted.size(), 1u) << "roll " << roll;
            EXPECT_EQ(posted[0]->kind, 1);
            EXPECT_TRUE(posted[0]->counter);
            EXPECT_EQ(posted[0]->targets, Units{rat});
            EXPECT_EQ(timeSystem->scheduled, std::vector<game::BattleAction*>{posted[0].get()})
                << "through the time system's counter entry";
            EXPECT_TRUE(behaviour->hitsA.empty());
        } else {
            EXPECT_TRUE(posted.empty()) << "roll " << roll;
            EXPECT_EQ(behaviour->hitsA, Units{rat}) << "roll " << roll << ": forwarded";
        }
    }
}

TEST_F(PartyHitTest, AHitFromTheSameSideIsForwardedNotCountered) {
    Give(*ada, 613);
    // A roll of 0 would counter a foe, so the missing counter can only be due to the attacker
    // being on the same side.
    ai_test::NextRange(100, 0);
    controller->OnHit({ada}, brann, 0, Ability(72), nullptr);
    EXPECT_TRUE(posted.empty());
    EXPECT_EQ(behaviour->hitsA, Units{brann});
}

TEST_F(PartyHitTest, InVariant6AnArmedCounterOrA626ReactionComesFirst) {
    RunAsVariant6();
    auto block = std::make_shared<game::ConditionBehaviour618>();
    ada->ConditionBehaviours().push_back(block);
    *block->ChanceFlag() = true;  // the blow was blocked: the counter is armed
    // Searches for a seed whose first two draws out of 100 are both below 50, so that chance
    // cannot keep the armed counter from answering the first hit.
    const int seed = ai_test::SeedWhere(
        [] { return game::RandomUtil::Range(100) < 50 && game::RandomUtil::Range(100) < 50; });
    eng::Random::InitState(seed);
    controller->OnHit({ada}, rat, 0, Ability(72), nullptr);
    ASSERT_EQ(posted.size(), 1u);
    EXPECT_EQ(FirstAbilityId(posted[0]), 226);

    // The first hit used up the armed counter and nothing arms it again, so the second one reaches
    // the reaction of condition 626, with its own ability and kind 10.
    Give(*ada, 626);
    controller->OnHit({ada}, rat, 0, Ability(72), nullptr);
    ASSERT_EQ(posted.size(), 2u);
    EXPECT_EQ(FirstAbilityId(posted[1]), 261) << "the counter is disarmed: the 626 reaction";
    EXPECT_EQ(posted[1]->kind, 10);

    // Ability 2 belongs to another category, so 626 stays silent although it is still on the unit.
    // The hit is forwarded instead, and `hitsA` holding a single rat also shows that the first two
    // hits were not.
    controller->OnHit({ada}, rat, 0, Ability(2), nullptr);
    EXPECT_EQ(posted.size(), 2u) << "a command of another category draws nothing";
    EXPECT_EQ(behaviour->hitsA, Units{rat});
}

TEST_F(PartyHitTest, TheControllerForwardsTheTurnAndTheActingTurn) {
    controller->Act();
    // The two calls land in separate counters, so a mix-up between them would show as 2 and 0
    // instead of 1 and 1.
    controller->NotifyPair(0, 0);
    EXPECT_EQ(behaviour->acts, 1);
    EXPECT_EQ(behaviour->actAlts, 1);
    EXPECT_FALSE(controller->TryReact());
}

}  // namespace
