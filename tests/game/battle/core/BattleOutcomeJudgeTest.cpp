/*
 * Drives the battle outcome judge through a real roster, script bridge and flag list, and checks
 * the numeric code it settles on. The fixture fills the party with units that are either standing
 * or disabled, and a replaceable hook answers whether the main script context can still run. Two
 * tests walk tables of such states; the last one follows a single judge through requests, resets
 * and disabling. Because a decided code persists, a fresh judgement needs a Reset first.
 */
#include "game/battle/core/BattleOutcomeJudge.h"

#include <gtest/gtest.h>

#include "game/battle/core/BattleScriptBridge.h"
#include "game/battle/core/LoopTestSupport.h"
#include "game/battle/units/PartyBattleUnit.h"
#include "game/data/master/ConditionRecord.h"
#include "game/data/master/MasterData.h"

namespace {

// The judge over a party of stand-in units whose conditions the test sets: record 1 disables (int 19 = 1),
// record 2 is condition 3.
class BattleOutcomeJudgeTest : public loop_test::LoopTest {
protected:
    void SetUp() override {
        LoopTest::SetUp();
        disabling = master_test::MakeRecord<game::ConditionRecord>({{0, 1}, {1, 5}, {19, 1}});
        held = master_test::MakeRecord<game::ConditionRecord>({{0, 2}, {1, 3}});
    }
    // The roster holds plain pointers to the units, so the list is emptied after every test.
    void TearDown() override { Battle().GetRoster().Clear(); }

    // Adds one party member per call, numbered from the current unit count: with no units yet, the
    // number is 1.
    game::EnemyBattleUnit& Member(bool down) {
        game::EnemyBattleUnit& unit = Enemy(static_cast<int>(units.size()) + 1);
        if (down)
            unit.GetParameters()->Conditions().push_back(disabling.get());
        // The judge reads the party list; a stand-in unit of either class stands in it.
        Battle().GetRoster().PartyUnits().push_back(&unit);
        return unit;
    }
    game::BattleOutcomeJudge& Judge() { return Battle().GetOutcomeJudge(); }

    // Units receive this record as a raw pointer, so the fixture keeps ownership for as long as
    // they may refer to it.
    std::unique_ptr<game::ConditionRecord> disabling;
    std::unique_ptr<game::ConditionRecord> held;
};

TEST_F(BattleOutcomeJudgeTest, TheOutcomeFollowsTheParty) {
    struct Case {
        std::vector<bool> down;
        bool mainRunnable;
        int expected;
    };
    const std::vector<Case> cases = {
        {{}, true, 3},              // an empty party: not all disabled, but all out of action
        {{true, true}, false, 2},   // all down outranks the ended script context
        {{false, true}, false, 1},  // the script context ended, the party stands
        {{false, false}, true, 0},
    };
    for (const Case& c : cases) {
        Battle().GetRoster().Clear();
        // Without this, the 3 decided for the empty party would carry over into the next row,
        // which expects 2.
        Judge().Reset();
        for (bool down : c.down)
            Member(down);
        game::BattleLoopSeams::Current().mainContextRunnable = [&c] { return c.mainRunnable; };
        Judge().Judge();
        EXPECT_EQ(Judge().GetOutcome(), c.expected)
            << c.down.size() << " members, runnable " << c.mainRunnable;
        // The bridge must match in every row, including the undecided 0.
        EXPECT_EQ(Battle().GetScriptBridge().GetRecordedOutcome(), c.expected);
    }
}

TEST_F(BattleOutcomeJudgeTest, BattleFlagsForceOutcome4) {
    struct Case {
        std::vector<std::int32_t> flags;
        std::vector<bool> down;
        bool mainRunnable;
        int expected;
    };
    const std::vector<Case> cases = {
        {{1}, {false}, false, 4},   // flag 1 with code 1
        {{20}, {false}, false, 1},  // flag 20 keeps 1
        {{20}, {true}, true, 4},    // and turns 2 into 4
        {{20}, {}, true, 4},        // and 3
        {{1}, {false}, true, 0},    // nothing decided: nothing forced
    };
    for (const Case& c : cases) {
        Battle().GetRoster().Clear();
        Judge().Reset();
        // Assignment replaces the previous row's flags, so flag 1 from the first row cannot affect
        // the flag 20 rows.
        Battle().BattleFlags() = c.flags;
        for (bool down : c.down)
            Member(down);
        game::BattleLoopSeams::Current().mainContextRunnable = [&c] { return c.mainRunnable; };
        Judge().Judge();
        // front() requires each row to list at least one flag.
        EXPECT_EQ(Judge().GetOutcome(), c.expected) << "flag " << c.flags.front();
    }
}

TEST_F(BattleOutcomeJudgeTest, RequestsWinBeforeTheRulesAndRecordNothingAndADecidedCodeStays) {
    Member(false);
    // 9 is a marker that no judgement here yields, so any write to the bridge would show.
    Battle().GetScriptBridge().SetRecordedOutcome(9);
    Battle().BattleFlags() = {20};
    Judge().RequestOutcome4();
    Judge().RequestOutcome6();
    // Both requests are pending and 4 takes precedence over 6.
    Judge().Judge();
    EXPECT_EQ(Judge().GetOutcome(), 4);
    EXPECT_EQ(Battle().GetScriptBridge().GetRecordedOutcome(), 9) << "the bridge keeps its value";

    // Reset also drops the pending request for 4; otherwise it would beat the 6 again.
    Judge().Reset();
    Judge().RequestOutcome6();
    Judge().Judge();
    EXPECT_EQ(Judge().GetOutcome(), 6);
    Judge().RequestOutcome4();
    Judge().Judge();
    EXPECT_EQ(Judge().GetOutcome(), 6) << "a second judging changes nothing";
    // Takes effect at once, replacing the decided 6 without another judging.
    Judge().SetOutcome5();
    EXPECT_EQ(Judge().GetOutcome(), 5);

    Judge().Reset();
    // With judging enabled, the request below would produce 4; disabled, the code stays at the 0
    // left by Reset.
    Judge().SetEnabled(false);
    Judge().RequestOutcome4();
    Judge().Judge();
    EXPECT_EQ(Judge().GetOutcome(), 0) << "disabled";
    Judge().Reset();
    EXPECT_FALSE(Judge().IsEnabled()) << "Reset leaves the enabled flag";
}

}  // namespace
