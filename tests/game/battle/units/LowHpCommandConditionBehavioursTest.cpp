// Conditions 610 and 611: once their unit holds condition 4 (low HP) they queue their command for the unit on
// itself, once. The queued action's command list holds the ability record of that id, the record the
// action's task performs (a command-table record has none of the columns the task reads).

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>

#include "game/battle/core/BattleActionQueue.h"
#include "game/battle/units/ConditionBehaviour610.h"
#include "game/battle/units/ConditionBehaviour611.h"
#include "game/battle/units/ConditionTestSupport.h"
#include "game/battle/units/LowHpCommandConditionBehaviour.h"
#include "game/data/master/AbilityRecord.h"
#include "game/data/master/RecordTestSupport.h"
#include "game/state/owned/BattleAction.h"

namespace {

// Records 991 to 993: conditions 610, 611 and 4.
class LowHpCommandConditionBehavioursTest : public condition_test::ConditionBehaviourTest {
protected:
    void SetUp() override {
        SetUpWith({{991, 610}, {992, 611}, {993, 4}});
        master_test::PutRecord<game::AbilityRecord>({{0, game::ConditionBehaviour610::kCommandId}});
        master_test::PutRecord<game::AbilityRecord>({{0, game::ConditionBehaviour611::kCommandId}});
    }
    game::BattleActionQueue& Queue() { return Battle().GetActionQueue(); }
    // The actions waiting in either queue, and the newest of them.
    std::size_t Waiting() { return Queue().GetNormalQueue().size() + Queue().GetPriorityQueue().size(); }
    const game::BattleAction& NewestAction() {
        const auto& priority = Queue().GetPriorityQueue();
        return priority.empty() ? *Queue().GetNormalQueue().back() : *priority.back();
    }
};

TEST_F(LowHpCommandConditionBehavioursTest, LowHpQueuesTheAbilityOfTheCommandIdOnTheUnitOnce) {
    struct Case {
        int record;
        std::int32_t command;
    };
    for (const Case& c : {Case{991, game::ConditionBehaviour610::kCommandId},
                          Case{992, game::ConditionBehaviour611::kCommandId}}) {
        SCOPED_TRACE(c.command);
        Put(Rat(), c.record);
        auto* behaviour = Newest<game::LowHpCommandConditionBehaviour>(Rat());
        ASSERT_NE(behaviour, nullptr);
        const std::size_t before = Waiting();

        behaviour->RunOnUpdate();
        EXPECT_FALSE(behaviour->IsQueued()) << "no low HP yet";
        EXPECT_EQ(Waiting(), before);

        Put(Rat(), 993);
        behaviour->RunOnUpdate();
        ASSERT_TRUE(behaviour->IsQueued());
        ASSERT_EQ(Waiting(), before + 1);
        const game::BattleAction& action = NewestAction();
        EXPECT_EQ(action.actor, &Rat());
        EXPECT_EQ(action.targets, game::BattleAction::UnitList{&Rat()});
        const auto* ability = dynamic_cast<const game::AbilityRecord*>(action.GetFirstCommand());
        ASSERT_NE(ability, nullptr) << "the command list holds the ability record the task performs";
        EXPECT_EQ(ability->GetId(), c.command);

        // Low HP leaving and coming back queues nothing more.
        Take(Rat(), 993);
        Put(Rat(), 993);
        behaviour->RunOnUpdate();
        EXPECT_EQ(Waiting(), before + 1);

        Take(Rat(), 993);
        Take(Rat(), c.record);
    }
}

}  // namespace
