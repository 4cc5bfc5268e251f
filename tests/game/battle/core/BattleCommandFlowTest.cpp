/*
 * Drives the command flow through submitted actions and whole turn steps, then checks what reached
 * the action queue, which callbacks ran and how many items are left. The time system and the unit
 * controller both append to the fixture's `steps`, so one list shows the order of calls across
 * them. Kinds 0 and 8 wait in the time system until QueueReadyActions moves them on, while kinds 1
 * and 2 enter the queue on submission. Submitting writes to the trace as well, so a test that
 * compares a turn step's trace clears `steps` first.
 */
#include "game/battle/core/BattleCommandFlow.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/battle/core/ActorStateMachineBase.h"
#include "game/battle/core/BattleConditionManager.h"
#include "game/battle/core/BattleLogRecorder.h"
#include "game/battle/core/BattleSystemBase.h"
#include "game/battle/core/LoopTestSupport.h"
#include "game/battle/units/UnitMotionController.h"

namespace {

using loop_test::ActionPtr;

// A time system that writes the turn step's calls into a trace and hands its waiting actions back.
class FlowRecordingSystem final : public game::BattleSystemBase {
public:
    explicit FlowRecordingSystem(std::vector<std::string>& trace) : trace_(trace) {}
    bool CanStartAction(game::BattleUnit&) override { return true; }
    void SubmitAction(ActionPtr action) override {
        // The trace word differs from the method's name, so an expected trace must say
        // OnActionChosen. The base call still has to follow, because it keeps the action that
        // CollectReadyActions later hands back.
        trace_.push_back("OnActionChosen");
        game::BattleSystemBase::SubmitAction(std::move(action));
    }
    std::vector<ActionPtr> CollectReadyActions() override {
        trace_.push_back("CollectReadyActions");
        return game::BattleSystemBase::CollectReadyActions();
    }
    // This hook and the two below it do not call the base class, so in these tests they leave a
    // trace entry and have no other effect.
    void OnAllUnitsBusy() override { trace_.push_back("OnAllUnitsBusy"); }
    void OnTurnStep() override { trace_.push_back("OnTurnStep"); }
    void TickIdle() override { trace_.push_back("TickIdle"); }

private:
    std::vector<std::string>& trace_;
};

// A unit controller that writes its turn calls into the trace.
class RecordingController final : public game::BattleUnit::Controller {
public:
    explicit RecordingController(std::vector<std::string>& trace) : trace_(trace) {}
    void OnTurnFree() override { trace_.push_back("OnTurnFree"); }
    void OnTurnActing() override { trace_.push_back("OnTurnActing"); }

private:
    // A reference to the same vector the time system writes to, which is what lets a test compare
    // the order of controller and time system calls.
    std::vector<std::string>& trace_;
};

class BattleCommandFlowTest : public loop_test::LoopTest {
protected:
    void SetUp() override {
        LoopTest::SetUp();
        system = std::make_shared<FlowRecordingSystem>(steps);
        Battle().SetBattleSystem(system);
    }
    // The roster is given plain pointers to units, so it is emptied before the fixture goes away.
    void TearDown() override { Battle().GetRoster().Clear(); }

