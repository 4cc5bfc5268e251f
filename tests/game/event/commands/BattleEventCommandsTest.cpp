/*
 * Runs battle event commands one frame at a time against a fake host and checks the calls they
 * make and whether they ask for another frame. Load parses a single instruction into a script
 * context, and Call advances that context's frame, sets its time and invokes the handler, which
 * reaches the host through the battleHost seam. A result of 1 keeps the command waiting and 0 ends
 * it. The fake writes the calls down as text and answers from a few flags that tests flip between
 * calls, so Load must come before the first Call of a command.
 */
#include "game/event/commands/BattleEventCommands.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "game/event/interpreter/BattleScriptRoles.h"
#include "game/event/interpreter/EventCommandSeams.h"
#include "game/event/interpreter/EventScriptCommands.h"
#include "game/event/interpreter/ScriptContext.h"
#include "game/event/interpreter/ScriptProgram.h"
#include "game/state/owned/BattleUnitStatus.h"
#include "game/state/script/ScriptException.h"
#include "game/state/script/ScriptVariables.h"
#include "support/EngineTest.h"

namespace {

using game::BattleEventCommands;

// A battle host that notes every call and answers what the test sets.
class FakeBattleHost final : public game::IBattleScriptHost {
public:
    // Returns null for each slot, which the commands take as a member unable to act. The note
    // shows whether a command looked the member up at all.
    game::CharacterParameter* GetPartyParameters(std::int32_t slot) override {
        Note("party parameters {}", slot);
        return nullptr;
    }
    // Slot 3 is the one slot with a foe; another slot gives null, which the copy command's last
    // check relies on.
    game::BattleUnitStatus* GetEnemyStatus(std::int32_t slot) override { return slot == 3 ? &foe : nullptr; }
    void OrderEnemyOnParty(std::int32_t a, std::int32_t t, std::int32_t c) override {
        Note("foe {} on party {} with {}", a, t, c);
    }
    void OrderEnemyOnEnemies(std::int32_t a, std::int32_t t, std::int32_t c) override {
        Note("foe {} on foes {} with {}", a, t, c);
    }
    void OrderPartyOnEnemies(std::int32_t a, std::int32_t t, std::int32_t c) override {
        Note("party {} on foes {} with {}", a, t, c);
    }
    void OrderPartyOnParty(std::int32_t a, std::int32_t t, std::int32_t c) override {
        Note("party {} on party {} with {}", a, t, c);
    }
    void RemoveEnemyOnSlot(std::int32_t slot) override { Note("remove {}", slot); }
    void ShowEnemyRemoval(std::int32_t style, std::int32_t slot) override {
        Note("show removal {} {}", style, slot);
    }
    void StartSequence(std::int32_t id) override { Note("sequence {}", id); }
    // One flag answers this and the other completion queries, so setting it ends whichever wait a
    // command is in. The action queue has its own flag, busy.
    bool IsHostIdle() override { return settled; }
    bool IsSequenceDone() override { return settled; }
    bool IsRemovalDone() override { return settled; }
    bool IsHostReady() override { return settled; }
    void SetActionHold(std::int32_t hold) override { Note("action hold {}", hold); }
    void SetPartyMotion(std::int32_t slot, std::int32_t motion) override {
        Note("motion {} {}", slot, motion);
    }
    void PlayPartyEffect(const std::vector<std::int32_t>& slots, std::int32_t id) override {
        Note("party effect {} on {}", id, fmt::join(slots, ","));
    }
    void PlayEnemyEffect(const std::vector<std::int32_t>& slots, std::int32_t id) override {
        Note("foe effect {} on {}", id, fmt::join(slots, ","));
    }
    bool AreEffectsFinished() override { return settled; }
    bool IsActionQueueBusy() const override { return busy; }
    void SetJudgeEnabled(bool enabled) override { Note("judge {}", enabled); }
    void ForceOutcome4() override { Note("outcome 4"); }
    void ForceOutcome6() override { Note("outcome 6"); }
    void SetPartyGauge(std::int32_t slot, float value) override {
        Note("gauge {} {}", slot, value);
        // A single value serves every slot. The slot that was asked for can be seen only in the
        // noted call.
        gauge = value;
    }
    float GetPartyGauge(std::int32_t) override { return gauge; }
    // Returns the hold that was in place before, as a command needs that old value to put it back
    // when it finishes.
    bool SetPartyHold(bool hold) override { return std::exchange(partyHold, hold); }
    bool SetEnemyHold(bool hold) override { return std::exchange(enemyHold, hold); }
    void AddPartyCondition(std::int32_t s, std::int32_t c) override { Note("add party {} {}", s, c); }
    void AddEnemyCondition(std::int32_t s, std::int32_t c) override { Note("add foe {} {}", s, c); }
    void RemovePartyCondition(std::int32_t s, std::int32_t c) override { Note("remove party {} {}", s, c); }
    void RemoveEnemyCondition(std::int32_t s, std::int32_t c) override { Note("remove foe {} {}", s, c); }
    void SignalA() override {}
    void SignalB() override {}

