/*
 * Drives script contexts through small programs whose commands are test handlers, registered in
 * the shared base command table for the length of one test. A typical test loads a program,
 * resumes the context and calls Run with the step count so far; Run returns that count plus the
 * handler calls it made. A handler's answer steers the loop: 0 goes on with the next instruction
 * in the same call, 2 ends the script, and 1 or 3 leaves the command to be called again on the
 * next Run. The handlers report and take settings through file-level variables, so a test must set
 * what it needs before Run. Later tests cover the cursor, registers, return stack, object binding
 * and handler look-up.
 */
#include "game/event/interpreter/ScriptContext.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "game/event/interpreter/EventScriptContext.h"
#include "game/event/interpreter/ObjectScriptContext.h"
#include "game/event/interpreter/ScriptCommandTables.h"
#include "game/state/script/ScriptException.h"
#include "support/EngineTest.h"

namespace {

using game::ScriptContext;
using game::ScriptInstruction;
using game::ScriptInstructionList;

// What the test commands saw, in call order.
std::vector<std::string> calls;
// One entry per call of WaitOnce, taken before it decides what to answer.
std::vector<bool> firstFrames;
// What WaitOnce answers on its first call; SetUp puts it back to 1 because some tests change it to
// 3 or 7.
int waitAnswer = 1;
// SetUp does not reset this, so a test that runs JumpThenDone sets its own target first.
int jumpTarget = 0;

// The noted pc tells which instruction ran, which is how the jump and pause tests see skipped or
// delayed instructions.
int Done(ScriptContext& context) {
    calls.push_back("done@" + std::to_string(context.GetPc()));
    return 0;
}
// Answers 2, which moves the context to its ended state; without such a command a program runs off
// its end.
int Finish(ScriptContext&) {
    calls.push_back("end");
    return 2;
}
// Waits one call (answering waitAnswer), then completes.
int WaitOnce(ScriptContext& context) {
    // Recorded before the register is looked at, so the waiting call and the completing call both
    // leave an entry.
    firstFrames.push_back(context.IsFirstFrame());
    // Int register 0 is the command's memory between calls: 0 means it has not waited yet, 1 means
    // this is the second call.
    if (context.GetInt(0) == 0) {
        context.SetInt(0, 1);
        return waitAnswer;
    }
    // Put back to 0 so that another wait in the same context would wait again.
    context.SetInt(0, 0);
    return 0;
}
// Answers 0 whether or not the jump was taken, so the context then advances by one from wherever
// the cursor stands.
int JumpThenDone(ScriptContext& context) {
    calls.push_back(context.Cursor.Jump(jumpTarget) ? "jumped" : "refused");
    return 0;
}
// Throws a plain standard exception, to show what Run does with an error that is not a script
// error.
int Throws(ScriptContext&) {
    throw std::runtime_error("broken handler");
}

// Kind 1 is the one an event context accepts and kind 2 belongs to object contexts; the operands
// stay empty.
ScriptInstruction ContextOp(const std::string& command, std::int32_t kind = 1) {
    ScriptInstruction instruction;
    instruction.Command = command;
    instruction.ContextKind = kind;
    return instruction;
}

// Gives all its instructions kind 1; a test that needs another kind builds its list by hand.
std::shared_ptr<const ScriptInstructionList> ContextProgram(std::initializer_list<const char*> commands) {
    auto list = std::make_shared<ScriptInstructionList>();
    for (const char* command : commands)
        list->push_back(ContextOp(command));
    return list;
}

class ScriptContextTest : public EngineTest {
protected:
    void SetUp() override {
        calls.clear();
        firstFrames.clear();
        waitAnswer = 1;
        // The table is shared by the whole test program, not owned by the fixture, so what is
        // added here must be taken out again in TearDown.
        auto& table = game::BaseScriptCommands::Table();
        for (const auto& [name, handler] :
             std::initializer_list<std::pair<const char*, game::EventCommandFunc>>{{"t.done", &Done},
                                                                                   {"t.end", &Finish},
                                                                                   {"t.wait", &WaitOnce},
                                                                                   {"t.jump", &JumpThenDone},
                                                                                   {"t.throw", &Throws}})
            table[name] = handler;
    }
    // Erases by name, so an entry that a test pointed at another handler goes as well and cannot
    // reach the next test.
    void TearDown() override {
        for (const char* name : {"t.done", "t.end", "t.wait", "t.jump", "t.throw"})
            game::BaseScriptCommands::Table().erase(name);
    }

