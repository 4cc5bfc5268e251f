/*
 * Drives a battle action queue by hand, without a running battle, and reads the result back
 * through its getters. ActionOf and a local helper build actions from hand-made records, Enqueue
 * sorts them into a priority and a normal line, and the tests then cancel, release or count them.
 * Actions refer to units and records by plain pointer, so these are locals that stay alive while
 * the queue is used. The last test also watches the log and an item's stock to see what a cancel
 * does besides emptying the lines.
 */
#include "game/battle/core/BattleActionQueue.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Errors.h"
#include "game/battle/units/EnemyBattleUnit.h"
#include "game/data/master/AbilityRecord.h"
#include "game/data/master/ContentRecord.h"
#include "game/data/master/ItemRecord.h"
#include "game/data/master/RecordTestSupport.h"
#include "game/state/owned/OwnedItem.h"
#include "support/EngineTest.h"

namespace {

// A null command leaves the command list present but empty, which the queue accepts. The kind
// keeps its default, so an action from here is routed by its command.
std::shared_ptr<game::BattleAction> ActionOf(game::BattleUnit* actor, const game::MasterRecord* command) {
    auto action = std::make_shared<game::BattleAction>();
    action->actor = actor;
    if (command != nullptr)
        action->commands->push_back(command);
    return action;
}

TEST(BattleActionQueue, AReactionCommandGoesToThePriorityLineAndEverythingElseToTheNormalOne) {
    // Pairs are field index and value. Int 0 is the id, and int 4 being 5 makes the command a
    // reaction; the attack with 4 there goes to the normal line.
    const auto reaction = master_test::MakeRecord<game::AbilityRecord>({{0, 1}, {4, 5}});
    const auto attack = master_test::MakeRecord<game::AbilityRecord>({{0, 2}, {4, 4}});
    game::EnemyBattleUnit reacting(nullptr, std::make_unique<game::BattleUnitStatus>());
    game::EnemyBattleUnit other(nullptr, std::make_unique<game::BattleUnitStatus>());
    game::BattleActionQueue queue;
    queue.Enqueue(ActionOf(&reacting, reaction.get()));
    queue.Enqueue(ActionOf(&other, attack.get()));
    queue.Enqueue(ActionOf(&other, nullptr));
    EXPECT_EQ(queue.GetPriorityQueue().size(), 1u);
    EXPECT_EQ(queue.GetNormalQueue().size(), 2u) << "an action without a command too";
    EXPECT_TRUE(queue.IsUnitInPriorityQueue(&reacting));
    EXPECT_FALSE(queue.IsUnitInPriorityQueue(&other));
    // Asking about a null unit is answered with false, while queueing a null action throws.
    EXPECT_FALSE(queue.IsUnitInPriorityQueue(nullptr));
    EXPECT_THROW(queue.Enqueue(nullptr), eng::NullReferenceException);
}

TEST(BattleActionQueue, AReleasedQueueHoldsNothingAndCanNoLongerBeDriven) {
    const auto reaction = master_test::MakeRecord<game::AbilityRecord>({{0, 1}, {4, 5}});
    game::EnemyBattleUnit foe(nullptr, std::make_unique<game::BattleUnitStatus>());
    game::BattleActionQueue queue;
    queue.Enqueue(ActionOf(&foe, reaction.get()));
    queue.Enqueue(ActionOf(&foe, nullptr));
    // The current action and the auxiliary list are filled besides the two lines, so the checks
    // after Release cannot pass just because a place was never used.
    queue.SetCurrentAction(ActionOf(&foe, nullptr));
    queue.SetAuxiliaryList({ActionOf(&foe, nullptr)});
    queue.Release();
    EXPECT_TRUE(queue.IsEmpty());
    EXPECT_TRUE(queue.GetAuxiliaryList().empty());
    // After Release the plain reads above still answer, but calls that drive the queue or ask for
    // its progress throw.
    EXPECT_THROW(queue.Update(), eng::InvalidOperationException);
    EXPECT_THROW(static_cast<void>(queue.IsBusy()), eng::InvalidOperationException);
}

TEST(BattleActionQueue, TheCurrentTargetCountIs0BetweenActions) {
    game::BattleActionQueue queue;
    EXPECT_EQ(queue.GetCurrentTargetCount(), 0);
    auto action = ActionOf(nullptr, nullptr);
    // Resizing adds three null targets. The count is the length of the target list, so null
    // entries are counted too.
    action->targets.resize(3);
    queue.SetCurrentAction(action);
    EXPECT_EQ(queue.GetCurrentTargetCount(), 3);
}

TEST(BattleActionQueue, TheQueueCancelsAUnitsActionsAndKeepsItsKind6ReactionsWhenAsked) {
    game::BattleActionQueue queue;
    const auto reaction = master_test::MakeRecord<game::AbilityRecord>({{0, 1}, {4, 5}});
    game::EnemyBattleUnit foe(nullptr, std::make_unique<game::BattleUnitStatus>());
    game::EnemyBattleUnit other(nullptr, std::make_unique<game::BattleUnitStatus>());
    // With the priority flag the action carries the reaction command; without it the command list
    // stays empty and kind 0 leads to the normal line.
    const auto make = [&](game::BattleUnit* actor, int kind, bool priority) {
        auto action = std::make_shared<game::BattleAction>();
        action->actor = actor;
        action->kind = kind;
        if (priority)
            action->commands->push_back(reaction.get());
        queue.Enqueue(action);
        return action;
    };
    make(&foe, 6, true);
    make(&foe, 1, true);
    make(&foe, 0, false);
    make(&other, 0, false);
    // Passing true spares kind 6: of the foe's two priority actions the one of kind 1 goes, and
    // its normal action goes as well.
    queue.CancelActionsOf(&foe, true);
    ASSERT_EQ(queue.GetPriorityQueue().size(), 1u);
    EXPECT_EQ(queue.GetPriorityQueue().front()->kind, 6) << "kept";
    ASSERT_EQ(queue.GetNormalQueue().size(), 1u);
    EXPECT_EQ(queue.GetNormalQueue().front()->actor, &other);
    queue.CancelActionsOf(&foe, false);
    EXPECT_TRUE(queue.GetPriorityQueue().empty());

    // The other unit's action still stands in the normal line here, so a queued normal action
    // alone does not count as a pending match; an entry in the auxiliary list does.
    EXPECT_FALSE(queue.HasPendingMatch());
    queue.SetAuxiliaryList({std::make_shared<game::BattleAction>()});
    EXPECT_TRUE(queue.HasPendingMatch());
}

// An order taken out of the line before it ran: its line in the log names the line and the command, and
// the item its order set aside goes back to the stock once, however often it is cancelled.
class BattleActionQueueCancelTest : public EngineTest {};

TEST_F(BattleActionQueueCancelTest, ACancelledActionIsLoggedAndGivesItsReservedItemBackOnce) {
    std::vector<std::string> lines;
    // Filtering on the phrase keeps unrelated log messages out of the count of lines checked
    // below.
    console().set_listener([&lines](const eng::LogEntry& entry) {
        if (entry.text.find("is cancelled") != std::string::npos)
            lines.push_back(entry.text);
    });
    // The two ids differ, 7 for the priority line and 10 for the normal one, so each log line can
    // be traced to its action.
    const auto reaction = master_test::MakeRecord<game::AbilityRecord>({{0, 7}, {4, 5}});
    const auto use = master_test::MakeRecord<game::AbilityRecord>({{0, 10}, {4, 4}});
    const auto content = master_test::MakeRecord<game::ContentRecord>({{0, 1}});
    const auto detail = master_test::MakeRecord<game::ItemRecord>({{0, 1}});
    auto tonic = std::make_shared<game::OwnedItem>(content.get(), detail.get(), 4);
    // Starting at 4, one returned unit shows as 5 and a second return would show as 6.
    tonic->SetCount(4);
    ASSERT_EQ(tonic->GetCount(), 4);
    game::EnemyBattleUnit foe(nullptr, std::make_unique<game::BattleUnitStatus>());
    game::BattleActionQueue queue;
    auto queued = ActionOf(&foe, use.get());
    queued->usedItems->push_back(tonic);
    // Set by hand, since Enqueue takes nothing from the stock here. The flag tells the cancel that
    // one unit is owed back.
    queued->itemReserved = true;
    queue.Enqueue(queued);
    queue.Enqueue(ActionOf(&foe, reaction.get()));

    // One call empties both lines, and the normal action is logged before the priority one even
    // though both belong to the same unit.
    queue.CancelActionsOf(&foe, false);
    EXPECT_TRUE(queue.IsEmpty());
    EXPECT_EQ(tonic->GetCount(), 5) << "the reserved tonic is back";
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_NE(lines[0].find("Battle: the queued action of a foe (command 10) is cancelled"),
              std::string::npos)
        << lines[0];
    EXPECT_NE(lines[1].find("Battle: the priority action of a foe (command 7) is cancelled"),
              std::string::npos)
        << lines[1];

    // Once given back, the same action cancelled again gives nothing more.
    queue.Enqueue(queued);
    queue.CancelActionsOf(&foe, false);
    EXPECT_EQ(tonic->GetCount(), 5);
}

}  // namespace
