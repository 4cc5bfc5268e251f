/*
 * Drives the actor state machine with a recording actor and a fake view, checking which handlers a
 * state change or update runs and where the step movement takes a view. The recording actor turns
 * each handler call into a string, so tests compare whole call sequences, often clearing the list
 * after Initialize to drop state 0's enter. The step tests feed the machine a layer size through a
 * seam and a command through the battle manager's action queue, then read positions back from the
 * view.
 */
#include "game/battle/core/ActorStateMachineBase.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Errors.h"
#include "game/battle/core/BattleManager.h"
#include "game/data/master/AbilityRecord.h"
#include "game/data/master/RecordTestSupport.h"
#include "game/state/owned/BattleAction.h"
#include "game/state/owned/BattleSeams.h"
#include "support/EngineTest.h"

namespace {

using game::ActorStateMachineBase;

// Records every handler the machine runs, as "h<n>", "instant35:<hand>", "begin35:<hand>", "hop:<count>".
class RecordingActor final : public ActorStateMachineBase {
public:
    // The overrides only record and don't call the base, so no handler's real work runs in these
    // tests.
    void RunHandler(std::int32_t handler) override { calls.push_back("h" + std::to_string(handler)); }
    void AttackInstant35(bool firstHand) override {
        calls.push_back(std::string("instant35:") + Hand(firstHand));
    }
    void AttackBegin35(bool firstHand) override {
        calls.push_back(std::string("begin35:") + Hand(firstHand));
    }
    void AttackUpdate35(bool firstHand) override {
        calls.push_back(std::string("update35:") + Hand(firstHand));
    }
    void AttackInstant55(bool firstHand) override {
        calls.push_back(std::string("instant55:") + Hand(firstHand));
    }
    void Hop(std::int32_t count) override { calls.push_back("hop:" + std::to_string(count)); }
    static const char* Hand(bool firstHand) { return firstHand ? "1" : "2"; }
    std::vector<std::string> calls;
};

// Position, width and side are plain fields for a test to set, and the machine's position writes
// land in the same field.
class FakeView final : public game::ActorView {
public:
    eng::Vector3 GetActorLocalPosition() const override { return position; }
    void SetActorLocalPosition(const eng::Vector3& value) override { position = value; }
    float GetBodyWidth() const override { return width; }
    bool IsEnemyView() const override { return enemy; }
    eng::Renderer* GetBodyRenderer() const override { return nullptr; }
    // The count is how the movement test learns that the actor has arrived.
    void RequestIdleMotion() override { ++idleRequests; }
    bool IsReady() const override { return true; }
    eng::Vector3 position;
    float width = 0.0f;
    bool enemy = false;
    int idleRequests = 0;
};

using ActorStateMachineBaseTest = EngineTest;

TEST_F(ActorStateMachineBaseTest, InitializeEntersStateZeroOnceAndASecondCallKeepsTheMachine) {
    RecordingActor actor;
    // Before Initialize there is no machine, so reading, changing and updating the state all
    // throw.
    EXPECT_THROW(actor.GetCurrentState(), eng::NullReferenceException);
    EXPECT_THROW(actor.ChangeState(3), eng::NullReferenceException);
    EXPECT_THROW(actor.UpdateStateMachine(), eng::NullReferenceException);
    actor.Initialize();
    EXPECT_EQ(actor.GetCurrentState(), 0);
    EXPECT_EQ(actor.calls, std::vector<std::string>{"h1"});
    auto* machine = actor.GetStateMachine();
    // A second Initialize still clears pendingValue, though it leaves the machine and its state
    // alone.
    actor.pendingValue = 9;
    actor.Initialize();
    EXPECT_EQ(actor.GetStateMachine(), machine);
    EXPECT_EQ(actor.pendingValue, 0);
    EXPECT_EQ(actor.calls, std::vector<std::string>{"h1"}) << "state 0 is not entered again";
}

TEST_F(ActorStateMachineBaseTest, TheCurrentKeyRunsNothingAndStatesRunTheirTableHandlers) {
    RecordingActor actor;
    actor.Initialize();
    actor.calls.clear();
    // Entering 2 runs h3, the repeated change nothing, the update h4; going to 7 then runs the
    // exit of 2, h5, before the enter of 7, h16.
    actor.ChangeState(2);
    actor.ChangeState(2);
    actor.UpdateStateMachine();
    actor.ChangeState(7);
    EXPECT_EQ(actor.calls, (std::vector<std::string>{"h3", "h4", "h5", "h16"}));
    EXPECT_EQ(actor.GetPreviousState(), 2);

    // Expected calls for one change into the key and one update; a single entry means only one of
    // the two recorded anything.
    struct Case {
        int key;
        std::vector<std::string> enterAndUpdate;
    };
    const std::vector<Case> cases{
        {10, {"h25"}},                      // 10 and 11 are registered out of order, each with its own
        {11, {"h23", "h24"}},               // handlers
        {36, {"instant35:2"}},              // a weapon block's second key: the instant handler, second hand
        {38, {"begin35:2", "update35:2"}},  // its fourth: begin and update, second hand
        {55, {"instant55:1"}},
        {65, {"hop:2", "h92"}},
        {66, {"hop:1", "h92"}},
        {72, {"h105", "h106"}},
        {85, {"h133", "h134"}},
    };
    for (const Case& c : cases) {
        // A fresh actor per case starts from state 0, whose exit records nothing, so no earlier
        // case's exit handler slips into the list.
        RecordingActor fresh;
        fresh.Initialize();
        fresh.calls.clear();
        fresh.ChangeState(c.key);
        fresh.UpdateStateMachine();
        EXPECT_EQ(fresh.calls, c.enterAndUpdate) << "key " << c.key;
    }
    // 93 is not a registered key, which gives a different exception from a machine that was never
    // built.
    EXPECT_THROW(actor.ChangeState(93), eng::KeyNotFoundException);
}

TEST_F(ActorStateMachineBaseTest, LeavingFourteenOrFifteenRunsStateZerosEnter) {
    for (int key : {14, 15}) {
        RecordingActor actor;
        actor.Initialize();
        actor.ChangeState(key);
        // Cleared after entering, so the h1 that follows can only come from leaving the state; h16
        // is the enter of 7.
        actor.calls.clear();
        actor.ChangeState(7);
        EXPECT_EQ(actor.calls, (std::vector<std::string>{"h1", "h16"})) << "key " << key;
    }
}

TEST_F(ActorStateMachineBaseTest, RequestStateBuildsTheMachineAndCountsOnlyChanges) {
    RecordingActor actor;
    // Needs no Initialize first, unlike ChangeState. The new machine is already in state 0, so
    // asking for 0 counts nothing, and the two requests for 7 count once.
    actor.RequestState(0);
    EXPECT_EQ(actor.GetCurrentState(), 0);
    EXPECT_EQ(actor.GetChangeCount(), 0);
    actor.RequestState(7);
    actor.RequestState(7);
    EXPECT_EQ(actor.GetChangeCount(), 1);
}

TEST_F(ActorStateMachineBaseTest, IsAwayFromHoldsWhileEitherHoldIsSet) {
    ActorStateMachineBase actor;
    const eng::Vector3 elsewhere(4.0f, 0.0f, 0.0f);
    EXPECT_FALSE(actor.IsAwayFrom(elsewhere)) << "holdA is set after construction";
    // holdA has to be cleared before distance matters: then a point 4 units off is away and the
    // origin is not. Setting holdB alone turns the answer back to false.
    actor.SetHoldA(false);
    EXPECT_TRUE(actor.IsAwayFrom(elsewhere));
    EXPECT_FALSE(actor.IsAwayFrom(eng::Vector3(0.0f, 0.0f, 0.0f)));
    actor.SetHoldB(true);
    EXPECT_FALSE(actor.IsAwayFrom(elsewhere));
}

class StepTargetTest : public EngineTest {
protected:
    StepTargetTest() {
        // Half the view width is 216 x 16 / 9 / 2 = 192.
        game::BattleSeams::Current().layerSize = [](std::int32_t) { return std::pair{16, 9}; };
        view.position = eng::Vector3(10.0f, 20.0f, 3.0f);
        view.width = 24.0f;
    }
    // Makes a command with this id the one being acted. The command list holds a bare pointer, so
    // the fixture owns the record for as long as the action is current.
    void ActWith(int commandId) {
        command = master_test::MakeRecord<game::AbilityRecord>({{0, commandId}});
        auto action = std::make_shared<game::BattleAction>();
        action->commands =
            std::make_shared<game::BattleAction::CommandList>(game::BattleAction::CommandList{command.get()});
        game::BattleManager::Instance().GetActionQueue().SetCurrentAction(action);
    }
    FakeView view;
    std::unique_ptr<game::AbilityRecord> command;
};

TEST_F(StepTargetTest, AFoeMirrorsTheStepAndTheRisingCommandsRaiseIt) {
    struct Case {
        int command;
        bool enemy;
        eng::Vector3 target;
    };
    // 288 for one and a half half-widths plus 12 for half the body width of 24, so 300.
    const float x = 1.5f * 192.0f + 12.0f;
    // The view's own x of 10 plays no part: the target x is 300, or -300 for a foe. Commands 340
    // and 1322 also raise y by 300, from 20 to 320, on either side, and z stays 3.
    const std::vector<Case> cases{{1, false, {x, 20.0f, 3.0f}},
                                  {1, true, {-x, 20.0f, 3.0f}},
                                  {340, false, {x, 20.0f + x, 3.0f}},
                                  {1322, true, {-x, 20.0f + x, 3.0f}}};
    for (const Case& c : cases) {
        ActWith(c.command);
        view.enemy = c.enemy;
        ActorStateMachineBase actor;
        // A value other than zero, so the last check shows that SetStepTarget restarts the timer.
        actor.timer = 5.0f;
        actor.SetStepTarget(view);
        EXPECT_EQ(actor.startPosition, view.position);
        EXPECT_EQ(actor.targetPosition, c.target) << "command " << c.command << (c.enemy ? ", foe" : "");
        EXPECT_EQ(actor.timer, 0.0f);
    }
}

TEST_F(StepTargetTest, TheMoveArrivesAfterItsDurationAndAsksForIdle) {
    ActorStateMachineBase actor;
    actor.SetStepTarget(view);
    // A frame of 1/60 s at speed 0.7: 0.375 / 0.7 s is about 32 frames.
    int frames = 0;
    // Ends on the first idle request; the bound of 100 frames stops a move that never arrives.
    while (view.idleRequests == 0 && frames < 100) {
        Frames(1);
        actor.MoveToTarget(view, 0.7f);
        ++frames;
    }
    // An exact match: the last step lands on the target and not just near it.
    EXPECT_EQ(view.position, actor.targetPosition);
    // 0.375 / 0.7 is about 0.536 s, so within one frame's tolerance 32 or 33 frames pass and 31 do
    // not.
    EXPECT_NEAR(frames / 60.0f, 0.375f / 0.7f, 1.0f / 60.0f);

    ActorStateMachineBase delayed;
    // The view is shared with the first move, so its count and position are reset before
    // SetStepTarget takes the start position from it.
    view.idleRequests = 0;
    view.position = eng::Vector3(0.0f, 0.0f, 0.0f);
    delayed.SetStepTarget(view);
    // 59 frames of 1/60 s come to about 0.983 s, just short of the delay of one second.
    for (int i = 0; i < 59; ++i) {
        Frames(1);
        delayed.MoveToTargetAfterDelay(view, 1.0f);
    }
    EXPECT_EQ(view.position, eng::Vector3(0.0f, 0.0f, 0.0f)) << "nothing moves within the first second";
}

}  // namespace
