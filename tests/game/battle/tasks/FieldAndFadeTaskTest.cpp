/*
 * Checks two battle tasks by stepping them by hand: one that fades the party around its effects
 * and one that changes the battlefield's value with a transition. The fade tests enter phase-2
 * state 1 directly and follow the fade state until phase-2 state 6. The field tests need only the
 * task's set-up, since the new value and transition can be read right after it. Lists of exempt
 * commands and quiet battle kinds reach the tasks through the shared run context, which is
 * replaced for each case.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/GameObject.h"
#include "game/battle/core/BattleActionQueue.h"
#include "game/battle/core/BattleManager.h"
#include "game/battle/core/BattleObjectSpawner.h"
#include "game/battle/tasks/PartyFadeTask.h"
#include "game/battle/tasks/VariantSixTask.h"
#include "game/battle/time/TimeTestSupport.h"
#include "game/data/master/RecordTestSupport.h"
#include "game/data/master/TableRecords.h"
#include "game/state/owned/BattleAction.h"
#include "game/system/debug/SharedContext.h"

namespace {

using game::PartyFadeTask;
using game::VariantSixTask;

class FieldAndFadeTaskTest : public time_test::TimeSystemTest {
protected:
    void SetUp() override {
        TimeSystemTest::SetUp();
        // A quarter of a second makes 1 s exactly four frames, and 0.25 has no rounding error to
        // blur the count.
        host.SetFrameDuration(0.25);
        Frames(1);
    }
    void TearDown() override {
        // The shared context outlives the test, so it is cleared to keep one test's lists from
        // reaching the next.
        game::SharedContext::Instance().SetCurrent(nullptr);
        TimeSystemTest::TearDown();
    }
    // Runs the calls in the order the task needs and jumps straight to state 1, the effect stage.
    // The task gets a raw pointer, so the caller keeps the action alive while it steps the task.
    template <class Task>
    void StartEffectStage(Task& task, const time_test::ActionPtr& action) {
        task.SetAction(action.get());
        task.SetupPhaseStates();
        task.BeginPhase2();
        task.ChangePhase2State(1);
    }
};

TEST_F(FieldAndFadeTaskTest, APartyFadeWhileAnotherKind9ActionWaitsEndsItsEffectStageAtOnce) {
    auto waiting = Action(party[1].get(), Command(901, PartyFadeTask::kFadeCommandKind));
    Battle().GetActionQueue().Enqueue(waiting);
    ASSERT_EQ(Battle().GetActionQueue().GetNormalQueue().size(), 1u) << "a party member's kind-0 action";
    auto action = Action(party[0].get(), Command(900, PartyFadeTask::kFadeCommandKind));
    PartyFadeTask task;
    StartEffectStage(task, action);
    // No UpdatePhase2 has run yet, so state 6 must be reached while the stage is being entered.
    EXPECT_EQ(task.Phase2State(), 6);
}

// An unlisted command fades the party out in 1 s, plays its effects, fades it back in 1 s; a listed one plays
// its effects with the party visible and ends there.
TEST_F(FieldAndFadeTaskTest, TheFadeTakesOneSecondEachWayUnlessTheCommandIsListed) {
    // Both passes use command 900; only its presence in the exempt list differs. The fade state
    // goes 0, 1, 3 when unlisted, and 0, 2 when listed, where the next update ends the stage.
    for (const bool listed : {false, true}) {
        auto context = std::make_shared<game::RunContext>();
        if (listed)
            context->partyFadeExemptCommands = {900};
        game::SharedContext::Instance().SetCurrent(context);
        auto action = Action(party[0].get(), Command(900, PartyFadeTask::kFadeCommandKind));
        PartyFadeTask task;
        StartEffectStage(task, action);
        EXPECT_EQ(task.listed, listed);
        EXPECT_EQ(task.FadeState(), 0);
        task.UpdatePhase2();
        if (listed) {
            EXPECT_EQ(task.FadeState(), 2) << "the effects play at once";
            task.UpdatePhase2();
            EXPECT_EQ(task.Phase2State(), 6);
            continue;
        }
        ASSERT_EQ(task.FadeState(), 1);
        int frames = 0;
        // The cap of 10 keeps a fade that stalls from looping forever; the frame count then fails
        // the test.
        for (; frames < 10 && task.FadeState() == 1; ++frames)
            task.UpdatePhase2(), Frames(1);
        EXPECT_EQ(frames, 4) << "1 s of 0.25 s frames";
        EXPECT_FLOAT_EQ(task.fade, 1.0f);
        task.UpdatePhase2();
        EXPECT_EQ(task.FadeState(), 3) << "the effects were idle";
        // The frame comes before the update here, the reverse of the fade-out loop. Each pass
        // still pairs one frame with one update, so four passes again make 1 s.
        for (frames = 0; frames < 10 && task.Phase2State() == 1; ++frames)
            Frames(1), task.UpdatePhase2();
        EXPECT_EQ(frames, 4);
        EXPECT_FLOAT_EQ(task.fade, 0.0f);
        EXPECT_EQ(task.Phase2State(), 6);
    }
}

// Variant 6 with mode value 7: field value 44 and the transition 1016, unless the battle kind is on the quiet
// list (the value still changes); outside variant 6, or for a mode without a change, nothing.
TEST_F(FieldAndFadeTaskTest, TheBattlefieldChangeSetsTheFieldValueAndItsTransition) {
    struct Case {
        int variant;
        int mode;
        bool quiet;
        int fieldValue;
        int transition;
    };
    // The second row differs from the first only in being quiet, which drops the transition but
    // keeps 44. The last differs only in its variant, which drops both.
    const Case cases[] = {{6, 7, false, 44, 1016},
                          {6, 7, true, 44, 0},
                          {6, 4, false, 1, 1013},
                          {6, 12, false, 0, 0},
                          {1, 7, false, 0, 0}};
    game::BattleObjectSpawner spawner;
    // Kind 3 is the value that the quiet list below has to contain for a match.
    spawner.battleKindIndex = 3;
    Battle().StartEncounter(&spawner, false);
    for (const Case& c : cases) {
        RunAsVariant(c.variant);
        // Starting from 0 lets a row that changes nothing be told from a value left by the row
        // before.
        Battle().SetSettingsValue(0);
        auto context = std::make_shared<game::RunContext>();
        if (c.quiet)
            context->fieldChangeQuietKinds = {3};
        game::SharedContext::Instance().SetCurrent(context);
        auto action = Action(party[0].get(), Command(262, 637));
        action->modeValue = c.mode;
        VariantSixTask task;
        task.SetAction(action.get());
        task.SetupPhaseStates();
        EXPECT_EQ(Battle().GetSettingsValue(), c.fieldValue)
            << c.variant << " mode " << c.mode << " " << c.quiet;
        EXPECT_EQ(task.transition, c.transition) << c.variant << " mode " << c.mode << " " << c.quiet;
    }
    // The spawner is a local of this test, so the battle lets go of it before it is destroyed.
    Battle().StartEncounter(nullptr, false);
}

// Each row holds a mode, its field value and its effect id. Modes 4 to 11 have effects rising by
// one from 1013, so mode 7 gives 1013 + 3 = 1016. Modes 3 and 12 lie just outside that range and
// give zeros.
TEST_F(FieldAndFadeTaskTest, ModeValuesMapToTheirFieldValuesAndEffects) {
    const int expected[][3] = {{4, 1, 1013},  {5, 4, 1014},   {6, 3, 1015},   {7, 44, 1016}, {8, 12, 1017},
                               {9, 36, 1018}, {10, 11, 1019}, {11, 19, 1020}, {3, 0, 0},     {12, 0, 0}};
    for (const auto& row : expected) {
        const VariantSixTask::FieldChange change = VariantSixTask::ChangeOfMode(row[0]);
        EXPECT_EQ(change.fieldValue, row[1]) << row[0];
        EXPECT_EQ(change.effectId, row[2]) << row[0];
    }
}

}  // namespace

namespace {

// A field value already in the mode's group (a table38 row whose int 5 is 490 + the mode and int 2 the
// value) is left as it is and plays no transition; another value changes.
TEST_F(FieldAndFadeTaskTest, AFieldValueAlreadyInTheModesGroupChangesNothing) {
    RunAsVariant(6);
    // For mode 7 the group number is 490 + 7 = 497, so this row puts 12 in the group. The value 13
    // has no such row and becomes 44 with transition 1016.
    master_test::PutRecord<game::Table38Record>({{0, 9001}, {2, 12}, {5, 497}});
    for (const int current : {12, 13}) {
        Battle().SetSettingsValue(current);
        auto action = Action(party[0].get(), Command(262, 637));
        action->modeValue = 7;
        VariantSixTask task;
        task.SetAction(action.get());
        task.SetupPhaseStates();
        EXPECT_EQ(Battle().GetSettingsValue(), current == 12 ? 12 : 44) << current;
        EXPECT_EQ(task.transition, current == 12 ? 0 : 1016) << current;
    }
}

// The fade's rule for an unaffected target: skipped for a command whose int 7 is 1 or 2, else not.
TEST_F(FieldAndFadeTaskTest, TheFadeSkipsUnaffectedTargetsOfCommandsMarkedInInt7) {
    for (const int mark : {0, 1, 2, 3}) {
        // The record is kept in the fixture's list because the action is given only a raw pointer
        // to it.
        commands.push_back(master_test::MakeRecord<game::AbilityRecord>({{0, 900}, {4, 9}, {7, mark}}));
        auto action = Action(party[0].get(), commands.back().get());
        // The target is null, so in these cases the answer comes from the command alone; marks 0
        // and 3 test both sides of the range.
        EXPECT_EQ(PartyFadeTask::SkipsUnaffectedTarget(nullptr, *action), mark == 1 || mark == 2) << mark;
    }
}

}  // namespace
