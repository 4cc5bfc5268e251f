#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <vector>

#include "game/battle/apply/FollowUpResultApplier.h"
#include "game/battle/apply/ReplayResultApplier.h"
#include "game/battle/core/BattleActionQueue.h"
#include "game/battle/core/BattleManager.h"
#include "game/battle/time/TimeTestSupport.h"
#include "game/data/master/AbilityRecord.h"
#include "game/data/master/RecordTestSupport.h"
#include "game/state/owned/ActionHistory.h"
#include "game/state/owned/BattleAction.h"
#include "game/state/owned/BattleUnit.h"

namespace {

using game::BattleAction;
using game::BattleUnit;
using QueuedActionPtr = time_test::ActionPtr;

// The sample battle's queue: the appliers that only queue further actions.
class QueuedActionAppliersTest : public time_test::TimeSystemTest {
protected:
    void SetUp() override {
        TimeSystemTest::SetUp();
        game::ActionHistory::Clear();
    }
    void TearDown() override {
        game::ActionHistory::Clear();
        TimeSystemTest::TearDown();
    }
    template <class Applier>
    std::unique_ptr<Applier> Make(BattleUnit* actor, int a, int b, int c) {
        action = Action(actor, Command(900, 3));
        action->targets = {foes[0].get()};
        auto applier = std::make_unique<Applier>();
        applier->Setup(*action, std::make_shared<game::ActionResultHandler::ResultMap>(),
                       std::make_shared<game::ActionResultHandler::ResultMap>());
        applier->SetValues(a, b, c, 0);
        return applier;
    }
    const std::deque<QueuedActionPtr>& Priority() { return Battle().GetActionQueue().GetPriorityQueue(); }
    // A finished action of the unit with a command of the category against the targets.
    QueuedActionPtr Logged(BattleUnit* actor, int category, std::vector<BattleUnit*> targets) {
        QueuedActionPtr logged = Action(actor, Command(950 + category, category));
        logged->targets = std::move(targets);
        game::ActionHistory::Add(logged);
        return logged;
    }

    QueuedActionPtr action;
};

TEST_F(QueuedActionAppliersTest, EachPositiveFollowUpWithACommandRecordQueuesOnePriorityAction) {
    master_test::PutRecord<game::AbilityRecord>({{0, 811}, {4, 3}});
    master_test::PutRecord<game::AbilityRecord>({{0, 812}, {4, 3}});
    struct Case {
        int a, b, c;
        std::vector<int> queued;
    };
    for (const Case& c :
         {Case{0, 812, 0, {812}}, Case{-3, 987654, 812, {812}}, Case{811, 0, 812, {811, 812}}}) {
        SCOPED_TRACE(c.a);
        Battle().GetActionQueue().Reset();
        auto applier = Make<game::FollowUpResultApplier>(party[0].get(), c.a, c.b, c.c);
        applier->Start();
        std::vector<int> ids;
        for (const auto& queued : Priority()) {
            ids.push_back(queued->GetFirstCommand()->GetInt(0));
            EXPECT_EQ(queued->actor, party[0].get());
            EXPECT_EQ(queued->targets, action->targets);
            EXPECT_EQ(queued->kind, 5);
        }
        EXPECT_EQ(ids, c.queued);
        EXPECT_TRUE(applier->IsDone());
    }
}

TEST_F(QueuedActionAppliersTest, AReplayAimedAtItsOwnSideTakesTheReplayerAsFirstTargetOnACopy) {
    for (const int category :
         {game::ReplayResultApplier::kSelfCategoryA, game::ReplayResultApplier::kSelfCategoryB, 3}) {
        SCOPED_TRACE(category);
        Battle().GetActionQueue().Reset();
        // A foe's action is newer but not a party member's.
        QueuedActionPtr logged = Logged(party[1].get(), category, {foes[0].get(), foes[1].get()});
        Logged(foes[0].get(), 3, {party[0].get()});
        auto applier = Make<game::ReplayResultApplier>(party[0].get(), 0, 0, 0);
        applier->Prepare();
        applier->Start();
        EXPECT_TRUE(action->replayStarted);
        ASSERT_EQ(Priority().size(), 1u);
        const BattleAction& replay = *Priority().front();
        EXPECT_EQ(replay.actor, party[0].get());
        EXPECT_EQ(replay.kind, 5);
        EXPECT_EQ(replay.GetFirstCommand(), logged->GetFirstCommand());
        BattleUnit* first = category == 3 ? static_cast<BattleUnit*>(foes[0].get()) : party[0].get();
        EXPECT_EQ(replay.targets, (std::vector<BattleUnit*>{first, foes[1].get()}));
        // The history keeps what the action was aimed at.
        EXPECT_EQ(logged->targets, (std::vector<BattleUnit*>{foes[0].get(), foes[1].get()}));
    }
}

TEST_F(QueuedActionAppliersTest, ARefusedOrMissingReplayQueuesNothing) {
    // No party action in the history; then a foe replaying; then a refused category; then an empty target
    // list, which gets the replayer alone.
    auto none = Make<game::ReplayResultApplier>(party[0].get(), 0, 0, 0);
    none->Start();
    EXPECT_TRUE(Priority().empty());

    Logged(party[1].get(), game::ReplayResultApplier::kRefusedCategory, {foes[0].get()});
    auto byFoe = Make<game::ReplayResultApplier>(foes[0].get(), 0, 0, 0);
    byFoe->Start();
    EXPECT_TRUE(action->replayStarted);
    EXPECT_FALSE(action->replayRefused);
    EXPECT_TRUE(Priority().empty());

    auto refused = Make<game::ReplayResultApplier>(party[0].get(), 0, 0, 0);
    refused->Start();
    EXPECT_TRUE(action->replayRefused);
    EXPECT_TRUE(Priority().empty());

    Logged(party[1].get(), game::ReplayResultApplier::kSelfCategoryB, {});
    auto empty = Make<game::ReplayResultApplier>(party[0].get(), 0, 0, 0);
    empty->Start();
    ASSERT_EQ(Priority().size(), 1u);
    EXPECT_EQ(Priority().front()->targets, (std::vector<BattleUnit*>{party[0].get()}));
}

TEST_F(QueuedActionAppliersTest, ANewestPartyActionThatReplayedItselfIsNotReplayed) {
    // Two members' replays one after the other, the first with nothing to replay: the second would replay
    // the first, whose replay replays the second, and so on, a priority action each, without end.
    QueuedActionPtr first = Logged(party[1].get(), 3, {foes[0].get()});
    first->replayStarted = true;
    auto second = Make<game::ReplayResultApplier>(party[0].get(), 0, 0, 0);
    second->Start();
    EXPECT_TRUE(action->replayStarted);
    EXPECT_FALSE(action->replayRefused);
    EXPECT_TRUE(Priority().empty());

    // An action that a replay queued, but that replayed nothing itself, is replayed as any other.
    QueuedActionPtr replayed = Logged(party[1].get(), 3, {foes[0].get()});
    auto third = Make<game::ReplayResultApplier>(party[0].get(), 0, 0, 0);
    third->Start();
    ASSERT_EQ(Priority().size(), 1u);
    EXPECT_EQ(Priority().front()->GetFirstCommand(), replayed->GetFirstCommand());
}

}  // namespace
