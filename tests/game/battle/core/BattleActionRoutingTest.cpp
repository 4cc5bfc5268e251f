/*
 * Checks how the battle's queue picks a line for an action, replaces or cancels queued ones,
 * purges those that cannot run and chooses new targets. The shared loop fixture makes the units,
 * commands and items, and retargeting draws its units from the battle's roster. Actions pile up
 * within a test, so later counts include what earlier steps left in the lines. An item's count
 * serves as the record of how often a reservation was given back.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "game/battle/core/BattleActionQueue.h"
#include "game/battle/core/LoopTestSupport.h"
#include "game/battle/units/PartyBattleUnit.h"

namespace {

using loop_test::ActionPtr;

class BattleActionRoutingTest : public loop_test::LoopTest {};

TEST_F(BattleActionRoutingTest, ActionsGoToTheirLineByFirstCommandThenByKind) {
    game::EnemyBattleUnit& actor = Enemy(1);
    // The first argument is the command id; the second makes it a reaction when it is 5, so the
    // plain command with 1 leaves the choice to the kind.
    const game::MasterRecord* reaction = Command(1, 5);
    const game::MasterRecord* plain = Command(2, 1);
    Queue().Enqueue(Action(&actor, 0, reaction));
    EXPECT_EQ(Queue().GetPriorityQueue().size(), 1u) << "kind 0 with a reaction command";
    // These eight kinds go to the priority line even with a plain command, which with the reaction
    // above makes 1 + 8 = 9.
    for (int kind : {1, 3, 5, 6, 7, 9, 10, 11})
        Queue().Enqueue(Action(&actor, kind, plain));
    // The remaining kinds, a negative one included, fall through to the normal line. Kind 2 is in
    // neither list because it replaces a queued action instead of joining a line.
    for (int kind : {0, 4, 8, 12, 13, -1})
        Queue().Enqueue(Action(&actor, kind, plain));
    EXPECT_EQ(Queue().GetPriorityQueue().size(), 9u);
    EXPECT_EQ(Queue().GetNormalQueue().size(), 6u);
    // A missing command list is an error, unlike an empty one, which is routed by kind.
    auto commandless = Action(&actor, 0);
    commandless->commands = nullptr;
    EXPECT_THROW(Queue().Enqueue(commandless), eng::NullReferenceException);
}

TEST_F(BattleActionRoutingTest, Kind2ReplacesTheActorsQueuedActionAndGivesItsReservedItemBackOnce) {
    game::EnemyBattleUnit& actor = Enemy(1);
    game::EnemyBattleUnit& other = Enemy(2);
    const game::MasterRecord* plain = Command(2, 1);
    auto item = Item(7, 4);
    auto first = Action(&other, 0, plain);
    // Queued between two actions of another unit, so the check can tell a replacement in place
    // from one appended at the end.
    auto reserved = Action(&actor, 0, plain, item);
    reserved->itemReserved = true;
    auto last = Action(&other, 0, plain);
    Queue().Enqueue(first);
    Queue().Enqueue(reserved);
    Queue().Enqueue(last);
    auto replacement = Action(&actor, 2, plain);
    // The actor's queued action is looked up, its slot is taken by the new one, and the reserved
    // unit returns to the stock: 4 + 1 = 5.
    Queue().Enqueue(replacement);
    EXPECT_EQ(Queue().GetNormalQueue(), (std::deque<ActionPtr>{first, replacement, last}));
    EXPECT_EQ(item->GetCount(), 5);
    // The cleared flag marks the reservation as settled.
    EXPECT_FALSE(reserved->itemReserved);
    // Removing the replaced action again (it left the line) gives nothing back a second time.
    Queue().RemoveQueuedAction(reserved);
    EXPECT_EQ(item->GetCount(), 5);

    game::EnemyBattleUnit& alone = Enemy(3);
    // This unit has nothing in line, so its kind 2 action is dropped without an error and both
    // lines stay as they were.
    Queue().Enqueue(Action(&alone, 2, plain));
    EXPECT_EQ(Queue().GetNormalQueue().size(), 3u) << "nothing to replace: not queued";
    EXPECT_TRUE(Queue().GetPriorityQueue().empty());
}

TEST_F(BattleActionRoutingTest, CancelTakesTheFirstNormalActionAndEveryPriorityActionUnlessTheHeadIs356) {
    game::EnemyBattleUnit& actor = Enemy(1);
    const game::MasterRecord* plain = Command(2, 1);
    auto normalA = Action(&actor, 0, plain);
    auto normalB = Action(&actor, 0, plain);
    Queue().Enqueue(normalA);
    Queue().Enqueue(normalB);
    Queue().Enqueue(Action(&actor, 1, plain));
    Queue().Enqueue(Action(&actor, 3, plain));
    // The lines are treated differently: from the normal one just the first match, normalA, is
    // taken, while both priority actions of kinds 1 and 3 go.
    Queue().CancelActionsOf(&actor, false);
    EXPECT_EQ(Queue().GetNormalQueue(), (std::deque<ActionPtr>{normalB}));
    EXPECT_TRUE(Queue().GetPriorityQueue().empty());

    game::EnemyBattleUnit& other = Enemy(2);
    // The head belongs to another unit. What shields the priority line is the command id at its
    // front, not who owns that action.
    Queue().Enqueue(Action(&other, 1, Command(356, 1)));
    Queue().Enqueue(Action(&actor, 1, plain));
    // The normal line is not shielded, so normalB, left over from the first cancel, is taken now.
    Queue().CancelActionsOf(&actor, false);
    EXPECT_EQ(Queue().GetPriorityQueue().size(), 2u) << "a head of command 356 keeps the priority line";
    EXPECT_TRUE(Queue().GetNormalQueue().empty());
}

TEST_F(BattleActionRoutingTest, ThePendingChoiceIsAPartyMembersLatestAndAForeignUnitHasNone) {
    game::EnemyBattleUnit& foe = Enemy(1);
    const game::MasterRecord* plain = Command(2, 1);
    Queue().Enqueue(Action(&foe, 0, plain));
    // The foe does have an action in line; null means that an enemy's action does not count as a
    // pending choice.
    EXPECT_EQ(Queue().GetPendingAction(&foe), nullptr);
    // A party unit without a character behind it is answered the same way, although its action is
    // queued.
    game::PartyBattleUnit memberWithoutCharacter(nullptr);
    Queue().Enqueue(Action(&memberWithoutCharacter, 0, plain));
    EXPECT_EQ(Queue().GetPendingAction(&memberWithoutCharacter), nullptr);
}

TEST_F(BattleActionRoutingTest, APurgedActionGivesBackOnlyAnItemItReserved) {
    game::EnemyBattleUnit& actor = Enemy(1);
    game::EnemyBattleUnit& target = Enemy(2);
    const game::MasterRecord* plain = Command(2, 1);
    // Both actions share this item, so its count shows how many of them gave a unit back.
    auto item = Item(7, 4);
    auto unreserved = Action(&actor, 1, plain, item);
    unreserved->targets = {&target};
    // The target is given no condition in this test, so requiring 51 makes the action invalid
    // whether or not it reserved its item.
    unreserved->requiredTargetConditions = {51};
    auto reserved = Action(&actor, 1, plain, item);
    reserved->targets = {&target};
    reserved->requiredTargetConditions = {51};
    reserved->itemReserved = true;
    Queue().Enqueue(unreserved);
    Queue().Enqueue(reserved);
    Queue().PurgeInvalidActions();
    EXPECT_TRUE(Queue().GetPriorityQueue().empty());
    EXPECT_EQ(item->GetCount(), 5) << "one back, for the one reservation";

    // Made busy only after the first purge, so that the earlier result rests on the missing
    // condition alone.
    actor.SetBusyCount(1);
    auto busy = Action(&actor, 0, plain);
    auto waiting = Action(&actor, 6, plain);
    Queue().Enqueue(busy);
    Queue().Enqueue(waiting);
    Queue().PurgeInvalidActions();
    EXPECT_TRUE(Queue().GetNormalQueue().empty()) << "a busy actor's action goes";
    EXPECT_EQ(Queue().GetPriorityQueue(), (std::deque<ActionPtr>{waiting})) << "kind 6 waits";
}

TEST_F(BattleActionRoutingTest, RetargetingByScopeKeepsTheTargetsWhenTheOtherSideIsEmpty) {
    game::EnemyBattleUnit& actor = Enemy(1);
    game::EnemyBattleUnit& ally = Enemy(2);
    Battle().GetRoster().AddEnemyUnit(&actor);
    Battle().GetRoster().AddEnemyUnit(&ally);
    // Int 18 is the scope that retargeting reads: 1 aims at the other side, 4 at the actor's own
    // side.
    commands.push_back(master_test::MakeRecord<game::AbilityRecord>({{0, 3}, {18, 1}}));
    const game::MasterRecord* single = commands.back().get();
    commands.push_back(master_test::MakeRecord<game::AbilityRecord>({{0, 4}, {18, 4}}));
    const game::MasterRecord* ownSide = commands.back().get();

    auto atParty = Action(&actor, 0, single);
    // A preset target makes the difference visible between a list that was kept and one that was
    // emptied for lack of party units.
    atParty->targets = {&ally};
    Queue().Enqueue(atParty);
    Queue().RetargetActionsOf(&actor);
    EXPECT_EQ(atParty->targets, (game::BattleAction::UnitList{&ally})) << "no party unit to draw from";

    // Kind 1 puts this action in the priority line, so retargeting is seen to reach that line too.
    // It starts without targets and receives the whole own side in roster order, the actor
    // included.
    auto atAllies = Action(&actor, 1, ownSide);
    Queue().Enqueue(atAllies);
    Queue().RetargetActionsOf(&actor);
    EXPECT_EQ(atAllies->targets, (game::BattleAction::UnitList{&actor, &ally}));
    // The roster was given plain pointers to these units, so it is emptied before the test ends.
    Battle().GetRoster().Clear();
}

TEST_F(BattleActionRoutingTest, Scope16AsksTheBehavioursRoutineAmongTheAbleUnitsOfTheActorsSide) {
    game::EnemyBattleUnit& actor = Enemy(1);
    game::EnemyBattleUnit& ally = Enemy(2);
    game::EnemyBattleUnit& fallen = Enemy(3);
    // Removal makes the unit unable to act. It still joins the roster below, so its absence from
    // the offered list comes from the filter.
    fallen.MarkRemoved();
    for (game::EnemyBattleUnit* unit : {&actor, &ally, &fallen})
        Battle().GetRoster().AddEnemyUnit(unit);
    commands.push_back(master_test::MakeRecord<game::AbilityRecord>({{0, 5}, {18, 16}}));
    std::vector<game::BattleUnit*> offered;
    game::BattleUnit* asker = nullptr;
    // Stands in for the behaviour's routine and notes who asked and what was offered. It answers
    // in the reverse of roster order, so the final targets can be told from a plain copy of the
    // offered list.
    game::BattleLoopSeams::Current().scope16Targets = [&](game::BattleUnit& unit,
                                                          const std::vector<game::BattleUnit*>& able) {
        asker = &unit;
        offered = able;
        return std::vector<game::BattleUnit*>{&ally, &actor};
    };
    auto action = Action(&actor, 1, commands.back().get());
    Queue().Enqueue(action);
    Queue().RetargetActionsOf(&actor);
    EXPECT_EQ(asker, &actor);
    EXPECT_EQ(offered, (std::vector<game::BattleUnit*>{&actor, &ally})) << "only the able units";
    EXPECT_EQ(action->targets, (game::BattleAction::UnitList{&ally, &actor})) << "the routine's choice";
    Battle().GetRoster().Clear();
}

}  // namespace