    template <class... A>
    void Note(fmt::format_string<A...> text, A&&... args) {
        // The arguments become text at once, so tests compare order and operands in one list of
        // strings. A whole float is written without decimals: 100.0f becomes "100".
        calls.push_back(fmt::format(text, std::forward<A>(args)...));
    }

    std::vector<std::string> calls;
    game::BattleUnitStatus foe;
    float gauge = 0.0f;
    bool settled = false;
    bool busy = false;
    bool partyHold = false;
    bool enemyHold = false;
};

// One instruction in a main context, run by hand: the test chooses the frame and the clock.
class BattleEventCommandsTest : public EngineTest {
protected:
    void SetUp() override {
        // The lambda reads the host pointer when it is called and not when it is installed. A test
        // can therefore swap the host or set it to null later without touching the seam again.
        game::EventCommandSeams::Current().battleHost = [this]() -> game::IBattleScriptHost* { return host; };
    }

    void Load(const std::string& operands) {
        // The operands are spliced into the JSON as raw text, so a caller passes complete members
        // such as "Ints": [1, 2]. Doubled braces are fmt's escape for literal ones.
        program = game::ScriptProgram::Parse(
            fmt::format(R"({{"Instructions": [{{"Command": "X", "ContextKind": 1, "Operands": {{{}}}}}]}})",
                        operands),
            "test");
        context.Kind = game::ScriptContext::kMainKind;
        context.Load(program.Instructions);
        ASSERT_TRUE(context.FetchCurrent());
        // Call increments before it invokes the handler, so the first call after a Load runs as
        // frame 1. Loading again is what restarts a command.
        context.Cursor.Frame = 0;
    }
    // Calls the handler as the interpreter does: the next frame of the command, begun at the time.
    std::int32_t Call(game::EventCommandFunc handler, double time = 0.0) {
        ++context.Cursor.Frame;
        context.Timing.StartTime = time;
        return handler(context);
    }

