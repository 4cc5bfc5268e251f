/*
 * Drives a single script context by hand to check the waiting commands, the recognition of the end
 * command and the order in which command tables are asked. Each test builds a small program, loads
 * it and calls Run once a frame, looking at the program counter, the clock or the thrown error.
 * Table order is checked by planting a counting handler in the main table under names that other
 * tables already serve. That table outlives a test, so the fixture remembers what it added and
 * removes it afterwards.
 */
#include "game/event/interpreter/BaseScriptCommands.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "game/event/interpreter/EventScriptCommands.h"
#include "game/event/interpreter/EventScriptContext.h"
#include "game/event/interpreter/ScriptProgramBuilder.h"
#include "game/state/script/ScriptException.h"
#include "support/EngineTest.h"

namespace {

using game::BaseScriptCommands;
using game::EventScriptCommands;
using script_test::Op;
using script_test::Program;

// The handler is a free function without access to the fixture, so the count lives out here and
// SetUp sets it back to 0.
int shadowCalls = 0;
int Shadow(game::ScriptContext&) {
    ++shadowCalls;
    // A result of 0 lets the script go on to the next instruction in the same run.
    return 0;
}

// A main context run once a frame, as the event manager runs it.
class BaseScriptCommandsTest : public EngineTest {
protected:
    void SetUp() override { shadowCalls = 0; }
    void TearDown() override {
        // Only names this test really inserted are erased; the commands registered elsewhere stay
        // in the table.
        for (const std::string& name : added)
            EventScriptCommands::Table().erase(name);
    }

    void Load(std::shared_ptr<const game::ScriptInstructionList> program) {
        context.Load(std::move(program));
        context.Resume();
    }
    // One frame: the context's run, then the engine's frame (which moves the fixed-step clock on).
    void Step() {
        // The script runs before the clock moves, so a command sees the time that held before this
        // call.
        context.Run(0);
        Frames(1);
    }
    void AddToMainTable(const std::string& name, game::EventCommandFunc handler) {
        // An existing entry is not overwritten by emplace, and such a name is not recorded either,
        // so TearDown can't remove a command the test did not add.
        if (EventScriptCommands::Table().emplace(name, handler).second)
            added.push_back(name);
    }

    game::EventScriptContext context;
    std::vector<std::string> added;
};

TEST_F(BaseScriptCommandsTest, WaitOneFrameEndsTheScriptOnTheNextFrameAndNopGoesOnAtOnce) {
    Load(Program({Op("Nop"), Op("WaitOneFrame"), Op("Nop"), Op("End")}));
    context.Run(0);
    EXPECT_TRUE(context.IsRunnable());
    // The cursor stays on the wait at index 1, which is why the next run calls the same
    // instruction again.
    EXPECT_EQ(context.GetPc(), 1);
    Frames(1);
    EXPECT_EQ(context.Run(0), 3) << "the wait's second call, the Nop and the end in one frame";
    EXPECT_TRUE(context.IsEnded());
}

TEST_F(BaseScriptCommandsTest, WaitSecondsEndsOnTheFirstCallAtLeastThatLongAfterItsFirst) {
    // Covers no time at all, a longer wait and a short one that need not be a whole number of
    // fixed steps.
    for (const double seconds : {0.0, 0.5, 0.07}) {
        SCOPED_TRACE(seconds);
        context.ResetRuntime();
        Load(Program({Op("WaitSeconds", {}, {}, {seconds}), Op("End")}));
        std::vector<double> callTimes;
        for (int frame = 0; frame < 200 && !context.IsEnded(); ++frame) {
            // Taken before Step, so it is the time the command itself reads in that call.
            callTimes.push_back(static_cast<double>(eng::Time::fixedTime()));
            Step();
        }
        ASSERT_TRUE(context.IsEnded());
        ASSERT_GE(callTimes.size(), 2u) << "the first call always waits";
        const double first = callTimes.front();
        EXPECT_GE(callTimes.back() - first, seconds);
        // The first and last calls are left out: every call between them must be too early, and
        // the last is late enough. With a step of 0.02 s, for example, a wait of 0.07 would see
        // 0.02, 0.04 and 0.06 and end at 0.08.
        for (std::size_t i = 1; i + 1 < callTimes.size(); ++i)
            EXPECT_LT(callTimes[i] - first, seconds) << "call " << i << " should have ended the wait";
        if (seconds == 0.0) {
            EXPECT_EQ(callTimes.size(), 2u) << "zero seconds waits exactly one frame";
        }
    }
}

TEST_F(BaseScriptCommandsTest, WaitSecondsWithoutItsTimeStopsTheScriptNamingTheContext) {
    context.Index = 0;
    Load(Program({Op("WaitSeconds"), Op("End")}));
    // The first call only begins the wait and does not look for the time; the missing operand is
    // noticed on the second.
    Step();
    try {
        context.Run(0);
        ADD_FAILURE() << "a wait without its time went on";
    } catch (const game::ScriptException& error) {
        EXPECT_TRUE(error.StopScript);
        EXPECT_NE(std::string(error.what()).find("WaitSeconds of EventScriptContext 0"), std::string::npos)
            << error.what();
    }
}

TEST_F(BaseScriptCommandsTest, OnlyTheExactEndNameIsTheEndCommand) {
    // The comparison takes account of case, trailing spaces and length, so a near miss is treated
    // as some other command name.
    for (const auto& [name, expected] : std::vector<std::pair<std::string, bool>>{
             {"End", true}, {"end", false}, {"END", false}, {"End ", false}, {"", false}, {"Ende", false}})
        EXPECT_EQ(BaseScriptCommands::IsEndCommand(name), expected) << '"' << name << '"';
}

TEST_F(BaseScriptCommandsTest, TheMainContextAsksTheBaseThenTheFlowThenTheMainTable) {
    // A base name and a flow name planted in the main table never reach it.
    AddToMainTable("WaitOneFrame", &Shadow);
    AddToMainTable("Goto", &Shadow);
    AddToMainTable("t.main_only", &Shadow);
    Load(Program({Op("t.main_only"), Op("Goto", {}, {2}), Op("t.main_only"), Op("WaitOneFrame"), Op("End")}));
    // Instruction 0 counts once, then Goto 2 goes on after its target at 3. Had the planted Goto
    // run instead, it would have counted and fallen through to instruction 2, which would have
    // counted again.
    Step();
    EXPECT_EQ(shadowCalls, 1) << "the main table serves only the name no earlier table holds";
    EXPECT_EQ(context.GetPc(), 3) << "the flow table's Goto jumped over instruction 2";
    Step();
    EXPECT_TRUE(context.IsEnded());
    EXPECT_EQ(shadowCalls, 1) << "the base table's WaitOneFrame ran";
}

TEST_F(BaseScriptCommandsTest, ANameOnlyTheLargeTableHoldsStopsTheScript) {
    // Static because its address is handed over and remains set after the test has ended.
    static const EventScriptCommands::CommandTable shared{{"t.large_only", &Shadow}};
    EventScriptCommands::SetSharedTable(&shared);
    Load(Program({Op("t.large_only"), Op("End")}));
    try {
        context.Run(0);
        ADD_FAILURE() << "the large table was used for dispatch";
    } catch (const game::ScriptException& error) {
        EXPECT_TRUE(error.StopScript);
        EXPECT_NE(std::string(error.what()).find("t.large_only"), std::string::npos) << error.what();
    }
    EXPECT_EQ(shadowCalls, 0);
}

}  // namespace
