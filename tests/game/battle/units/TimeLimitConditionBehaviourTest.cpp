// Conditions 621 and 684, the party's time limit: the character's saved value 156 is the remaining time,
// counted down in battle time on the battle panel's gauge and written back when the condition ends.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "game/battle/core/BattleActionQueue.h"
#include "game/battle/units/BattleSpriteRenderer.h"
#include "game/battle/units/ConditionBehaviour621.h"
#include "game/battle/units/ConditionTestSupport.h"
#include "game/battle/units/ConditionUnitsTestSupport.h"
#include "game/battle/units/PartyUnitView.h"
#include "game/data/master/AbilityRecord.h"
#include "game/data/master/RecordTestSupport.h"
#include "game/state/owned/BattleAction.h"
#include "game/state/owned/BattleUtility.h"
#include "game/state/owned/OwnedCharacter.h"
#include "game/state/script/ScriptVariableKind.h"
#include "game/state/script/ScriptVariables.h"

namespace {

// Records 981 to 983: conditions 621, 684 and 604.
class TimeLimitConditionBehaviourTest : public condition_test::ConditionBehaviourTest {
protected:
    void SetUp() override {
        // The tests name conditions by record number, so Start(981) applies 621 and Start(982)
        // applies 684.
        SetUpWith({{981, 621}, {982, 684}, {983, 604}});
        Frames(1);  // the engine's fixed frame time from here on
        gauge = BringMenuHost();
        ASSERT_NE(gauge, nullptr);
        ASSERT_NE(Ada().GetCharacter(), nullptr);
    }
    void TearDown() override {
        // The script variables are one shared instance that outlives the fixture, so a flag left
        // set would change the rate in later tests.
        game::ScriptVariables::Instance().Set(game::ScriptVariableKind::VFlagA1, 41, 0);
        ConditionBehaviourTest::TearDown();
    }

    // Store and Stored go through differently named accessors, but the tests treat them as the two
    // ends of the same saved value.
    void Store(std::int32_t value) { Ada().GetCharacter()->SetSavedIntD(value); }
    std::int32_t Stored() { return Ada().GetCharacter()->GetSaveValue156(); }
    void FullRate(bool on) {
        game::ScriptVariables::Instance().Set(game::ScriptVariableKind::VFlagA1, 41, on ? 1 : 0);
    }
    // Runs the behaviour's time steps for that much battle time.
    void Run(game::ConditionBehaviour621& limit, float seconds) {
        // The step is read once, so the battle speed must not change during a run. Rounding the
        // quotient keeps a value a hair under a whole number from costing a step. A failed
        // assertion here leaves only this helper; the calling test goes on.
        const float step = game::BattleUtility::GetScaledDeltaTime();
        ASSERT_GT(step, 0.0f);
        for (int i = 0; i < static_cast<int>(std::lround(seconds / step)); ++i)
            limit.RunOnUpdate();
    }
    // Gives a borrowed pointer, or null when the unit has no such behaviour, hence the callers'
    // assertions. It is not used again once the condition has been taken off.
    game::ConditionBehaviour621* Start(int record) {
        Put(Ada(), record);
        return condition_test::FindBehaviour<game::ConditionBehaviour621>(Ada());
    }