    FakeBattleHost fake;
    game::IBattleScriptHost* host = &fake;
    game::ScriptProgram program;
    game::ScriptContext context;
};

// The gauge starts at 40 with a fill time of 2 seconds begun at time 10. At time 11 half has
// passed: 40 + (100 - 40) * 1 / 2 = 70. At time 12 it reaches 100 and the command ends.
TEST_F(BattleEventCommandsTest, FillPartyGaugeFillsLinearlyWhileTheFoesAreHeld) {
    fake.gauge = 40.0f;
    Load(R"("Ints": [1, 2], "Floats": [2.0])");
    EXPECT_EQ(Call(&BattleEventCommands::FillPartyGauge, 10.0), 1);
    // The first frame takes the hold; the last one restores the value the host returned for it,
    // which was false.
    EXPECT_TRUE(fake.enemyHold);
    EXPECT_EQ(Call(&BattleEventCommands::FillPartyGauge, 11.0), 1);
    EXPECT_FLOAT_EQ(fake.gauge, 70.0f);
    EXPECT_EQ(Call(&BattleEventCommands::FillPartyGauge, 12.0), 0);
    EXPECT_FLOAT_EQ(fake.gauge, 100.0f);
    EXPECT_FALSE(fake.enemyHold) << "the hold the fill found is restored";
    EXPECT_EQ(fake.calls.back(), "gauge 2 100");
}

TEST_F(BattleEventCommandsTest, FillPartyGaugeWithoutTimeFillsAtOnceAndAnotherModeDoesNothing) {
    fake.gauge = 40.0f;
    // With a time of 0 the first call goes straight to 100 and returns 0, leaving no hold behind.
    Load(R"("Ints": [1, 2], "Floats": [0.0])");
    EXPECT_EQ(Call(&BattleEventCommands::FillPartyGauge), 0);
    EXPECT_FLOAT_EQ(fake.gauge, 100.0f);
    EXPECT_FALSE(fake.enemyHold);

    fake.calls.clear();
    // The first operand is the mode. With 2 the command ends without a call to the host, although
    // the slot and the time are valid.
    Load(R"("Ints": [2, 2], "Floats": [1.0])");
    EXPECT_EQ(Call(&BattleEventCommands::FillPartyGauge), 0);
    EXPECT_TRUE(fake.calls.empty());
}

TEST_F(BattleEventCommandsTest, OrderUnitActionRoutesBySideAndWaitsUnlessTold) {
    struct Case {
        const char* ints;
        const char* call;
        std::int32_t result;
    };
    // The operands are the actor's side and slot, the action, the target's side and slot, and the
    // no-wait flag; side 1 is the party and 2 the foes. In the third row a foe targets party slot
    // 0 and no parameter lookup is noted, unlike the order on slot 2 in the next test.
    const Case cases[] = {
        {"1, 2, 140, 2, 3, 0", "party 2 on foes 3 with 140", 1},
        {"1, 2, 140, 1, 0, 0", "party 2 on party 0 with 140", 1},
        {"2, 4, 150, 1, 0, 1", "foe 4 on party 0 with 150", 0},
        {"2, 4, 150, 2, 5, 1", "foe 4 on foes 5 with 150", 0},
    };
    for (const Case& c : cases) {
        fake.calls.clear();
        Load(fmt::format(R"("Ints": [{}])", c.ints));
        EXPECT_EQ(Call(&BattleEventCommands::OrderUnitAction), c.result) << c.ints;
        EXPECT_EQ(fake.calls, std::vector<std::string>{c.call}) << c.ints;
    }
    // The wait lasts while the queue is busy.
    fake.busy = true;
    // This is the second frame of the last row. Its flag of 1 ended the command on the first
    // frame, but a later frame answers from the queue alone: 1 while busy, then 0.
    EXPECT_EQ(Call(&BattleEventCommands::OrderUnitAction), 1);
    fake.busy = false;
    EXPECT_EQ(Call(&BattleEventCommands::OrderUnitAction), 0);
}

TEST_F(BattleEventCommandsTest, AFoesOrderOnAnUnableMemberDoesNothingAndDoesNotWait) {
    // Nobody stands on party slot 2: the member is unable to act.
    Load(R"("Ints": [2, 4, 150, 1, 2])");
    EXPECT_EQ(Call(&BattleEventCommands::OrderUnitAction), 0) << "no sixth operand is read";
    // The lookup of the member is the sole call, so the order was dropped before it reached the
    // host. The list of five operands shows the same thing, since reading a sixth would throw.
    EXPECT_EQ(fake.calls, std::vector<std::string>{"party parameters 2"});
}

TEST_F(BattleEventCommandsTest, OrderUnitActionNeedsItsSixthOperandAndAHost) {
    // A party actor aimed at a foe does get as far as the sixth operand, so the short list that
    // passes in the test above throws here.
    Load(R"("Ints": [1, 2, 140, 2, 3])");
    EXPECT_THROW(Call(&BattleEventCommands::OrderUnitAction), eng::IndexOutOfRangeException);

    host = nullptr;
    Load(R"("Ints": [1, 2, 140, 2, 3, 0])");
    try {
        Call(&BattleEventCommands::OrderUnitAction);
        FAIL() << "no host";
    } catch (const game::ScriptException& error) {
        // A missing host raises a script error that asks for the whole script to stop and names
        // the command in its text.
        EXPECT_TRUE(error.StopScript);
        EXPECT_NE(std::string(error.what()).find("OrderUnitAction"), std::string::npos) << error.what();
    }
}

TEST_F(BattleEventCommandsTest, ChangeUnitConditionSkipsAddsToUnableMembersAndWaitsOnFoeCondition5) {
    struct Case {
        const char* ints;
        std::vector<std::string> calls;
        std::int32_t result;
    };
    // The operands are side, slot, condition and 1 to add or 0 to remove. Adding to party slot 2
    // is skipped after the lookup finds nobody, while removing there and adding to slot 0 go ahead
    // without a lookup. Of these rows, just the removal of condition 5 from a foe waits; the
    // party's condition 5 ends at once.
    const Case cases[] = {
        {"1, 2, 7, 1", {"party parameters 2"}, 0}, {"1, 2, 7, 0", {"remove party 2 7"}, 0},
        {"1, 0, 7, 1", {"add party 0 7"}, 0},      {"2, 3, 7, 1", {"add foe 3 7"}, 0},
        {"2, 3, 5, 0", {"remove foe 3 5"}, 1},     {"1, 0, 5, 1", {"add party 0 5"}, 0},
    };
    for (const Case& c : cases) {
        fake.calls.clear();
        Load(fmt::format(R"("Ints": [{}])", c.ints));
        EXPECT_EQ(Call(&BattleEventCommands::ChangeUnitCondition), c.result) << c.ints;
        EXPECT_EQ(fake.calls, c.calls) << c.ints;
    }
    // The foe's condition 5 holds the foes until the removal is done.
    EXPECT_TRUE(fake.enemyHold);
    // The loaded instruction is now the last row, the party's. Its second frame still waits while
    // the host is unsettled, and the frame after that releases the hold which the fifth row took.
    EXPECT_EQ(Call(&BattleEventCommands::ChangeUnitCondition), 1);
    fake.settled = true;
    EXPECT_EQ(Call(&BattleEventCommands::ChangeUnitCondition), 0);
    EXPECT_FALSE(fake.enemyHold);

    // Side 3 is neither the party nor the foes, and it throws, whereas an unknown mode in
    // FillPartyGauge is ignored.
    Load(R"("Ints": [3, 1, 7, 1])");
    EXPECT_THROW(Call(&BattleEventCommands::ChangeUnitCondition), eng::IndexOutOfRangeException);
}

TEST_F(BattleEventCommandsTest, AHoldTakenInsideAnotherLeavesTheOuterOneInPlace) {
    Load(R"("Ints": [4])");
    Call(&BattleEventCommands::StartBattleSequence);
    EXPECT_TRUE(fake.enemyHold);
    // An inner removal while the sequence's hold stands.
    Load(R"("Ints": [1, 3])");
    // Frame 1 takes the hold and gets true back, because the sequence already holds the foes.
    // Restoring that value at the end writes true again; a plain release would free the foes while
    // the outer hold still stands.
    EXPECT_EQ(Call(&BattleEventCommands::RemoveEnemy), 1);
    EXPECT_EQ(Call(&BattleEventCommands::RemoveEnemy), 1) << "the host is not idle yet";
    fake.settled = true;
    EXPECT_EQ(Call(&BattleEventCommands::RemoveEnemy), 0);
    EXPECT_TRUE(fake.enemyHold) << "the outer hold stays";
    // The handler ran three times, yet the removal and its display are noted once each: later
    // frames wait and do not repeat them. The first operand is the style and the second the slot.
    EXPECT_EQ(fake.calls, (std::vector<std::string>{"sequence 4", "remove 3", "show removal 1 3"}));
}

TEST_F(BattleEventCommandsTest, TheOneFrameCommandsPassTheirOperandsOn) {
    struct Case {
        game::EventCommandFunc handler;
        const char* ints;
        const char* call;
    };
    // SetBattleRunning passes the opposite of its operand, since running means no action hold: 0
    // gives hold 1 and 1 gives hold 0. SetJudgeEnabled takes 2 as true, so the operand is not
    // limited to 0 and 1.
    const Case cases[] = {
        {&BattleEventCommands::SetPartyMotion, "1, 2, 6", "motion 2 6"},
        {&BattleEventCommands::SetJudgeEnabled, "2", "judge true"},
        {&BattleEventCommands::SetJudgeEnabled, "0", "judge false"},
        {&BattleEventCommands::ForceOutcome4, "", "outcome 4"},
        {&BattleEventCommands::ForceOutcome6, "", "outcome 6"},
        {&BattleEventCommands::SetBattleRunning, "0", "action hold 1"},
        {&BattleEventCommands::SetBattleRunning, "1", "action hold 0"},
    };
    for (const Case& c : cases) {
        fake.calls.clear();
        Load(fmt::format(R"("Ints": [{}])", c.ints));
        // One call is enough for each of these, although the host reports itself unsettled.
        EXPECT_EQ(Call(c.handler), 0) << c.call;
        EXPECT_EQ(fake.calls, std::vector<std::string>{c.call});
    }
    fake.calls.clear();
    Load(R"("Ints": [2, 2, 6])");
    Call(&BattleEventCommands::SetPartyMotion);
    EXPECT_TRUE(fake.calls.empty()) << "only mode 1 sets a motion";
}

// The two commands read their operand in opposite senses: 0 to SetPartyActing holds the party,
// while 1 to SetEnemiesHeld holds the foes. Each is set and then released, so a command that
// ignored its operand would fail one of its checks.
TEST_F(BattleEventCommandsTest, TheSideHoldsFollowTheirOperand) {
    Load(R"("Ints": [0])");
    Call(&BattleEventCommands::SetPartyActing);
    EXPECT_TRUE(fake.partyHold);
    Load(R"("Ints": [1])");
    Call(&BattleEventCommands::SetPartyActing);
    EXPECT_FALSE(fake.partyHold);
    Load(R"("Ints": [1])");
    Call(&BattleEventCommands::SetEnemiesHeld);
    EXPECT_TRUE(fake.enemyHold);
    Load(R"("Ints": [0])");
    Call(&BattleEventCommands::SetEnemiesHeld);
    EXPECT_FALSE(fake.enemyHold);
}

TEST_F(BattleEventCommandsTest, PlayUnitEffectWaitsForTheEffectsUnlessTold) {
    // The operands are side, slot, effect and no-wait flag. The first frame starts the effect and
    // later frames ask whether the effects have finished, which is why the three calls leave a
    // single note in the list checked below.
    Load(R"("Ints": [1, 2, 33, 0])");
    EXPECT_EQ(Call(&BattleEventCommands::PlayUnitEffect), 1);
    EXPECT_EQ(Call(&BattleEventCommands::PlayUnitEffect), 1);
    fake.settled = true;
    EXPECT_EQ(Call(&BattleEventCommands::PlayUnitEffect), 0);
    Load(R"("Ints": [2, 4, 34, 1])");
    EXPECT_EQ(Call(&BattleEventCommands::PlayUnitEffect), 0);
    EXPECT_EQ(fake.calls, (std::vector<std::string>{"party effect 33 on 2", "foe effect 34 on 4"}));

    // The three waits answer every frame.
    fake.busy = true;
    // The flags have opposite senses: busy true and settled false both mean that work is still
    // going on.
    fake.settled = false;
    EXPECT_EQ(Call(&BattleEventCommands::WaitWhileActionsRun), 1);
    EXPECT_EQ(Call(&BattleEventCommands::WaitForEffects), 1);
    EXPECT_EQ(Call(&BattleEventCommands::WaitForHostReady), 1);
    fake.busy = false;
    fake.settled = true;
    EXPECT_EQ(Call(&BattleEventCommands::WaitWhileActionsRun), 0);
    EXPECT_EQ(Call(&BattleEventCommands::WaitForEffects), 0);
    EXPECT_EQ(Call(&BattleEventCommands::WaitForHostReady), 0);
}

TEST_F(BattleEventCommandsTest, CopyEnemyValueToLocalCopiesOnlyOverTheExpectedValue) {
    game::ScriptVariables& variables = game::ScriptVariables::Instance();
    // Both locals start at 0, which is the value the two copies below are compared against.
    variables.LoadLocals({"a", "b"}, nullptr);
    fake.foe.SetStatusValueC(9);
    // The operands are the foe's slot and the value local 1 must hold for the copy to happen. It
    // holds 0, so 1 does not match and nothing is written; with 0 in the next load the foe's 9 is
    // copied.
    Load(R"("Ints": [3, 1])");
    Call(&BattleEventCommands::CopyEnemyValueToLocal);
    EXPECT_EQ(variables.Get(game::ScriptVariableKind::VLocal, 1), 0) << "local 1 did not hold 1";
    Load(R"("Ints": [3, 0])");
    Call(&BattleEventCommands::CopyEnemyValueToLocal);
    EXPECT_EQ(variables.Get(game::ScriptVariableKind::VLocal, 1), 9);

    // Local 1 holds 9 by now, so the expected value matches and it is the empty foe slot 4 that
    // makes the command throw.
    Load(R"("Ints": [4, 9])");
    EXPECT_THROW(Call(&BattleEventCommands::CopyEnemyValueToLocal), eng::NullReferenceException);
}

TEST_F(BattleEventCommandsTest, TheConditionChangersAskForTheHostOnEveryCall) {
    FakeBattleHost later;
    // The entries are called directly, without a loaded instruction, and take a slot and a
    // condition. Entry 3 adds to a foe and entry 0 removes from a party member.
    BattleEventCommands::ConditionChangers[3](2, 8);
    host = &later;
    // The table was in use before the host changed, so an entry that kept the first host would
    // write this note to the wrong fake.
    BattleEventCommands::ConditionChangers[0](1, 8);
    EXPECT_EQ(fake.calls, std::vector<std::string>{"add foe 2 8"});
    EXPECT_EQ(later.calls, std::vector<std::string>{"remove party 1 8"});
}

}  // namespace
