/*
 * Checks what a plain command task does at the end of an action, how it resets the actor's motion,
 * and which motion kind the actor gets from a command. The tests call the task's hooks directly
 * instead of playing its phases. The end hook acts by the command's kind: 16 removes conditions
 * from the actor, 628 passes the effect player's results on, and 12 leaves both alone. Start
 * prepares the action, the task and the effect player in that order and may be called again in one
 * test to try another kind.
 */
#include "game/battle/tasks/PlainCommandTask.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Errors.h"
#include "game/battle/core/ActionEffectPlayer.h"
#include "game/battle/core/ActorStateMachineBase.h"
#include "game/battle/core/BattleManager.h"
#include "game/battle/core/BattleSceneObjectSet.h"
#include "game/battle/core/BattleTaskBase.h"
#include "game/battle/time/TimeTestSupport.h"
#include "game/battle/units/UnitMotionController.h"
#include "game/data/master/ConditionRecord.h"
#include "game/data/master/MasterRecord.h"
#include "game/data/master/RecordTestSupport.h"
#include "game/state/owned/BattleAction.h"
#include "game/state/owned/CharacterParameter.h"

namespace {

using game::PlainCommandTask;

// Ada's action of a command of the test's kind, in a plain command task with its effect player.
class PlainCommandTaskTest : public time_test::TimeSystemTest {
protected:
    // Assigning the new action lets the one before go, so SetAction has to follow before the task
    // is used again.
    void Start(int kind) {
        action = Action(party[0].get(), Command(900, kind));
        task.SetAction(action.get());
        task.CreateEffectPlayer();
    }
    std::vector<int> AdaConditionIds() const {
        std::vector<int> ids;
        for (const auto* record : party[0]->GetParameters()->Conditions())
            ids.push_back(static_cast<const game::ConditionRecord*>(record)->GetConditionId());
        return ids;
    }

    time_test::ActionPtr action;
    PlainCommandTask task;
};

TEST_F(PlainCommandTaskTest, TheEndOfKind16TakesEveryCondition420OffTheActor) {
    auto ended = master_test::MakeRecord<game::ConditionRecord>({{0, 990}, {1, 420}});
    auto kept = master_test::MakeRecord<game::ConditionRecord>({{0, 991}, {1, 51}});
    auto& conditions = party[0]->GetParameters()->Conditions();
    conditions.push_back(ended.get());
    conditions.push_back(kept.get());
    // The same record goes in twice, around the one to keep, so a removal that stopped at the
    // first match would leave a 420 behind.
    conditions.push_back(ended.get());
    for (const int kind : {12, 628}) {
        Start(kind);
        task.RunEndHook();
        EXPECT_EQ(AdaConditionIds(), (std::vector<int>{420, 51, 420})) << "kind " << kind;
    }
    Start(16);
    task.RunEndHook();
    EXPECT_EQ(AdaConditionIds(), std::vector<int>{51});
    // The list points to records local to this test, so it is emptied before they go.
    conditions.clear();
}

TEST_F(PlainCommandTaskTest, TheEndOfKind628HandsTheResultsToTheSceneObjectSet) {
    game::BattleSceneObjectSet& objects = Battle().GetSceneObjects();
    // Kind 12 comes first: results handed over by 628 would stay in the set until Reset.
    Start(12);
    task.RunEndHook();
    EXPECT_EQ(objects.GetResults(), nullptr) << "another kind hands nothing";
    Start(628);
    task.RunEndHook();
    ASSERT_NE(objects.GetResults(), nullptr);
    EXPECT_EQ(objects.GetResults(), task.effectPlayer->Results());
    objects.Reset();
    EXPECT_EQ(objects.GetResults(), nullptr) << "the battle's end lets the results go";
}

TEST_F(PlainCommandTaskTest, AnActionWithoutCommandEndsWithoutAHook) {
    action = Action(party[0].get(), nullptr);
    task.SetAction(action.get());
    EXPECT_NO_THROW(task.RunEndHook());
}

TEST_F(PlainCommandTaskTest, TheMotionResetStandsTheActor) {
    auto owned = std::make_unique<game::UnitMotionController>(true);
    game::UnitMotionController* motion = owned.get();
    motion->SetActorStateMachine(std::make_shared<game::ActorStateMachineBase>());
    motion->SetMode(1);
    party[0]->SetMotionControl(std::move(owned));
    Start(12);
    // Gives the reset a motion to undo; without it the zeros below could be the starting values.
    party[0]->PlayMotionDirect(2);
    task.ResetMotion();
    EXPECT_EQ(motion->GetActionPhase(), 0);
    EXPECT_EQ(motion->GetMotionValue(), 0);

    action->actor = nullptr;
    EXPECT_THROW(task.ResetMotion(), eng::NullReferenceException);
}

// The executor's motion operation: the actor takes the motion of its first command's kind, of kind 11 when
// the action has no command; an action without actor changes nothing.
TEST_F(PlainCommandTaskTest, TheActorTakesTheMotionOfItsFirstCommandsKindAndKind11WithoutOne) {
    auto owned = std::make_unique<game::UnitMotionController>(true);
    const game::UnitMotionController* motion = owned.get();
    party[0]->SetMotionControl(std::move(owned));
    struct Case {
        const char* what;
        const game::MasterRecord* command;
        std::int32_t kind;
    };
    // Kind 16 goes first, so that the 11 of the second case is a visible change.
    for (const Case& c :
         {Case{"a command of kind 16", Command(901, 16), 16}, Case{"no command", nullptr, 11}}) {
        action = Action(party[0].get(), c.command);
        game::BattleTaskBase::SetActorMotionKind(*action);
        EXPECT_EQ(motion->GetCurrentCommandId(), c.kind) << c.what;
    }
    // The action without a command is kept and just loses its actor; the 11 from the last case
    // must survive.
    action->actor = nullptr;
    EXPECT_NO_THROW(game::BattleTaskBase::SetActorMotionKind(*action));
    EXPECT_EQ(motion->GetCurrentCommandId(), 11);
}

}  // namespace
