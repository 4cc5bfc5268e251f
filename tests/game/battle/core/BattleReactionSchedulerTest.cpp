/*
 * Feeds hand-built results to the reaction scheduler of a battle queue and checks which reactions
 * it keeps, the order they play in and when it drops them. A test makes its units with Reacting,
 * fills the result map with Result and passes that map with an action to CollectFromResultSet. It
 * then plays the reactions, either directly with RunNext or through the queue's Update. The
 * recorders of all units write into one trace, so the order of its entries is the order in which
 * the scheduler called the units. The reaction limit and the excluded commands come from the run
 * that SetUp makes current.
 */
#include "game/battle/core/BattleReactionScheduler.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/battle/core/BattleActionQueue.h"
#include "game/battle/core/LoopTestSupport.h"
#include "game/data/master/ConditionRecord.h"
#include "game/data/rules/BasicActionResult.h"
#include "game/system/debug/SharedContext.h"

namespace {

using Trace = std::vector<std::string>;

// A reaction component that writes what it is given into a shared trace.
class RecordingReactions final : public game::BattleUnit::Reactions {
public:
    // The trace is held by reference, so it has to outlive the component; in these tests it is a
    // member of the fixture.
    RecordingReactions(Trace& trace, std::string name) : trace_(trace), name_(std::move(name)) {}
    void ReactToDefeat(const UnitList&, game::BattleUnit*, std::int32_t, const game::MasterRecord*,
                       const game::MasterRecord*) override {
        trace_.push_back(name_ + " defeat");
    }
    void ReactToHit(const UnitList&, game::BattleUnit*, std::int32_t, const game::MasterRecord*,
                    const game::MasterRecord*) override {
        trace_.push_back(name_ + " hit");
    }
    void ReactToMiss(const UnitList&, game::BattleUnit*, std::int32_t, const game::MasterRecord*,
                     const game::MasterRecord*) override {
        trace_.push_back(name_ + " miss");
    }
    void ReactToAllyCommand(const UnitList&, game::BattleUnit*, std::int32_t, const game::MasterRecord*,
                            const game::MasterRecord*) override {
        trace_.push_back(name_ + " ally");
    }
    // The scheduler calls this while it collects a miss, not when the miss plays, so the entry is
    // in the trace before any RunNext.
    void NotifyNoEffect() override { trace_.push_back(name_ + " no effect"); }
    bool IsReacting() const override { return reacting; }

    // A test sets this by hand to stand for a reaction that is still playing; the queue is
    // expected to wait while it is true.
    bool reacting = false;

private:
    Trace& trace_;
    std::string name_;
};

class BattleReactionSchedulerTest : public loop_test::LoopTest {
protected:
    void SetUp() override {
        LoopTest::SetUp();
        run = std::make_shared<game::RunContext>();
        run->battle.reactionLimit = 2;
        // The fixture keeps its own pointer to the run, so a test can still change the limit or
        // the excluded commands later and the scheduler goes by the new values.
        game::SharedContext::Instance().SetCurrent(run);
    }
    game::EnemyBattleUnit& Reacting(int slot, const std::string& name) {
        game::EnemyBattleUnit& unit = Enemy(slot);
        auto reactions = std::make_unique<RecordingReactions>(reactionTrace, name);
        // The raw pointer is taken before the move, which leaves the unique_ptr empty. The list
        // follows the order of the calls, so components.front() belongs to the first unit made.
        components.push_back(reactions.get());
        unit.SetReactions(std::move(reactions));
        // Being on the roster is what lets a unit that is no target learn the size of a result
        // set. Actors made with plain Enemy() skip this step.
        Battle().GetRoster().AddEnemyUnit(&unit);
        return unit;
    }
    // A result of the kind (0 a plain hit, -1 or 2 a miss) and amount for the unit.
    void Result(game::BattleUnit& unit, int kind, int amount = 10) {
        auto result = std::make_shared<game::BasicActionResult>();
        // Set takes the amount before the kind, the reverse of this helper's own order. A second
        // call for the same unit replaces its entry in the map.
        result->Set(amount, kind, 0, nullptr, true);
        results[&unit] = result;
    }
    // This is the queue's own scheduler, so reactions collected here directly are the ones
    // Queue().Update() later plays.
    game::BattleReactionScheduler& Scheduler() { return Queue().GetReactionScheduler(); }

