/*
 * Plays notice, effect-only, repeated-strike, enemy-chain and priority-cast tasks against the
 * sample battle and checks how their phases start, advance and finish. A test builds an action,
 * gives it to a task with SetAction and calls the task's phase methods by hand, while Frames moves
 * the game time between the updates. Some tests begin at the phase they are about, without playing
 * the ones before it. Where a task depends on the action queue, the test works with the battle's
 * own queue.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/battle/core/ActionEffectPlayer.h"
#include "game/battle/core/ActorStateMachineBase.h"
#include "game/battle/core/BattleActionQueue.h"
#include "game/battle/core/BattleResourceSet.h"
#include "game/battle/tasks/ChainEnemyTask.h"
#include "game/battle/tasks/EffectSequenceTask.h"
#include "game/battle/tasks/NoticeTask.h"
#include "game/battle/tasks/PriorityCastTask.h"
#include "game/battle/tasks/RepeatedStrikeTask.h"
#include "game/battle/time/TimeTestSupport.h"
#include "game/battle/units/UnitMotionController.h"
#include "game/data/hooks/ServiceHub.h"
#include "game/state/owned/BattleAction.h"
#include "game/state/party/PartyTestSupport.h"

namespace {

// An actor whose motions are over at once.
class PlainActor final : public game::ActorStateMachineBase {};

// The sample battle as build variant 6 with its tasks, for the tasks with phases of their own.
class RootTaskTest : public time_test::TimeSystemTest {
protected:
    // The rules provider goes into the hub before the base set-up runs, so that it is in place for
    // whatever the base builds. The switch to variant 6 comes last because it works on the battle
    // that the base has set up.
    void SetUp() override {
        provider = std::make_shared<party_test::TestRules>();
        game::ServiceHub::Instance().SetProvider(game::HubSlot::RulesProviderA, provider);
        TimeSystemTest::SetUp();
        RunAsVariant6WithItsTasks();
    }

    // Frames until the test holds (at most `limit`); the frames it took, or limit + 1 when it never did.
    template <class Done>
    int FramesUntil(Done done, int limit) {
        // A frame runs before the first test, so the answer is at least 1 even when the condition
        // holds from the start. Callers often put the task's update inside the condition, which
        // gives one update for each frame. A run that never succeeds returns limit + 1, so a check
        // such as `<= 60` with a limit of 60 fails for it.
        for (int frame = 1; frame <= limit; ++frame) {
            Frames(1);
            if (done())
                return frame;
        }
        return limit + 1;
    }

    std::shared_ptr<party_test::TestRules> provider;
};

TEST_F(RootTaskTest, ANoticeCostsNothingAndShowsItsTextForMoreThanTwoSeconds) {
    // The second pass has no actor at all: a notice has to play through the same phases and times
    // without one.
    for (game::BattleUnit* actor :
         {static_cast<game::BattleUnit*>(party[0].get()), static_cast<game::BattleUnit*>(nullptr)}) {
        auto action = Action(actor, Command(900, 10));
        game::NoticeTask task;
        task.SetAction(action.get());
        task.SetupPhaseStates();
        EXPECT_FALSE(action->costPayable) << "the queue charges no cost for a notice";
        EXPECT_TRUE(task.IsPhase1Done()) << "no motion is in force";
        task.BeginPhase2();
        // The timer grows twice a frame: the task is done after half a second (the queue holds it a second).
        const int waited = FramesUntil(
            [&] {
                // At 60 frames a second each update adds 2/60 to the timer, so 30 updates bring it
                // to 1. The range of 30 to 32 leaves two frames for rounding.
                task.UpdatePhase2();
                return task.IsPhase2Done();
            },
            120);
        EXPECT_GE(waited, 30);
        EXPECT_LE(waited, 32);
        std::vector<std::string> notices;
        // The listener is in place just around BeginPhase3, so only what that call logs is
        // counted. It holds a reference to the local list and has to be taken off before the list
        // goes out of scope.
        console().set_listener([&notices](const eng::LogEntry& entry) {
            if (entry.text.find("Battle: the notice ") != std::string::npos)
                notices.push_back(entry.text);
        });
        task.BeginPhase3();
        console().set_listener(nullptr);
        // What the notice showed reads in the log, once: its key (the alias itself, with no message table
        // to resolve it) and its text (none here).
        ASSERT_EQ(notices.size(), 1u);
        // The size check above stops the test when nothing was logged, so reading the first entry
        // is valid here.
        EXPECT_NE(notices[0].find("Battle: the notice BattleNoticeCannotAct \"\" shows"), std::string::npos)
            << notices[0];
        const int shown = FramesUntil(
            [&] {
                task.UpdatePhase3();
                return task.IsPhase3Done();
            },
            300);
        // The comparison is strict: 120 frames are exactly two seconds, so only 121 or 122 pass
        // together with the next check.
        EXPECT_GT(shown, 120) << "more than 2 s";
        EXPECT_LE(shown, 122) << "and it ends once that time has passed";
    }
}

TEST_F(RootTaskTest, ANoticeTextIsTheDefaultWhenEmptyAndKeepsItsAliasSwitch) {
    EXPECT_EQ(game::NoticeTask().GetText(), game::NoticeTask::kDefaultText);
    EXPECT_TRUE(game::NoticeTask().IsTextAlias());
    // The fallback replaces the text alone. The false given for the alias switch survives it, and
    // ResolveKey then returns the default text unchanged.
    const game::NoticeTask empty(std::string(), false);
    EXPECT_EQ(empty.GetText(), game::NoticeTask::kDefaultText);
    EXPECT_FALSE(empty.IsTextAlias());
    EXPECT_EQ(empty.ResolveKey(), game::NoticeTask::kDefaultText) << "not an alias: the key itself";
    EXPECT_TRUE(game::NoticeTask().IsMessageTask());
}

TEST_F(RootTaskTest, AnEffectOnlyTaskIsItsEffectSequenceWithoutMotions) {
    // The unit takes ownership of the controller, so the test keeps a plain pointer to read it
    // later. That pointer is good for as long as the unit holds this controller.
    auto owned = std::make_unique<game::UnitMotionController>(true);
    game::UnitMotionController* motion = owned.get();
    motion->SetActorStateMachine(std::make_shared<PlainActor>());
    party[3]->SetMotionControl(std::move(owned));
    // A kind-6 command without effect entries: its hit frame has come before it starts, and phase 1 ends
    // once the effects its table loads (the command type's) have loaded.
    auto action = Action(party[3].get(), Command(900, 6));
    action->targets = {foes[0].get()};
    game::EffectSequenceTask task;
    task.SetAction(action.get());
    task.SetupPhaseStates();
    // The player is used right below, so the test has to stop here if the set-up did not provide
    // one.
    ASSERT_NE(task.effectPlayer, nullptr);
    EXPECT_TRUE(task.effectPlayer->IsHitFrameReached());
    EXPECT_EQ(task.effectTable->GetMainId(), 0) << "the command names no effect of its own";
    // Nothing updates the task here. Phase 1 is done when the loads are, and those move on with
    // the frames alone.
    EXPECT_LE(FramesUntil([&] { return task.IsPhase1Done(); }, 60), 60);
    task.BeginPhase2();
    EXPECT_TRUE(task.IsPhase2Done()) << "every entry is finished (the queue decides how long it holds)";
    task.BeginPhase3();
    EXPECT_TRUE(task.IsPhase3Done());
    // The unit does have a motion controller, so a motion started in one of the three phases could
    // show here. Zero in both values means that none was left in force.
    EXPECT_EQ(motion->GetMotionOverride(), 0) << "no motion plays";
    EXPECT_EQ(motion->GetActionPhase(), 0);

    // Through the queue and the factory, the same command plays this task back to idle.
    game::BattleActionQueue& queue = Battle().GetActionQueue();
    queue.SetAfterActionCallback([] {});
    queue.Enqueue(action);
    std::string name;
    EXPECT_LE(FramesUntil(
                  [&] {
                      queue.Update();
                      // The name is copied on the first frame that has a task, because the
                      // comparison comes only after the queue has gone idle again.
                      if (queue.GetTask() != nullptr && name.empty())
                          name = queue.GetTask()->GetTaskName();
                      return queue.IsIdle();
                  },
                  600),
              600);
    EXPECT_EQ(name, "EffectSequenceTask");
}

TEST_F(RootTaskTest, ARepeatedStrikeLandsFourTimesTwoSecondsApartThenEndsOrEndsEarlyWithoutOpponents) {
    for (bool opponents : {true, false}) {
        // The pass without opponents has to be the second one, since the removal is not undone
        // between the passes. The action still names the first foe as its target, so the early end
        // comes from the foes being removed and not from an empty target list.
        if (!opponents)
            for (auto& foe : foes)
                foe->MarkRemoved();
        auto action = Action(party[0].get(), Command(900, game::RepeatedStrikeTask::kCommandKind));
        action->targets = {foes[0].get()};
        game::RepeatedStrikeTask task;
        task.SetAction(action.get());
        task.SetupPhaseStates();
        ASSERT_LE(FramesUntil(
                      [&] {
                          task.UpdatePhase1();
                          return task.IsPhase1Done();
                      },
                      120),
                  120);
        task.BeginPhase2();
        std::vector<int> strikeFrames;
        int frame = 0;
        // Four strikes two seconds apart need about 480 frames. The limit of 1200 only keeps a
        // loop that never ends from hanging the test.
        while (!task.IsPhase2Done() && frame < 1200) {
            Frames(1);
            ++frame;
            // A strike shows only as a change of the counter across one update, so the value is
            // read just before the update and compared just after it.
            const int before = task.strikesMade;
            task.UpdatePhase2();
            if (task.strikesMade != before)
                strikeFrames.push_back(frame);
        }
        EXPECT_TRUE(task.IsPhase2Done()) << opponents;
        if (opponents) {
            ASSERT_EQ(strikeFrames.size(), 4u);
            // The gaps between strikes are checked from the second strike on. The wait before the
            // first one is left open here.
            for (std::size_t i = 1; i < strikeFrames.size(); ++i) {
                EXPECT_GE(strikeFrames[i] - strikeFrames[i - 1], 120) << "2 s apart";
                EXPECT_LE(strikeFrames[i] - strikeFrames[i - 1], 122);
            }
            // The list began with one target and still has one after four strikes, so the drawn
            // foes do not pile up in it.
            EXPECT_EQ(action->targets.size(), 1u) << "each strike on one drawn foe";
        } else {
            EXPECT_TRUE(strikeFrames.empty());
            // The first strike is due after about 120 frames, and five more are allowed for the
            // loop to notice that nobody is left.
            EXPECT_LE(frame, 125) << "the loop ends at the first strike that finds nobody";
        }
        task.BeginPhase3();
        EXPECT_LE(FramesUntil(
                      [&] {
                          task.UpdatePhase3();
                          return task.IsPhase3Done();
                      },
                      60),
                  60);
    }
}

TEST_F(RootTaskTest, AnEnemyChainWithoutTargetsStillPlaysItsAfterEffectAndCloses) {
    // Phase 1 is not played: the test goes from the set-up straight to phase 2.
    auto action = Action(foes[0].get(), Command(900, 16));
    game::ChainEnemyTask task;
    task.SetAction(action.get());
    task.SetupPhaseStates();
    // The action the variant built has no targets.
    task.GetAction()->targets.clear();
    task.BeginPhase2();
    // The list starts with the state that BeginPhase2 leaves and grows only on a change. States
    // are read once a frame, so one that is entered and left within a single update would not
    // appear.
    std::vector<int> phase2{task.Phase2State()};
    std::vector<int> close;
    for (int frame = 0; frame < 600 && !task.IsPhase2Done(); ++frame) {
        Frames(1);
        task.UpdatePhase2();
        if (task.Phase2State() != phase2.back())
            phase2.push_back(task.Phase2State());
        // The closing state is recorded only while phase 2 is in state 3. The update that sets it
        // to 2 also moves phase 2 on, which is why 2 is missing from the list and is checked
        // separately at the end.
        if (task.Phase2State() == 3 && (close.empty() || close.back() != task.CloseState()))
            close.push_back(task.CloseState());
    }
    EXPECT_EQ(phase2, (std::vector<int>{0, 1, 3, 6, 7}));
    EXPECT_EQ(close, (std::vector<int>{0, 1}))
        << "the hit time, then the after effect; then state 2 hands on";
    EXPECT_EQ(task.CloseState(), 2);
}

TEST_F(RootTaskTest, APriorityCastPlaysOnlyForAnActorWithAPriorityAction) {
    auto owned = std::make_unique<game::UnitMotionController>(true);
    game::UnitMotionController* motion = owned.get();
    motion->SetActorStateMachine(std::make_shared<PlainActor>());
    party[0]->SetMotionControl(std::move(owned));
    motion->SetMode(1);
    auto action = Action(party[0].get(), Command(900, 3));
    action->targets = {foes[0].get()};
    // Both tasks in this test play the same action for the same actor. The only thing that changes
    // between them is the priority action waiting in the queue.
    game::PriorityCastTask plain;
    plain.SetAction(action.get());
    plain.BeginPhase2();
    EXPECT_EQ(motion->GetActionPhase(), 0) << "no cast motion without a priority action";

    game::BattleActionQueue& queue = Battle().GetActionQueue();
    queue.Enqueue(Action(party[0].get(), Command(901, game::BattleActionQueue::kPriorityKind)));
    // The queue is not updated after this, so the priority action is still waiting when the second
    // task begins its phase 2.
    ASSERT_TRUE(queue.IsUnitInPriorityQueue(party[0].get()));
    game::PriorityCastTask priority;
    priority.SetAction(action.get());
    priority.BeginPhase2();
    EXPECT_EQ(motion->GetActionPhase(), 1) << "the cast motion";
}

}  // namespace

namespace {

// A foe's animator has no turn-back state (its step-back's end is what stands it), so a close that turned a
// foe back put a motion in force that nothing ends, and the close waited for good: the repeated strike and
// the notice leave a foe's step-back in force, and close once it has ended (here SetMotion 0).
TEST_F(RootTaskTest, TheRepeatedStrikeAndTheNoticeCloseOnAFoeOnceItsStepBackEnds) {
    // Each pass gives the foe a new controller, so the motion left by the pass before cannot
    // affect this one.
    for (const bool notice : {false, true}) {
        game::BattleUnit* actor = foes[0].get();
        auto owned = std::make_unique<game::UnitMotionController>(false);
        game::UnitMotionController* motion = owned.get();
        motion->SetActorStateMachine(std::make_shared<PlainActor>());
        actor->SetMotionControl(std::move(owned));
        auto action = Action(actor, Command(900, notice ? 10 : game::RepeatedStrikeTask::kCommandKind));
        std::unique_ptr<game::BattleTaskBase> task;
        if (notice)
            task = std::make_unique<game::NoticeTask>();
        else
            task = std::make_unique<game::RepeatedStrikeTask>();
        task->SetAction(action.get());
        // The closing phase needs no earlier phase and no SetupPhaseStates here, so the motion
        // seen next comes from this call.
        task->BeginPhase3();
        const char* what = notice ? "notice" : "repeated strike";
        EXPECT_EQ(motion->GetMotionOverride(), 1) << what << ": the foe steps back, it is not turned";
        // This update runs without a frame before it, and the task must still be waiting.
        task->UpdatePhase3();
        EXPECT_FALSE(task->IsPhase3Done()) << what << ": the step-back is still in force";
        motion->SetMotion(0);
        const int frames = FramesUntil(
            [&] {
                task->UpdatePhase3();
                return task->IsPhase3Done();
            },
            300);
        // The repeated strike has only the motion to wait for and is done at the first update, the
        // smallest count FramesUntil can give. The notice also has to stay up for its two seconds,
        // hence 122.
        EXPECT_LE(frames, notice ? 122 : 1) << what;
    }
}

}  // namespace