    condition_test::RecordingMenuController* gauge = nullptr;
};

// (stored, flag (1, 41), seconds run) -> (rate, the gauge's duration, the value stored at the end).
TEST_F(TimeLimitConditionBehaviourTest, TheRateFollowsTheScriptFlagAndTheEndStoresWhatIsLeft) {
    // The stored value times the rate gives the total, and the remaining time divided by the rate
    // gives the value written back: 60 * 0.5 = 30, then 20 / 0.5 = 40.
    struct Case {
        bool fullRate;
        float rate;
        float total;
        std::int32_t storedAfter10s;
    };
    for (const Case& c : {Case{false, 0.5f, 30.0f, 40}, Case{true, 1.0f, 60.0f, 50}}) {
        SCOPED_TRACE(c.fullRate ? "flag set" : "flag clear");
        // Both cases share one unit, and the first leaves about 40 behind, so the value is set
        // again on each pass.
        Store(60);
        FullRate(c.fullRate);
        game::ConditionBehaviour621* limit = Start(981);
        ASSERT_NE(limit, nullptr);
        EXPECT_EQ(limit->GetRate(), c.rate);
        EXPECT_EQ(limit->GetTotal(), c.total);
        EXPECT_EQ(gauge->gaugeUnit, &Ada());
        EXPECT_FLOAT_EQ(gauge->gauge, 100.0f) << "a full gauge at the start";
        EXPECT_TRUE(gauge->visible);
        Run(*limit, 10.0f);
        // The rate scales the total, not the countdown: ten seconds cost ten in both cases,
        // leaving the gauge near 66.7 or 83.3.
        EXPECT_NEAR(limit->GetRemaining(), c.total - 10.0f, 0.1f);
        EXPECT_NEAR(gauge->gauge, (c.total - 10.0f) / c.total * 100.0f, 0.5f);
        Take(Ada(), 981);
        // The write truncates, so a remainder just under 50 is stored as 49; the tolerance of 1
        // allows for that.
        EXPECT_NEAR(Stored(), c.storedAfter10s, 1);
        EXPECT_FALSE(gauge->visible) << "the end hides the gauge";
    }
}

TEST_F(TimeLimitConditionBehaviourTest, RunningOutRemovesTheConditionAndStoresNothingLeft) {
    Store(2);
    FullRate(true);
    game::ConditionBehaviour621* limit = Start(981);
    ASSERT_NE(limit, nullptr);
    // Runs a second past the end, so the exact zero below shows that the remaining time stops
    // there instead of going negative.
    Run(*limit, 3.0f);
    EXPECT_TRUE(limit->IsExpired());
    EXPECT_EQ(limit->GetRemaining(), 0.0f);
    // Checked before the sync: the time steps alone take the condition off the list.
    EXPECT_FALSE(game::BattleUtility::HasCondition(Ada().GetParameters()->Conditions(), 621))
        << "the condition left the unit's list";
    Conditions().SyncBehaviours(Ada());
    EXPECT_EQ(Stored(), 0);
    EXPECT_FALSE(gauge->visible);
}

TEST_F(TimeLimitConditionBehaviourTest, AFractionOfASecondLeftTruncatesToNothing) {
    Store(1);
    FullRate(true);
    game::ConditionBehaviour621* limit = Start(981);
    ASSERT_NE(limit, nullptr);
    Run(*limit, 0.1f);
    // With about 0.9 left, rounding to nearest would store 1, so these bounds make the final 0
    // proof of truncation.
    ASSERT_GT(limit->GetRemaining(), 0.5f);
    ASSERT_LT(limit->GetRemaining(), 1.0f);
    Take(Ada(), 981);
    EXPECT_EQ(Stored(), 0);
}

TEST_F(TimeLimitConditionBehaviourTest, TheFixedFormKeepsItsGaugeFullAndStoresAHundred) {
    // A value far from 100 shows that neither the countdown nor the write at the end depends on
    // it.
    Store(7);
    game::ConditionBehaviour621* limit = Start(982);
    ASSERT_NE(limit, nullptr);
    EXPECT_TRUE(limit->IsFixedDuration());
    Run(*limit, 10.0f);
    EXPECT_EQ(limit->GetRemaining(), 100.0f);
    EXPECT_FLOAT_EQ(gauge->gauge, 100.0f);
    Take(Ada(), 982);
    EXPECT_EQ(Stored(), 100) << "the end overwrites the time with the full budget";
}

TEST_F(TimeLimitConditionBehaviourTest, TheGaugeStandsStillWhileCommandSixIsActing) {
    Store(60);
    FullRate(true);
    game::ConditionBehaviour621* limit = Start(981);
    ASSERT_NE(limit, nullptr);
    // The action gets only a bare pointer, so this record has to stay in scope while the action is
    // current.
    const auto command = master_test::MakeRecord<game::AbilityRecord>({{0, 6}, {4, 1}});
    auto action = Action(&Ada(), command.get());
    Battle().GetActionQueue().SetCurrentAction(action);
    Run(*limit, 5.0f);
    EXPECT_EQ(limit->GetRemaining(), 60.0f);
    EXPECT_TRUE(gauge->visible);
    Battle().GetActionQueue().SetCurrentAction(nullptr);
    Run(*limit, 5.0f);
    // The five seconds spent paused are not caught up: 60 falls to 55, not 50.
    EXPECT_NEAR(limit->GetRemaining(), 55.0f, 0.1f);
}

TEST_F(TimeLimitConditionBehaviourTest, WithConditionSixHundredFourHeldBothEndsShowTheCombinedLook) {
    using Renderer = game::BattleSpriteRenderer;
    game::PartyUnitView& view = ViewOn(Ada());
    Store(60);
    Put(Ada(), 983);
    ASSERT_EQ(view.body->GetFloat(Renderer::kStoneLookProperty), 1.0f);
    Start(981);
    EXPECT_EQ(view.body->GetFloat(Renderer::kStoneLookProperty), 0.0f);
    EXPECT_EQ(view.body->GetFloat(Renderer::kCombinedLookProperty), 1.0f);
    // Puts the stone look back by hand, so the zero after the end must come from the end itself
    // and not be left over from the start.
    view.body->SetFloat(Renderer::kStoneLookProperty, 1.0f);
    Take(Ada(), 981);
    EXPECT_EQ(view.body->GetFloat(Renderer::kStoneLookProperty), 0.0f);
    EXPECT_EQ(view.body->GetFloat(Renderer::kCombinedLookProperty), 1.0f);
}

}  // namespace