    std::shared_ptr<game::RunContext> run;
    Trace reactionTrace;
    std::vector<RecordingReactions*> components;
    game::BattleReactionScheduler::ResultMap results;
};

TEST_F(BattleReactionSchedulerTest, HitsAndMissesAreCollectedPerTargetAndPlayedOneAtATimeUpToTheLimit) {
    game::EnemyBattleUnit& a = Reacting(1, "a");
    game::EnemyBattleUnit& b = Reacting(2, "b");
    game::EnemyBattleUnit& actor = Enemy(3);
    auto action = Action(&actor, 1, Command(10, 1));
    action->targets = {&a, &b};
    Result(a, 0);
    Result(b, -1);
    Scheduler().CollectFromResultSet(action, &results);
    EXPECT_EQ(reactionTrace, (Trace{"b no effect"})) << "a miss tells the unit the action did nothing";
    EXPECT_EQ(Scheduler().HitReactions().size(), 1u);
    EXPECT_EQ(Scheduler().MissReactions().size(), 1u);

    // A second and a third hit: a unit keeps at most two pending hits.
    Scheduler().CollectFromResultSet(action, &results);
    Scheduler().CollectFromResultSet(action, &results);
    EXPECT_EQ(Scheduler().HitReactions().size(), 2u);

    // Each of the three collections wrote a "b no effect"; without the clear they would stand
    // before the played reactions.
    reactionTrace.clear();
    // The loop ends only if entries over the limit are dropped as well as played: b has three
    // misses pending, but two are enough to reach its limit.
    while (Scheduler().HasPending())
        Scheduler().RunNext();
    // The limit of two per unit: a's two hits, then b's misses (b's third miss is dropped at its limit).
    EXPECT_EQ(reactionTrace, (Trace{"a hit", "a hit", "b miss", "b miss"}));
    // a has played two reactions against a limit of two. The count outlasts the empty lists and
    // goes back only with ResetCounts.
    EXPECT_FALSE(Scheduler().CanReact(a));
    Scheduler().ResetCounts();
    EXPECT_TRUE(Scheduler().CanReact(a));
}

TEST_F(BattleReactionSchedulerTest, AKnockedOutUnitPlaysItsDefeatFirstAndLosesItsOtherReactions) {
    game::EnemyBattleUnit& a = Reacting(1, "a");
    game::EnemyBattleUnit& b = Reacting(2, "b");
    game::EnemyBattleUnit& actor = Enemy(3);
    auto action = Action(&actor, 1, Command(10, 1));
    action->targets = {&a, &b};
    Result(a, 0);
    Result(b, 0);
    // The result for a stays a plain hit; its zero HP at the time of collection is what makes the
    // scheduler file a defeat.
    a.GetParameters()->SetCurrentHp(0);
    Scheduler().CollectFromResultSet(action, &results);
    EXPECT_EQ(Scheduler().DefeatReactions().size(), 1u);
    // One step is enough for both entries, since the defeat of a and the hit of b belong to
    // different units.
    Scheduler().RunNext();
    EXPECT_EQ(reactionTrace, (Trace{"a defeat", "b hit"})) << "a's own hit went with its defeat";
    EXPECT_FALSE(Scheduler().HasPending());
}

TEST_F(BattleReactionSchedulerTest, NoReactionsAreCollectedWhileAKind6ActionWaitsFirst) {
    game::EnemyBattleUnit& a = Reacting(1, "a");
    game::EnemyBattleUnit& actor = Enemy(3);
    auto action = Action(&actor, 1, Command(10, 1));
    action->targets = {&a};
    Result(a, 0);
    // The queue is suspended before the action goes in, so the kind-6 action is still waiting when
    // the results are collected.
    Queue().SetSuspended(true);
    Queue().Enqueue(Action(&actor, 6, Command(11, 1)));
    Scheduler().CollectFromResultSet(action, &results);
    EXPECT_FALSE(Scheduler().HasPending());
}

TEST_F(BattleReactionSchedulerTest, TheQueueWaitsForAFoesReactionBeforeWrappingUp) {
    game::EnemyBattleUnit& a = Reacting(1, "a");
    game::EnemyBattleUnit& actor = Enemy(3);
    Result(a, 0);
    components.front()->reacting = true;
    auto action = Action(&actor, 1, Command(10, 1));
    action->targets = {&a};
    Queue().Enqueue(action);
    // Stand the collected hit in directly: the recording task has no effect player of its own.
    for (int frame = 0; frame < 30 && Queue().GetState() != game::BattleActionQueue::kCollectReactions;
         ++frame) {
        // The bound of 30 frames keeps a queue that never reaches the collecting state from
        // hanging the test.
        Queue().Update();
        Frames(1);
    }
    Scheduler().CollectFromResultSet(action, &results);
    // Thirty further frames show that the queue stays in the reaction state instead of merely
    // passing through it, and that the hit is not played twice.
    for (int frame = 0; frame < 30; ++frame) {
        Queue().Update();
        Frames(1);
    }
    EXPECT_EQ(reactionTrace, (Trace{"a hit"}));
    EXPECT_EQ(Queue().GetState(), game::BattleActionQueue::kReactions) << "a's reaction still plays";
    // With the flag down nothing holds the queue any longer, so it must be able to finish by
    // itself.
    components.front()->reacting = false;
    RunQueueUntilIdle();
    EXPECT_TRUE(Queue().IsIdle());
}

}  // namespace

