/*
 * Drives battle tasks phase by phase on the sample battle and checks the stage reached, the motion
 * left on the actor and the points paid. A test builds an action, hands it to a task with
 * SetAction and then starts the phase it wants, so the action has to outlive the task's use of it.
 * The shared fixture owns the condition records that the units list by plain pointer. One derived
 * fixture adds a group of three members and a panel callback, the other the records and the
 * registry entry that let an effect load. The callbacks set on the loop seams are global and are
 * cleared again.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/battle/core/ActorStateMachineBase.h"
#include "game/battle/core/BattleActionQueue.h"
#include "game/battle/core/BattleLoopSeams.h"
#include "game/battle/core/BattleManager.h"
#include "game/battle/core/BattleTaskBase.h"
#include "game/battle/effects/EffectPrefabFile.h"
#include "game/battle/effects/EffectPrefabHolder.h"
#include "game/battle/tasks/Command15Task.h"
#include "game/battle/tasks/Command611Task.h"
#include "game/battle/tasks/PartyGroupTask.h"
#include "game/battle/tasks/QueueIdleTask.h"
#include "game/battle/tasks/ReactionTestTask.h"
#include "game/battle/tasks/StillActorTask.h"
#include "game/battle/time/TimeTestSupport.h"
#include "game/battle/units/EnemyBattleUnit.h"
#include "game/battle/units/UnitMotionController.h"
#include "game/data/master/AbilityRecord.h"
#include "game/data/master/BattleGraphicRecord.h"
#include "game/data/master/ConditionRecord.h"
#include "game/data/master/EnemyRecord.h"
#include "game/data/master/RecordDictionary.h"
#include "game/data/master/RecordLookup.h"
#include "game/data/master/RecordTestSupport.h"
#include "game/data/master/TableRecords.h"
#include "game/state/owned/BattleAction.h"
#include "game/state/owned/BattleUnitStatus.h"
#include "game/state/owned/ChargeKind.h"
#include "game/state/owned/PartyMemberStatus.h"
#include "game/system/assets/ObjectRegistry.h"
#include "game/system/assets/RegistryTable.h"

namespace {

using game::BattleUnit;
using game::UnitMotionController;

// The sample battle, where the tasks' units get a motion controller with an actor (whose two state flags the
// tasks read) when a test asks for one, and conditions made to measure.
class LocalStageTaskTest : public time_test::TimeSystemTest {
protected:
    // The reference is taken before the controller moves into the unit and goes on naming the same
    // object, since moving a unique_ptr leaves its target in place. A test that calls this again
    // for one unit, as the case loop below does, must go on with the newest reference.
    UnitMotionController& GiveMotion(BattleUnit& unit) {
        auto owned = std::make_unique<UnitMotionController>(unit.IsPartyUnit());
        UnitMotionController& motion = *owned;
        actors.push_back(std::make_shared<game::ActorStateMachineBase>());
        motion.SetActorStateMachine(actors.back());
        motion.SetMode(1);
        unit.SetMotionControl(std::move(owned));
        return motion;
    }
    // Field 0 takes the record's own id and field 1 the condition id, so condition 5 becomes
    // record 9005 and condition 430 record 9430. The unit's list takes a plain pointer; the
    // fixture's vector owns the record, and growing that vector moves the owners without moving
    // the records.
    void GiveCondition(BattleUnit& unit, int conditionId) {
        conditions.push_back(
            master_test::MakeRecord<game::ConditionRecord>({{0, 9000 + conditionId}, {1, conditionId}}));
        unit.GetParameters()->Conditions().push_back(
            static_cast<const game::ConditionRecord*>(conditions.back().get()));
    }
    // Phase 2 from its start until it leaves the effect stage, at most the frames given; the seconds it took.
    template <class Task>
    float RunEffectStage(Task& task, int frames) {
        float seconds = 0.0f;
        task.BeginPhase2();
        // Leaving the stage is checked between the update and the next frame, so a task that
        // leaves on its first update yields exactly 0 seconds. When the frames run out, the state
        // is still 0 or 1 and the sum so far comes back, which is why the caller checks
        // Phase2State itself.
        for (int i = 0; i < frames && task.Phase2State() <= 1; ++i) {
            task.UpdatePhase2();
            if (task.Phase2State() > 1)
                break;
            Frames(1);
            seconds += eng::Time::deltaTime();
        }
        return seconds;
    }

    std::vector<std::shared_ptr<game::ActorStateMachineBase>> actors;
    std::vector<std::unique_ptr<game::MasterRecord>> conditions;
};

TEST_F(LocalStageTaskTest, AKind15CommandOfADownedActorSkipsItsPoseAndGoesStraightToTheEndWait) {
    struct Case {
        int condition;
        bool secondFlag;
        bool skips;
    };
    // Conditions 5 and 34 keep the actor from its pose, unless its actor's second state flag is set.
    for (const Case c :
         {Case{5, false, true}, Case{34, false, true}, Case{0, false, false}, Case{5, true, false}}) {
        SCOPED_TRACE(testing::Message() << "condition " << c.condition << ", second flag " << c.secondFlag);
        BattleUnit& actor = *party[1];
        UnitMotionController& motion = GiveMotion(actor);
        // The loop reuses one unit, so the conditions of the case before have to go, or the case
        // without a condition would still carry 34.
        actor.GetParameters()->Conditions().clear();
        if (c.condition != 0)
            GiveCondition(actor, c.condition);
        // Raised in all four cases, so finding it lowered afterwards shows that the task did it.
        motion.GetActorStateMachine()->SetHoldA(true);
        motion.GetActorStateMachine()->SetHoldB(c.secondFlag);
        auto action = Action(&actor, Command(1500, 15));
        action->targets = {foes[0].get()};
        game::Command15Task task;
        task.SetAction(action.get());

        const float seconds = RunEffectStage(task, 120);
        EXPECT_EQ(task.Phase2State(), 6) << "the stage hands phase 2 to its end wait";
        if (c.skips) {
            EXPECT_EQ(seconds, 0.0f) << "no hit wait";
            EXPECT_NE(motion.GetActionPhase(), 2) << "no pose";
            EXPECT_FALSE(motion.GetActorStateMachine()->GetHoldA()) << "the first state flag is cleared";
        } else {
            EXPECT_GT(seconds, 0.5f) << "the hit wait";
            EXPECT_EQ(motion.GetActionPhase(), 2) << "the pose";
            EXPECT_TRUE(motion.GetActorStateMachine()->GetHoldA());
        }
    }
}

// The one-step tasks with their changed steps within reach.
class ReactionProbe final : public game::ReactionTestTask {
public:
    using ReactionTestTask::ShouldSkipTarget;
};

TEST_F(LocalStageTaskTest, TheReactionTestSkipsDisabledTargetsAndCommandsOfReaction1Or2) {
    BattleUnit& foe = *foes[0];
    auto disabling = master_test::MakeRecord<game::ConditionRecord>({{0, 9700}, {1, 970}, {19, 1}});
    for (const int reaction : {0, 1, 2, 3}) {
        commands.push_back(
            master_test::MakeRecord<game::AbilityRecord>({{0, 7000 + reaction}, {4, 4}, {7, reaction}}));
        auto action = Action(party[0].get(), commands.back().get());
        ReactionProbe task;
        task.SetAction(action.get());
        // Drops the disabling condition that the round before has added, so the next check depends
        // on the reaction alone. For reactions 0 and 3 the answer then turns from false to true
        // once the condition is back.
        foe.GetParameters()->Conditions().clear();
        EXPECT_EQ(task.ShouldSkipTarget(foe), reaction == 1 || reaction == 2) << "reaction " << reaction;
        foe.GetParameters()->Conditions().push_back(
            static_cast<const game::ConditionRecord*>(disabling.get()));
        EXPECT_TRUE(task.ShouldSkipTarget(foe)) << "a disabled target, reaction " << reaction;
    }
}

TEST_F(LocalStageTaskTest,
       TheStillActorStepsInWithoutMotion2AndTheQueueIdleTaskCastsOnlyOutsideThePriorityLine) {
    UnitMotionController& motion = GiveMotion(*party[0]);
    auto action = Action(party[0].get(), Command(7100, 4));
    {
        game::StillActorTask task;
        task.SetAction(action.get());
        task.SetupPhaseStates();
        for (int frame = 0; frame < 60 && task.Phase1State() < 3; ++frame) {
            task.UpdatePhase1();
            Frames(1);
        }
        EXPECT_EQ(task.Phase1State(), 3) << "nothing to wait for: no motion 2 was set";
        EXPECT_EQ(motion.GetMotionOverride(), 0);
    }
    for (const bool queued : {false, true}) {
        SCOPED_TRACE(testing::Message() << "queued " << queued);
        game::BattleActionQueue& queue = game::BattleManager::Instance().GetActionQueue();
        queue.Reset();
        if (queued)
            queue.Enqueue(Action(party[0].get(), Command(7101, 4), 1));
        ASSERT_EQ(queue.IsUnitInPriorityQueue(party[0].get()), queued);
        // Puts the phase at 0, so that a 1 afterwards comes from BeginPhase2 and a 0 means the
        // task left the motion alone. Without it the 1 of the first round would still be there in
        // the second.
        motion.PlayActionMotion(0);
        game::QueueIdleTask task;
        task.SetAction(action.get());
        task.BeginPhase2();
        EXPECT_EQ(motion.GetActionPhase(), queued ? 0 : 1);
    }
}

// The party group of kind 22: Brann acts, Dorn and Cela hold condition 430 with him.
class PartyGroupTaskTest : public LocalStageTaskTest {
protected:
    void SetUp() override {
        LocalStageTaskTest::SetUp();
        ASSERT_GE(party.size(), 3u);
        for (int i = 0; i < 3; ++i)
            GiveCondition(*party[static_cast<std::size_t>(i)], game::PartyGroupTask::kGroupCondition);
        game::BattleLoopSeams::Current().menuSetPanelActive = [this](bool active) { panel = active; };
    }
    // The callback captures this fixture, so it is cleared before the fixture goes and a later
    // call can't reach a destroyed object.
    void TearDown() override { game::BattleLoopSeams::Current().menuSetPanelActive = nullptr; }
    // Field 4 is the command kind 22, field 8 the cost and field 2 the pool it is paid from, where
    // 0 means MP. Each call makes another record with id 2200, so two actions of the group share
    // kind and id but not the record pointer.
    time_test::ActionPtr GroupAction(int cost, int pool) {
        commands.push_back(
            master_test::MakeRecord<game::AbilityRecord>({{0, 2200}, {2, pool}, {4, 22}, {8, cost}}));
        auto action = Action(party[0].get(), commands.back().get());
        action->targets = {foes[0].get()};
        return action;
    }

    bool panel = true;
};

TEST_F(PartyGroupTaskTest, TheMembersAreThePartyUnitsHoldingCondition430) {
    game::PartyGroupTask task;
    auto action = GroupAction(0, 0);
    task.SetAction(action.get());
    task.SetupPhaseStates();
    EXPECT_EQ(task.members, (std::vector<BattleUnit*>{party[0].get(), party[1].get(), party[2].get()}));
    EXPECT_FALSE(task.sameKindQueued);
    task.BeginPhase2();
    EXPECT_EQ(task.Phase2State(), 0) << "the cast stage, as the base plays it";
    EXPECT_TRUE(panel);
}

TEST_F(PartyGroupTaskTest, WhileAnotherGroupActionWaitsItPlaysOneEmptyStateAndHidesThePanel) {
    // The waiting action must be in the queue before the task is set up, because the flag is
    // expected right after SetupPhaseStates. The task's own action is not enqueued, so it can't be
    // what raises the flag.
    game::BattleManager::Instance().GetActionQueue().Enqueue(GroupAction(0, 0));
    game::PartyGroupTask task;
    auto action = GroupAction(0, 0);
    task.SetAction(action.get());
    task.SetupPhaseStates();
    ASSERT_TRUE(task.sameKindQueued);
    task.BeginPhase2();
    EXPECT_EQ(task.Phase2State(), 7);
    EXPECT_TRUE(task.IsPhase2Done()) << "only the queue's own second is left to wait";
    EXPECT_FALSE(panel) << "the battle window panel is hidden";
}

TEST_F(PartyGroupTaskTest, TheGroupCostIsPaidByTheOtherMembersAndNeverGoesBelow0) {
    game::BattleUnitStatus& brann = *party[0]->GetParameters();
    game::BattleUnitStatus& dorn = *party[1]->GetParameters();
    game::BattleUnitStatus& cela = *party[2]->GetParameters();
    {
        // MP: 5 taken from each other member, at most down to 0; the actor pays through the queue.
        brann.SetCurrentMp(9);
        // Less than the cost of 5, so the payment stops at 0 instead of reaching -2, while Cela's
        // 20 gives 15.
        dorn.SetCurrentMp(3);
        cela.SetCurrentMp(20);
        game::PartyGroupTask task;
        auto action = GroupAction(5, 0);
        task.SetAction(action.get());
        task.SetupPhaseStates();
        task.PayCost();
        EXPECT_EQ(brann.GetCurrentMp(), 9);
        EXPECT_EQ(dorn.GetCurrentMp(), 0);
        EXPECT_EQ(cela.GetCurrentMp(), 15);
    }
    {
        // A pool's count in place of MP.
        auto* dornCounts = dynamic_cast<game::PartyMemberStatus*>(&dorn);
        auto* celaCounts = dynamic_cast<game::PartyMemberStatus*>(&cela);
        ASSERT_NE(dornCounts, nullptr);
        ASSERT_NE(celaCounts, nullptr);
        dornCounts->SetCurrentCharges(game::ChargeKind::Charge2, 1);
        celaCounts->SetCurrentCharges(game::ChargeKind::Charge2, 4);
        game::PartyGroupTask task;
        auto action = GroupAction(2, static_cast<int>(game::ChargeKind::Charge2));
        task.SetAction(action.get());
        task.SetupPhaseStates();
        task.PayCost();
        EXPECT_EQ(dornCounts->GetCurrentCharges(game::ChargeKind::Charge2), 0);
        EXPECT_EQ(celaCounts->GetCurrentCharges(game::ChargeKind::Charge2), 2);
        // MP still holds the amounts from the block above; another payment of 2 would have left
        // Cela with 13.
        EXPECT_EQ(dorn.GetCurrentMp(), 0) << "MP untouched";
        EXPECT_EQ(cela.GetCurrentMp(), 15);
    }
}

TEST_F(PartyGroupTaskTest, PlayedByTheQueueTheGroupEndsAndEveryMemberPays) {
    game::BattleLoopSeams::Current().createTask = [](game::BattleAction& action) {
        std::unique_ptr<game::BattleTaskBase> task = std::make_unique<game::PartyGroupTask>();
        task->SetAction(&action);
        return task;
    };
    game::BattleActionQueue& queue = game::BattleManager::Instance().GetActionQueue();
    queue.SetAfterActionCallback([] {});
    party[0]->GetParameters()->SetCurrentMp(9);
    party[1]->GetParameters()->SetCurrentMp(3);
    party[2]->GetParameters()->SetCurrentMp(20);
    queue.Enqueue(GroupAction(5, 0));
    for (int frame = 0; frame < 60 * 10; ++frame) {
        queue.Update();
        // The idle check starts with the second update, so a queue that is still idle after the
        // first doesn't end the loop at once. The bound of 600 frames keeps a stuck action from
        // hanging the test.
        if (frame > 0 && queue.IsIdle())
            break;
        Frames(1);
    }
    game::BattleLoopSeams::Current().createTask = nullptr;
    EXPECT_TRUE(queue.IsIdle());
    EXPECT_EQ(party[0]->GetParameters()->GetCurrentMp(), 4) << "the actor pays through the queue";
    EXPECT_EQ(party[1]->GetParameters()->GetCurrentMp(), 0);
    EXPECT_EQ(party[2]->GetParameters()->GetCurrentMp(), 15);
}

// Command 611 against a foe whose monster record names a graphic record (int 61); the sample's physical hit,
// with a prefab holder, is the command's effect.
class Command611TaskTest : public LocalStageTaskTest {
protected:
    void SetUp() override {
        LocalStageTaskTest::SetUp();
        // The lookup hands out const dictionaries, so the cast is what lets the fixture add rows
        // to the tables in place. The rows have to be there before a test prepares its effect.
        auto* effects = const_cast<game::RecordDictionary<game::Table44Record>*>(
            game::RecordLookup::All<game::Table44Record>());
        ASSERT_NE(effects, nullptr);
        effects->Put(master_test::MakeRecord<game::Table44Record>({{0, 901}}));
        auto* graphics = const_cast<game::RecordDictionary<game::BattleGraphicRecord>*>(
            game::RecordLookup::All<game::BattleGraphicRecord>());
        ASSERT_NE(graphics, nullptr);
        for (const int id : {315, 316})
            graphics->Put(master_test::MakeRecord<game::BattleGraphicRecord>({{0, id}}));
        // The path registered here must match the value the registry gives for key 901, and 901
        // must match both the record put above and the action's effectId.
        game::EffectPrefabFile::Register(engine().assets(), "battle/effects/physical_hit");
        game::ObjectRegistry::Instance().SetStore(game::RegistryTable::Parse(R"({"entries": [
            {"key": "battle_effect", "value": {"entries": [{"key": "901",
                                                            "value": "battle/effects/physical_hit"}]}}]})"));
    }
    // The holder's local height after the hit of a command 611 on a foe whose record names the graphic.
    float HolderHeightAfterTheHit(int graphicId) {
        monsters.push_back(master_test::MakeRecord<game::EnemyRecord>({{0, 50}, {61, graphicId}}));
        auto status = std::make_unique<game::BattleUnitStatus>();
        game::EnemyBattleUnit foe(monsters.back().get(), std::move(status));
        auto action = Action(party[0].get(), Command(6110, 611));
        action->targets = {&foe};
        action->effectId = 901;
        game::Command611Task task;
        task.SetAction(action.get());
        task.effectTable->Prepare(*action);
        for (int frame = 0; frame < 30 && !task.effectTable->AllLoaded(); ++frame)
            Frames(1);
        eng::GameObject* effect = task.effectTable->GetMainEffectAsset();
        // ASSERT macros need a void function, so the failure is recorded here and -1 is returned,
        // a height that neither expectation accepts.
        EXPECT_NE(effect, nullptr);
        if (effect == nullptr)
            return -1.0f;
        auto* holder = effect->GetComponent<game::EffectPrefabHolder>();
        if (holder == nullptr)
            holder = effect->AddComponent<game::EffectPrefabHolder>();
        // The starting height is set anew on each call: if the same asset comes back for the
        // second foe, a raise from the first call is wiped out and can't add up.
        holder->transform()->set_localPosition(eng::Vector3(0.0f, 2.0f, 0.0f));
        task.BeginPhase2();
        EXPECT_EQ(task.prefabRecordId, graphicId) << "the cast reads the foe's record";
        // Jumps to state 3, where the hit is played, without updating through the states before
        // it. BeginPhase2 has to come first, as it fills prefabRecordId.
        task.ChangePhase2State(3);
        return holder->transform()->localPosition().y;
    }

    std::vector<std::unique_ptr<game::MasterRecord>> monsters;
};

TEST_F(Command611TaskTest, Record316RaisesThePrefabHolderBy10And315DoesNot) {
    EXPECT_FLOAT_EQ(HolderHeightAfterTheHit(316), 12.0f);
    EXPECT_FLOAT_EQ(HolderHeightAfterTheHit(315), 2.0f);
}

}  // namespace