    game::EventScriptContext context;
};

// With k = 5 there are five completed commands and the end command, six calls in one Run, so a
// count of 100 comes back as 106.
TEST_F(ScriptContextTest, CompletedCommandsAndTheEndRunWithinOneFrame) {
    for (int k : {0, 1, 5}) {
        std::vector<const char*> commands(static_cast<std::size_t>(k), "t.done");
        commands.push_back("t.end");
        auto list = std::make_shared<ScriptInstructionList>();
        for (const char* command : commands)
            list->push_back(ContextOp(command));
        // The previous round left the context ended, so it is reset before the next program is
        // loaded.
        context.ResetRuntime();
        context.Load(list);
        context.Resume();
        EXPECT_EQ(context.Run(100), 100 + k + 1) << k;
        EXPECT_TRUE(context.IsEnded()) << k;
        EXPECT_EQ(context.Timing.Step, 100 + k + 1);
    }
}

// No command answers 2 here. After the second t.done there is no instruction left to advance to,
// so Run throws, while the pc stays on the last instruction and the state stays running.
TEST_F(ScriptContextTest, ACompletedLastInstructionRunsPastTheEndAndStaysRunning) {
    context.Load(ContextProgram({"t.done", "t.done"}));
    context.Resume();
    try {
        context.Run(0);
        ADD_FAILURE() << "ran past the end";
    } catch (const game::ScriptException& error) {
        EXPECT_TRUE(error.StopScript);
    }
    EXPECT_TRUE(context.IsRunning());
    EXPECT_EQ(context.GetPc(), 1);
}

// The first command completes, so the failing pc is 1. The message must carry the context's kind,
// the quoted command name and that pc.
TEST_F(ScriptContextTest, AnUnknownCommandStopsTheScriptNamingItAndThePc) {
    context.Load(ContextProgram({"t.done", "NoSuchCommand", "t.end"}));
    context.Resume();
    try {
        context.Run(0);
        ADD_FAILURE() << "an unknown command ran";
    } catch (const game::ScriptException& error) {
        const std::string text = error.what();
        EXPECT_TRUE(error.StopScript);
        EXPECT_NE(text.find("EventScriptContext"), std::string::npos) << text;
        EXPECT_NE(text.find("'NoSuchCommand'"), std::string::npos) << text;
        EXPECT_NE(text.find(" 1"), std::string::npos) << text;
    }
    EXPECT_TRUE(context.IsRunning());
}

// Run(0) makes one call and returns 1; Run(1) makes the second wait call and the end call and
// returns 3. With answer 1 the first-frame record is true, false; with answer 3 it is true, true.
TEST_F(ScriptContextTest, AWaitingCommandSeesItsFirstFrameOnceAndAgainAfterThree) {
    for (int answer : {1, 3, 7}) {
        firstFrames.clear();
        waitAnswer = answer;
        context.ResetRuntime();
        context.Load(ContextProgram({"t.wait", "t.end"}));
        context.Resume();
        EXPECT_EQ(context.Run(0), 1);
        EXPECT_TRUE(context.IsRunnable());
        EXPECT_EQ(context.Run(1), 3);
        EXPECT_TRUE(context.IsEnded());
        // A 3 does not count the frame, so the next call is a first frame again; other values act as 1.
        EXPECT_EQ(firstFrames, (std::vector<bool>{true, answer == 3})) << answer;
    }
}

// The pause flag cuts Run off after one handler call even when that handler completed. The pc has
// already moved to 1 by then, but instruction 1 is not called until the next Run.
TEST_F(ScriptContextTest, WithThePauseFlagOnEachFrameMakesOneCallAndTheNextCommandStartsAtMinusOne) {
    context.Load(ContextProgram({"t.done", "t.done", "t.end"}));
    context.Resume();
    context.Pause.SetValue(game::ScriptPauseValue::kOn);
    EXPECT_EQ(context.Run(0), 1);
    EXPECT_EQ(context.GetPc(), 1);
    EXPECT_EQ(context.Cursor.Frame, -1);
    EXPECT_TRUE(context.IsRunnable());
    context.Run(1);
    EXPECT_EQ(context.GetPc(), 2);
    EXPECT_EQ(calls, (std::vector<std::string>{"done@0", "done@1"}));
}

// Also checks that a refused jump leaves both pc and frame as they were, so a handler may ignore
// the refusal and carry on.
TEST_F(ScriptContextTest, JumpsContinueAfterTheTargetAndAreRefusedOutsideTheRange) {
    // A jump to 2 followed by 0 goes on with instruction 3; instruction 1 is skipped.
    jumpTarget = 2;
    context.Load(ContextProgram({"t.jump", "t.done", "t.done", "t.done", "t.end"}));
    context.Resume();
    context.Run(0);
    EXPECT_EQ(calls, (std::vector<std::string>{"jumped", "done@3", "end"}));

    game::ScriptCursor cursor;
    EXPECT_FALSE(cursor.Jump(0)) << "nothing loaded: no range";
    // Puts the pc at 3 in the range 2 to 5; both bounds belong to the range, so 1 and 6 are the
    // nearest targets outside it.
    cursor.Reset(3, 2, 5);
    // A frame other than 0 makes it visible that a refused jump keeps the count and an accepted
    // one sets it to 0.
    cursor.Frame = 4;
    for (int target : {1, 6, -1}) {
        EXPECT_FALSE(cursor.Jump(target)) << target;
        EXPECT_EQ(cursor.Pc, 3);
        EXPECT_EQ(cursor.Frame, 4);
    }
    EXPECT_TRUE(cursor.Jump(5));
    EXPECT_EQ(cursor.Frame, 0);
    // The pc now stands on the range's last instruction, so there is nothing to advance to.
    EXPECT_FALSE(cursor.Advance());
}

// Run neither wraps the exception nor changes the state, so the code that called Run has to stop
// the context itself.
TEST_F(ScriptContextTest, AHandlersExceptionPassesThroughWithTheContextStillRunning) {
    context.Load(ContextProgram({"t.throw", "t.end"}));
    context.Resume();
    EXPECT_THROW(context.Run(0), std::runtime_error);
    EXPECT_TRUE(context.IsRunning());
}

// Popping in reverse order shows that values pushed before the stack grew are still there and
// still in order.
TEST_F(ScriptContextTest, TheReturnStackGrowsPastItsFirstCapacityAndRefusesAnEmptyPop) {
    for (int i = 0; i < 300; ++i)
        context.PushReturn(i);
    EXPECT_EQ(context.GetReturnDepth(), 300u);
    for (int i = 299; i >= 0; --i)
        ASSERT_EQ(context.PopReturn(), i);
    EXPECT_THROW(context.PopReturn(), game::ScriptException);
}

TEST_F(ScriptContextTest, ResetClearsEverythingWhileClearOnlyDropsTheProgram) {
    // Starts at instruction 1 with the range 0 to 1, so that the kept pc differs from the 0 that a
    // full reset gives.
    context.Load(ContextProgram({"t.wait", "t.end"}), 1, 0, 1);
    context.SetInt(7, 3);
    context.SetFloat(3, 2.5);
    context.SetString(0, "held");
    context.PushReturn(4);
    // Fetches an instruction first; otherwise the null current instruction after Clear would prove
    // nothing.
    context.FetchCurrent();
    context.Clear(false);
    EXPECT_TRUE(context.IsIdle());
    EXPECT_EQ(context.GetProgram(), nullptr);
    EXPECT_EQ(context.GetCurrent(), nullptr);
    EXPECT_EQ(context.GetInt(7), 3);
    EXPECT_EQ(context.GetPc(), 1);

    context.ResetRuntime();
    EXPECT_EQ(context.GetInt(7), 0);
    EXPECT_EQ(context.GetFloat(3), 0.0);
    EXPECT_FALSE(context.Registers.HasValue(0));
    EXPECT_EQ(context.GetPc(), 0);
    EXPECT_FALSE(context.Cursor.Range.has_value());
    EXPECT_EQ(context.GetReturnDepth(), 0u);
}

// Int registers run from 0 to 7 and float registers from 0 to 3, so 8 and 4 are the first indexes
// refused.
TEST_F(ScriptContextTest, WorkRegisterAccessIsCheckedByIndexAndKind) {
    context.SetString(1, "text");
    EXPECT_EQ(context.GetString(1), "text");
    EXPECT_THROW(context.GetObject(1), eng::InvalidCastException);
    // A null object still marks the slot as holding an object, so reading it as a string throws,
    // unlike slot 3, which was never written.
    context.SetObject(2, nullptr);
    EXPECT_THROW(context.GetString(2), eng::InvalidCastException);
    EXPECT_EQ(context.GetString(3), "") << "an empty slot reads as either kind";
    EXPECT_FALSE(context.GetObject(3));
    EXPECT_THROW(context.GetInt(8), eng::IndexOutOfRangeException);
    EXPECT_THROW(context.SetFloat(4, 1.0), eng::IndexOutOfRangeException);
    EXPECT_THROW(context.GetString(-1), eng::IndexOutOfRangeException);
}

// The event context is of kind 1, so it fetches instruction 0 and refuses instruction 1, which is
// of kind 2. The name of the next instruction is given whatever its kind.
TEST_F(ScriptContextTest, FetchingComparesTheInstructionsContextKindAndOperandsNeedAnInstruction) {
    auto list = std::make_shared<ScriptInstructionList>(
        ScriptInstructionList{ContextOp("t.done", 1), ContextOp("t.end", 2)});
    context.Load(list);
    // Operands belong to the fetched instruction, and loading alone fetches none.
    EXPECT_THROW(context.GetInstructionOperands(), eng::NullReferenceException);
    EXPECT_TRUE(context.FetchCurrent());
    EXPECT_EQ(context.GetNextInstructionName(), "t.end");
    context.Cursor.Jump(1);
    EXPECT_FALSE(context.FetchCurrent());
    // The pc is on the last instruction, so there is no next one to name.
    EXPECT_THROW(context.GetNextInstructionName(), eng::IndexOutOfRangeException);
}

// A binder that knows one object, under id 12, and answers any other id with an empty reference;
// it records each id it was asked for.
class OneObject : public game::IScriptObjectBinder {
public:
    eng::Ref<eng::Object> BindAndShow(std::int32_t objectId) override {
        asked.push_back(objectId);
        return objectId == 12 ? object : eng::Ref<eng::Object>();
    }
    eng::Ref<eng::Object> object;
    std::vector<std::int32_t> asked;
};

// An object context binds its object when resumed; without one it goes idle and never runs.
TEST_F(ScriptContextTest, AnObjectContextRunsOnlyWithItsObject) {
    OneObject binder;
    binder.object = eng::GameObject::Create("actor");
    game::ObjectScriptContext objectContext(5);
    EXPECT_EQ(objectContext.Kind, 2);
    EXPECT_EQ(objectContext.Index, 5);
    // Each id is tried first without a binder, which sends the context idle, and then with one. Id
    // 12 then gets the actor and can run; id 13 gets none and goes idle again.
    for (std::int32_t id : {12, 13}) {
        objectContext.Load(ContextProgram({"t.end"}));
        objectContext.SetObjectId(id);
        objectContext.Resume();
        EXPECT_TRUE(objectContext.IsIdle()) << "no binder: " << id;
        objectContext.SetBinder(&binder);
        // The failed resume left the context idle, so the program is loaded again; the object id
        // set above still holds.
        objectContext.Load(ContextProgram({"t.end"}));
        objectContext.Resume();
        EXPECT_EQ(objectContext.IsRunnable(), id == 12) << id;
        EXPECT_EQ(objectContext.GetBoundObject() == binder.object, id == 12) << id;
        objectContext.SetBinder(nullptr);
    }
    // One question per id: the resumes without a binder asked nobody.
    EXPECT_EQ(binder.asked, (std::vector<std::int32_t>{12, 13}));
}

TEST_F(ScriptContextTest, TheStateTextDropsItsPrefix) {
    EXPECT_EQ(context.State.ToString(), "Idle");
    context.Load(ContextProgram({"t.end"}));
    EXPECT_EQ(context.State.ToString(), "Loaded");
    EXPECT_EQ(context.Pause.ToString(), "Off");
}

// An instruction keeps the handler it found, but a table that changes after it ran (a handler stood in for
// another, a name removed), or a context of another kind running the same instructions, looks it up again.
TEST_F(ScriptContextTest, AKeptHandlerGivesWayToATableChangeAndToAnotherKindOfContext) {
    // One list serves the runs below, so a handler kept in its instructions by one run is still
    // there for the next.
    const auto program = ContextProgram({"t.done", "t.end"});
    const auto runOnce = [&](ScriptContext& on) {
        on.ResetRuntime();
        on.Load(program);
        on.Resume();
        on.Run(0);
    };
    runOnce(context);
    EXPECT_EQ(calls, (std::vector<std::string>{"done@0", "end"}));

    calls.clear();
    game::BaseScriptCommands::Table()["t.done"] = &JumpThenDone;
    // The replaced command jumps to its own index 0 and the run goes on after the target, so the
    // end command at 1 follows as before.
    jumpTarget = 0;
    runOnce(context);
    EXPECT_EQ(calls, (std::vector<std::string>{"jumped", "end"}));

    // The instruction ran earlier with a handler for this name, yet the removal must make the next
    // run fail as an unknown command.
    game::BaseScriptCommands::Table().erase("t.done");
    context.ResetRuntime();
    context.Load(program);
    context.Resume();
    EXPECT_THROW(context.Run(0), game::ScriptException);

    // The same instructions in a context that looks in other tables: its own look-up, not the kept one.
    calls.clear();
    game::BaseScriptCommands::Table()["t.done"] = &Done;
    game::ObjectScriptContext spare(3);
    OneObject binder;
    binder.object = eng::GameObject::Create("actor");
    spare.SetBinder(&binder);
    spare.SetObjectId(12);
    runOnce(context);
    // The shared list is const, so the kinds are changed to 2 in a copy; an object context would
    // not fetch instructions of kind 1.
    auto objectProgram = std::make_shared<ScriptInstructionList>(*program);
    for (ScriptInstruction& instruction : *objectProgram)
        instruction.ContextKind = 2;
    spare.Load(objectProgram);
    spare.Resume();
    spare.Run(0);
    EXPECT_EQ(calls, (std::vector<std::string>{"done@0", "end", "done@0", "end"}));
}

}  // namespace