namespace {

TEST_F(BattleReactionSchedulerTest, NoReactionsAreCollectedWhileAKind5ActionWaitsFirstEither) {
    game::EnemyBattleUnit& a = Reacting(1, "a");
    game::EnemyBattleUnit& actor = Enemy(3);
    auto action = Action(&actor, 1, Command(10, 1));
    action->targets = {&a};
    Result(a, 0);
    Queue().SetSuspended(true);
    Queue().Enqueue(Action(&actor, 5, Command(11, 1)));
    // Both checks are ASSERTs because front() on an empty queue is undefined, and because the test
    // says nothing unless the kind-5 action really is first.
    ASSERT_FALSE(Queue().GetPriorityQueue().empty());
    ASSERT_EQ(Queue().GetPriorityQueue().front()->kind, 5);
    Scheduler().CollectFromResultSet(action, &results);
    EXPECT_FALSE(Scheduler().HasPending());
}

TEST_F(BattleReactionSchedulerTest, AnExcludedCommandGivesNoHitAndTheLimitDropsTheUnitsOtherEntries) {
    // An own-side command (int 7 is 2) that the run lists as provoking no hit reaction.
    const auto ownSide = master_test::MakeRecord<game::AbilityRecord>({{0, 20}, {4, 1}, {7, 2}});
    // The same kind of command with id 21, which is not in the excluded list, so it does provoke a
    // hit.
    const auto otherOwnSide = master_test::MakeRecord<game::AbilityRecord>({{0, 21}, {4, 1}, {7, 2}});
    run->battle.hitReactionExcludedCommands = {20};
    game::EnemyBattleUnit& a = Reacting(1, "a");
    game::EnemyBattleUnit& actor = Enemy(3);
    auto excluded = Action(&actor, 1, ownSide.get());
    excluded->targets = {&a};
    Result(a, 0, -5);
    Scheduler().CollectFromResultSet(excluded, &results);
    EXPECT_TRUE(Scheduler().HitReactions().empty()) << "the listed command provokes no hit";
    EXPECT_EQ(Scheduler().AllyCommandReactions().size(), 1u) << "but its own-side answer stays";

    // A hit, an own-side answer and a miss pending for a; a limit of one drops the two others once the hit
    // plays.
    run->battle.reactionLimit = 1;
    auto hit = Action(&actor, 1, otherOwnSide.get());
    hit->targets = {&a};
    Scheduler().CollectFromResultSet(hit, &results);
    // The entry for a now holds a miss, so collecting the same action again adds a miss beside the
    // hit already pending.
    Result(a, -1);
    Scheduler().CollectFromResultSet(hit, &results);
    ASSERT_EQ(Scheduler().HitReactions().size(), 1u);
    ASSERT_EQ(Scheduler().MissReactions().size(), 1u);
    reactionTrace.clear();
    // This hit brings the count of a to 1, the lowered limit, so the same step also clears what
    // else is pending for a.
    Scheduler().RunNext();
    EXPECT_EQ(reactionTrace, (Trace{"a hit"}));
    EXPECT_FALSE(Scheduler().HasPending()) << "a reached its limit: its answer and its miss are dropped";
}

}  // namespace

namespace {

TEST_F(BattleReactionSchedulerTest, EveryFoeLearnsTheSizeOfTheResultSetEvenWhenNothingIsCollected) {
    game::EnemyBattleUnit& a = Reacting(1, "a");
    game::EnemyBattleUnit& untouched = Reacting(2, "untouched");
    game::EnemyBattleUnit& actor = Enemy(3);
    auto action = Action(&actor, 1, Command(10, 1));
    action->targets = {&a};
    Result(a, 0);
    // The actor is not a target, yet its entry counts: the size is 2 with a single target in the
    // action.
    Result(actor, 0);
    Scheduler().CollectFromResultSet(action, &results);
    EXPECT_EQ(a.GetResultTableSize(), 2);
    EXPECT_EQ(untouched.GetResultTableSize(), 2) << "a foe that is no target learns it too";

    // A waiting kind-6 action stops the collection, not the count; a missing set counts 0.
    Queue().SetSuspended(true);
    Queue().Enqueue(Action(&actor, 6, Command(11, 1)));
    // Dropping one entry makes the expected size 1, which can't be mistaken for the 2 left by the
    // first collection.
    results.erase(&actor);
    Scheduler().CollectFromResultSet(action, &results);
    EXPECT_EQ(untouched.GetResultTableSize(), 1);
    Scheduler().CollectFromResultSet(action, nullptr);
    EXPECT_EQ(a.GetResultTableSize(), 0);
    EXPECT_EQ(untouched.GetResultTableSize(), 0);
}

}  // namespace