    game::BattleCommandFlow flow;
    std::vector<std::string> steps;
    std::shared_ptr<FlowRecordingSystem> system;
};

TEST_F(BattleCommandFlowTest, TheTurnStepRunsItsStepsInOrderAndAPendingMotionHoldsOnlyTheQueue) {
    game::EnemyBattleUnit& foe = Enemy(1);
    foe.SetController(std::make_unique<RecordingController>(steps));
    Battle().GetRoster().AddEnemyUnit(&foe);
    flow.SubmitAction(Action(&foe, 0, Command(10, 1)));
    // Drops the OnActionChosen entry that the submission just wrote.
    steps.clear();
    flow.RunTurnStep();
    EXPECT_EQ(steps,
              (std::vector<std::string>{"OnTurnFree", "CollectReadyActions", "OnTurnStep", "TickIdle"}));
    EXPECT_TRUE(Queue().IsBusy()) << "the ready action started in the same step";

    // The foe's motion controller reports its actor's pending value.
    auto motion = std::make_unique<game::UnitMotionController>(false);
    auto actor = std::make_shared<game::ActorStateMachineBase>();
    motion->SetActorStateMachine(actor);
    foe.SetMotionControl(std::move(motion));
    // Any change from 1 back to 0 below is the sole difference between the second and third turn
    // step, so the queue's standstill can be put down to the pending motion.
    actor->pendingValue = 1;
    const int state = Queue().GetState();
    steps.clear();
    flow.RunTurnStep();
    EXPECT_EQ(Queue().GetState(), state) << "the queue waits for the motion";
    // The foe's action is running by now, so its controller hears OnTurnActing instead of
    // OnTurnFree. CollectReadyActions is absent because a held queue takes in no new actions.
    EXPECT_EQ(steps, (std::vector<std::string>{"OnTurnActing", "OnTurnStep", "TickIdle"}))
        << "the choosers and the time system go on";
    actor->pendingValue = 0;
    flow.RunTurnStep();
    EXPECT_NE(Queue().GetState(), state) << "no motion pending: the queue goes on";
}

TEST_F(BattleCommandFlowTest, WithNoUnitsEveryUnitCountsAsBusy) {
    // No unit is there to be found free, so the hook fires once and no controller entry appears.
    flow.AdvanceUnits();
    EXPECT_EQ(steps, (std::vector<std::string>{"OnAllUnitsBusy"}));
}

TEST_F(BattleCommandFlowTest, AStrippedActionLosesItsCommandsAndTheHookHearsCode11) {
    game::EnemyBattleUnit& foe = Enemy(1);
    const game::MasterRecord* source = Command(90, 1);
    // The two trailing zeros set this command apart from the one in `whole`, which is submitted
    // the same way and keeps its command.
    auto stripped = Action(&foe, 1, Command(10, 1, 0, 0));
    stripped->sourceRecord = source;
    flow.SubmitAction(stripped);
    EXPECT_TRUE(stripped->commands->empty());
    EXPECT_EQ(stripped->commandSource, 2);
    EXPECT_EQ(stripped->sourceRecord, nullptr);
    ASSERT_EQ(Queue().GetPriorityQueue().size(), 1u) << "queued with no commands: by kind";

    auto kept = Action(&foe, 1, Command(11, 623, 0, 0));
    kept->sourceRecord = source;
    flow.SubmitAction(kept);
    EXPECT_TRUE(kept->commands->empty());
    EXPECT_EQ(kept->sourceRecord, source) << "command kind 623 keeps its source record";

    auto whole = Action(&foe, 1, Command(12, 1));
    flow.SubmitAction(whole);
    EXPECT_EQ(whole->commands->size(), 1u);
}

TEST_F(BattleCommandFlowTest, AnActionDroppedUnplayedOnAnyRouteEndsWithItsItemCountAsBefore) {
    battle_test::BattleLogRecorder log;
    game::EnemyBattleUnit& foe = Enemy(1);
    const game::MasterRecord* plain = Command(10, 1);
    for (int kind = -1; kind <= 13; ++kind) {
        auto item = Item(7, 5);
        auto action = Action(&foe, kind, plain, item);
        flow.SubmitAction(action);
        // Works out to kinds 0, 1, 2, 3, 5, 6, 8, 9, 10 and 11. Kinds -1, 4, 7, 12 and 13 are not
        // routed, so their item count stays at 5 throughout.
        const bool routed =
            kind == 0 || kind == 5 || kind == 8 || (kind >= 1 && kind <= 11 && kind != 4 && kind != 7);
        // Kind 2 finds nothing to replace: the queue drops it at once and gives its item back.
        const bool held = routed && kind != 2;
        EXPECT_EQ(item->GetCount(), held ? 4 : 5) << "kind " << kind << " after submission";
        EXPECT_EQ(action->itemReserved, held) << "kind " << kind;
        // Into the queue, then dropped before it plays.
        flow.QueueReadyActions();
        // A held action has taken the count from 5 to 4, and the first cancel brings it back to 5.
        // The second cancel would make it 6 if the reservation were returned twice.
        Queue().CancelActionsOf(&foe, false);
        Queue().CancelActionsOf(&foe, false);
        EXPECT_TRUE(Queue().IsEmpty()) << "kind " << kind;
        EXPECT_EQ(item->GetCount(), 5) << "kind " << kind << " given back once, or never taken";
    }
    ASSERT_FALSE(log.Lines().empty());
    // Kind 13 ends the loop, so its message is the last one in the log.
    EXPECT_EQ(log.Lines().back(),
              "BattleCommandFlow::SubmitAction: an action of kind 13 is not routed; it goes nowhere");
}

TEST_F(BattleCommandFlowTest, AnItemIsConsumedOnceOrGivenBackOnceOnEveryRoute) {
    game::EnemyBattleUnit& foe = Enemy(1);
    const game::MasterRecord* plain = Command(10, 1);
    struct Case {
        int kind;
        bool dropBeforePlay;
        int expected;
    };
    // Kinds 0 and 8 go through the time system, 1 and 2 straight to the queue. A played kind 0 gives its
    // reservation back and rolls its use (rate 100: consumed); the other kinds keep the reservation spent
    // when they play. A dropped action gives it back.
    const std::vector<Case> cases = {{0, false, 4}, {0, true, 5},  {1, false, 4},
                                     {1, true, 5},  {2, false, 4}, {8, false, 4}};
    // For example, a played kind 0 goes from 5 to 4 on submission, back to 5 when the reservation
    // is returned, and to 4 when the use is rolled. Dropped before play, it goes 5, 4, 5.
    for (const Case& c : cases) {
        auto item = Item(7, 5);
        auto action = Action(&foe, c.kind, plain, item);
        // Kind 2 needs a queued action of the same unit to replace. Without this one it would be
        // dropped on submission and the count would stay at 5.
        if (c.kind == 2)
            Queue().Enqueue(Action(&foe, 0, plain));
        flow.SubmitAction(action);
        flow.QueueReadyActions();
        if (c.dropBeforePlay)
            Queue().CancelActionsOf(&foe, false);
        RunQueueUntilIdle();
        // The count is read after a second run, so an item spent or given back again later would
        // show too.
        RunQueueUntilIdle();
        EXPECT_EQ(item->GetCount(), c.expected)
            << "kind " << c.kind << (c.dropBeforePlay ? " dropped" : " played");
        Queue().Reset();
    }
}

TEST_F(BattleCommandFlowTest, AFacingOf2IsNeverMirroredAndAWantedFacingIsTakenOnce) {
    game::EnemyBattleUnit& unset = Enemy(1);
    game::EnemyBattleUnit& turning = Enemy(2);
    auto* unsetView = eng::GameObject::Create("unset");
    auto* turningView = eng::GameObject::Create("turning");
    unset.SetView(eng::Ref<eng::Object>(unsetView));
    turning.SetView(eng::Ref<eng::Object>(turningView));
    Battle().GetRoster().AddEnemyUnit(&unset);
    Battle().GetRoster().AddEnemyUnit(&turning);
    // `unset` never gets a facing of its own and reads 2, so this wish must leave both its facing
    // and its scale alone.
    unset.SetWantedFacing(1);
    turning.SetFacing(0);
    turning.SetWantedFacing(1);
    flow.ApplyFacing();
    // The second pass would flip the view back to 1.0 if the wanted facing were still pending
    // after the first.
    flow.ApplyFacing();
    EXPECT_EQ(unsetView->transform()->localScale().x, 1.0f);
    EXPECT_EQ(unset.GetFacing(), 2);
    EXPECT_EQ(turningView->transform()->localScale().x, -1.0f) << "mirrored once";
    EXPECT_EQ(turning.GetFacing(), 1);
}

TEST_F(BattleCommandFlowTest, ADroppedOrUnroutedActionIsReportedAndTheNullActionIsAnError) {
    EXPECT_THROW(flow.SubmitAction(nullptr), eng::NullReferenceException);
    game::EnemyBattleUnit& foe = Enemy(1);
    game::EnemyBattleUnit& gone = Enemy(2);
    auto* view = eng::GameObject::Create("view");
    gone.SetView(eng::Ref<eng::Object>(view));
    // Destroyed at once, so the submission below meets a target whose view is already gone. Kind 1
    // goes straight to the queue, so an empty queue right afterwards shows that the action was
    // dropped.
    eng::Object::DestroyImmediate(view);
    auto item = Item(7, 5);
    auto action = Action(&foe, 1, Command(10, 1), item);
    action->targets = {&gone};
    flow.SubmitAction(action);
    EXPECT_TRUE(Queue().IsEmpty());
    EXPECT_EQ(item->GetCount(), 5);
}

}  // namespace
