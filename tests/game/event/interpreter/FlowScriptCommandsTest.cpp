/*
 * Checks the commands that compute, set flags, jump and call within a script, by running small
 * programs in one context. Calc and JumpIf build the instructions, Load readies the context, and
 * RunFrame executes until the script ends, waits or fails and hands back the error text. Results
 * are read from the global script variables. Jump targets are indices of instructions, and
 * execution goes on after the target, so the programs place a Nop where they want to land.
 */
#include "game/event/interpreter/FlowScriptCommands.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "engine/core/Errors.h"
#include "game/event/interpreter/EventScriptContext.h"
#include "game/event/interpreter/ScriptProgramBuilder.h"
#include "game/state/script/ScriptException.h"
#include "game/state/script/ScriptVariables.h"
#include "support/EngineTest.h"

namespace {

using game::FlowScriptCommands;
using game::ScriptVariableKind;
using game::ScriptVariables;
using script_test::Op;
using script_test::Program;

// Calculate or JumpIf on (kind, index) with a literal or a variable right-hand side.
game::ScriptInstruction Calc(const std::string& kind, std::int32_t index, const std::string& op,
                             std::int32_t rhs, const std::string& rhsKind = "Value") {
    // With the kind Value the second integer is a literal; with any other kind it is the index of
    // a variable of that kind.
    return Op("Calculate", {kind, op, rhsKind}, {index, rhs});
}
game::ScriptInstruction JumpIf(const std::string& kind, std::int32_t index, const std::string& op,
                               std::int32_t rhs, std::int32_t target) {
    // The first two integers are computed on as in Calculate, without storing the result; the
    // third is the jump target.
    return Op("JumpIf", {kind, op, "Value"}, {index, rhs, target});
}

class FlowScriptCommandsTest : public EngineTest {
protected:
    void Load(std::shared_ptr<const game::ScriptInstructionList> program) {
        context.Load(std::move(program));
        context.Resume();
    }
    // Runs one frame and answers the error it stopped with (empty when none).
    std::string RunFrame() {
        // Any script exception that arrives here must also be marked as stopping the script, so
        // the tests need not check that one by one.
        try {
            context.Run(0);
        } catch (const game::ScriptException& error) {
            EXPECT_TRUE(error.StopScript);
            return error.what();
        }
        return {};
    }
    static std::int32_t Int(std::int32_t index) {
        return ScriptVariables::Instance().Get(ScriptVariableKind::VInt, index);
    }

    game::EventScriptContext context;
};

TEST_F(FlowScriptCommandsTest, TheTwelveOperators) {
    struct Case {
        const char* op;
        std::int32_t lhs, rhs, expected;
    };
    // Arithmetic wraps at 32 bits: 65536 times 65536 is 2 to the power 32, which leaves 0.
    // Division truncates towards zero, so -7 / 2 is -3, and a remainder takes the sign of its left
    // side. Division by 0 keeps the left side while a remainder by 0 gives 0. The lowest integer
    // divided by -1 wraps to itself.
    const std::vector<Case> cases{
        {"=", 5, -3, -3},
        {"+", 2, 3, 5},
        {"+", INT_MAX, 1, INT_MIN},
        {"-", INT_MIN, 1, INT_MAX},
        {"*", 65536, 65536, 0},
        {"/", 7, 2, 3},
        {"/", -7, 2, -3},
        {"/", 9, 0, 9},
        {"/", INT_MIN, -1, INT_MIN},
        {"%", -7, 3, -1},
        {"%", 7, -3, 1},
        {"%", 9, 0, 0},
        {"%", INT_MIN, -1, 0},
        {"==", 4, 4, 1},
        {"==", 4, 5, 0},
        {"!=", 4, 5, 1},
        {">", 5, 4, 1},
        {">", 4, 4, 0},
        {">=", 4, 4, 1},
        {"<", 3, 4, 1},
        {"<", 4, 4, 0},
        {"<=", 4, 4, 1},
        {"<=", 5, 4, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.op) + " " + std::to_string(c.lhs) + " " + std::to_string(c.rhs));
        EXPECT_EQ(FlowScriptCommands::EvaluateByName(c.lhs, c.rhs, c.op), c.expected);
        // Scripts can be evaluated by operator name or by number, so every case is checked both
        // ways and the two must agree.
        const std::int32_t number = FlowScriptCommands::OperatorIndex().at(c.op);
        EXPECT_EQ(FlowScriptCommands::EvaluateByIndex(c.lhs, c.rhs, number), c.expected);
    }
    EXPECT_THROW(FlowScriptCommands::EvaluateByName(1, 1, "<>"), eng::KeyNotFoundException);
    EXPECT_THROW(FlowScriptCommands::EvaluateByIndex(1, 1, 12), eng::KeyNotFoundException);
}

TEST_F(FlowScriptCommandsTest, CalculateWritesLiteralsAndOtherVariablesAndKeepsTheVariableOnADivisionByZero) {
    ScriptVariables& variables = ScriptVariables::Instance();
    variables.Set(ScriptVariableKind::VInt, 3, 10);
    variables.Set(ScriptVariableKind::VGroupInt, 1, 4);
    // Int 0 becomes 7 and then 7 * 10 = 70, as the 3 there is an index. The last Calculate
    // likewise reads group integer 1, which holds 4, and not the literal 1.
    Load(Program({Calc("Int", 0, "=", 7), Calc("Int", 0, "*", 3, "Int"), Calc("Int", 1, "=", 20),
                  Calc("Int", 1, "/", 0), Calc("Int", 2, "=", 20), Calc("Int", 2, "%", 0),
                  Calc("Int", 4, "=", 1, "GroupInt"), Op("End")}));
    EXPECT_EQ(RunFrame(), "");
    EXPECT_TRUE(context.IsEnded());
    EXPECT_EQ(Int(0), 70) << "7 times the variable Int 3";
    EXPECT_EQ(Int(1), 20) << "divided by 0: unchanged";
    EXPECT_EQ(Int(2), 0) << "remainder by 0";
    EXPECT_EQ(Int(4), 4);
}

TEST_F(FlowScriptCommandsTest, FlagsAreSetClearedAndToggled) {
    Load(Program({Op("SetFlag", {"FlagA0"}, {5}), Op("SetFlag", {"FlagB2"}, {7}),
                  Op("ClearFlag", {"FlagB2"}, {7}), Op("ToggleVariable", {"FlagA1"}, {9}),
                  Op("ToggleVariable", {"FlagA0"}, {5}), Op("ToggleVariable", {"Int"}, {6}), Op("End")}));
    // Loading runs nothing, so a value set here is still in time for the toggle of Int 6.
    ScriptVariables::Instance().Set(ScriptVariableKind::VInt, 6, 42);
    EXPECT_EQ(RunFrame(), "");
    const ScriptVariables& variables = ScriptVariables::Instance();
    // Set to 1 by the first instruction and toggled back to 0 by the fifth; flag 7 of the other
    // kind was set and then cleared.
    EXPECT_EQ(variables.Get(ScriptVariableKind::VFlagA0, 5), 0);
    EXPECT_EQ(variables.Get(ScriptVariableKind::VFlagB2, 7), 0);
    EXPECT_EQ(variables.Get(ScriptVariableKind::VFlagA1, 9), 1);
    EXPECT_EQ(Int(6), 0) << "any non-zero value toggles to 0";
}

TEST_F(FlowScriptCommandsTest, JumpIfJumpsOnExactlyOne) {
    // Int 0 + the literal: a sum of 1 jumps over the marker, any other sum runs it.
    for (const auto& [start, jumps] :
         std::vector<std::pair<std::int32_t, bool>>{{0, true}, {1, false}, {-1, false}}) {
        SCOPED_TRACE(start);
        ScriptVariables::Instance().Set(ScriptVariableKind::VInt, 0, start);
        // The marker from the previous round must not be taken for one written in this round.
        ScriptVariables::Instance().Set(ScriptVariableKind::VInt, 9, 0);
        context.ResetRuntime();
        // The result of the operator is the condition: 0 + 1 = 1 jumps, while 1 + 1 = 2 and -1 + 1
        // = 0 do not. A plain test for non-zero would wrongly jump on 2.
        Load(Program({JumpIf("Int", 0, "+", 1, 2), Calc("Int", 9, "=", 1), Op("Nop"), Op("End")}));
        EXPECT_EQ(RunFrame(), "");
        EXPECT_TRUE(context.IsEnded());
        EXPECT_EQ(Int(9), jumps ? 0 : 1);
    }
}

TEST_F(FlowScriptCommandsTest, AJumpToTheLastInstructionRunsPastTheEndAndOneOutsideIsRefused) {
    // Going on after target 1 means instruction 2, which does not exist; the End at 1 is skipped.
    Load(Program({Op("Goto", {}, {1}), Op("End")}));
    EXPECT_NE(RunFrame().find("ran past its last instruction"), std::string::npos);

    // The program has instructions 0 to 2, so these are the nearest targets beyond the end and a
    // negative one.
    for (const std::int32_t target : {3, -1}) {
        context.ResetRuntime();
        Load(Program({Op("Nop"), Op("Goto", {}, {target}), Op("End")}));
        EXPECT_NE(RunFrame().find("jump target " + std::to_string(target)), std::string::npos) << target;
        EXPECT_EQ(context.GetPc(), 1) << "the refused jump left the cursor where it was";
    }
}

TEST_F(FlowScriptCommandsTest, CallAndReturnResumeAfterTheCallInTheSameFrameAndNestDeeperThanTheFirstStack) {
    // A jump goes on after its target, so targets are the Nop labels. 0 calls the subroutine at 2, which
    // counts Int 0 up and calls itself until 300 calls are stacked.
    Load(Program({Op("Call", {}, {2}), Op("End"), Op("Nop", {"sub"}), Calc("Int", 0, "+", 1),
                  JumpIf("Int", 0, ">=", 300, 6), Op("Call", {}, {2}), Op("Nop", {"back"}), Op("Return")}));
    // The call at 0 and 299 calls at 5 make 300. At that count the JumpIf leads to the Return at
    // 7; each return into the loop passes the Nop at 6 and returns again, and the last one reaches
    // the End at 1.
    EXPECT_EQ(RunFrame(), "");
    EXPECT_TRUE(context.IsEnded()) << "every call came back within the frame";
    EXPECT_EQ(Int(0), 300);
    EXPECT_EQ(context.GetReturnDepth(), 0u);
}

TEST_F(FlowScriptCommandsTest, ARefusedCallLeavesTheReturnStackAlone) {
    Load(Program({Op("Call", {}, {7}), Op("End")}));
    EXPECT_NE(RunFrame().find("jump target 7"), std::string::npos);
    // The target is refused before a return address is left behind, so a failed call does not
    // unbalance the stack.
    EXPECT_EQ(context.GetReturnDepth(), 0u);
}

TEST_F(FlowScriptCommandsTest, MissingOperandsStopTheScriptNamingTheCommandAndTheContext) {
    context.Index = 0;
    // Each instruction lacks just one operand it needs: a variable index, the flag's kind, the
    // kind of the right side, or a jump target.
    for (const game::ScriptInstruction& bad :
         {Op("ToggleVariable", {"Int"}), Op("SetFlag", {}, {1}), Op("Calculate", {"Int", "+"}, {0, 1}),
          Op("JumpIf", {"Int", "==", "Value"}, {0, 0}), Op("Goto")}) {
        SCOPED_TRACE(bad.Command);
        context.ResetRuntime();
        Load(Program({bad, Op("End")}));
        const std::string error = RunFrame();
        EXPECT_NE(error.find("Index error in " + bad.Command + " of EventScriptContext 0"), std::string::npos)
            << error;
    }
}

TEST_F(FlowScriptCommandsTest, AVariableTheStoreRejectsStopsTheScriptNamingItAndKeepsWhatWasSet) {
    struct Case {
        game::ScriptInstruction instruction;
        std::vector<std::string> named;
    };
    // Three cases use an index outside the range of a known kind; the third names a kind that does
    // not exist, which the error quotes as it was written.
    const std::vector<Case> cases{
        {Calc("Int", 99999, "=", 1), {"VInt", "99999"}},
        {Calc("Int", 0, "+", 4000, "MapInt"), {"VMapInt", "4000"}},
        {Op("SetFlag", {"Flag"}, {3}), {"'Flag'", "3"}},
        {Op("SetFlag", {"FlagB3"}, {300}), {"300"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.instruction.Command + " " + c.instruction.Operands.Texts[0]);
        ScriptVariables::Instance().Set(ScriptVariableKind::VInt, 0, 0);
        context.ResetRuntime();
        // Int 0 tells how far the script got: 12 was written before the refused instruction, and
        // 13 would be written only if it went on.
        Load(Program({Calc("Int", 0, "=", 12), c.instruction, Calc("Int", 0, "=", 13), Op("End")}));
        const std::string error = RunFrame();
        for (const std::string& part : c.named)
            EXPECT_NE(error.find(part), std::string::npos) << error;
        EXPECT_EQ(Int(0), 12) << "what ran before stays; nothing after ran";
    }
}

TEST_F(FlowScriptCommandsTest, AnUnknownOperatorLeavesTheVariableUnchanged) {
    ScriptVariables::Instance().Set(ScriptVariableKind::VInt, 0, 5);
    Load(Program({Calc("Int", 0, "plus", 1), Op("End")}));
    // This error is a missing key and not a script exception, so Run is called directly instead of
    // through RunFrame.
    EXPECT_THROW(context.Run(0), eng::KeyNotFoundException);
    EXPECT_EQ(Int(0), 5);
}

// An instruction works its kinds and operator out once and keeps them: a loop and a second run of the same
// instructions read and write as the first pass did, and a kind nobody knows is the same error every time.
TEST_F(FlowScriptCommandsTest, InstructionsRunAgainReadTheirOperandsAsTheFirstTime) {
    // The jump back to 0 goes on at 1, so Int 0 is cleared only once. It then counts 1, 2, 3, 4,
    // Int 1 adds up each value to 10, and the flag is toggled four times back to 0.
    const auto loop =
        Program({Calc("Int", 0, "=", 0), Calc("Int", 0, "+", 1), Calc("Int", 1, "+", 0, "Int"),
                 Op("ToggleVariable", {"FlagA0"}, {7}), JumpIf("Int", 0, "<", 4, 0), Op("End")});
    const auto badKind = Program({Calc("Ints", 0, "=", 1), Op("End")});
    // Both programs are built once outside the loop, so the second round runs the very same
    // instruction objects.
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run);
        // The script adds to Int 1 and toggles the flag without setting them first, so both must
        // start from 0 in each round.
        ScriptVariables::Instance().Set(ScriptVariableKind::VInt, 1, 0);
        ScriptVariables::Instance().Set(ScriptVariableKind::VFlagA0, 7, 0);
        context.ResetRuntime();
        Load(loop);
        EXPECT_EQ(RunFrame(), "");
        EXPECT_EQ(Int(0), 4);
        EXPECT_EQ(Int(1), 1 + 2 + 3 + 4);
        EXPECT_EQ(ScriptVariables::Instance().Get(ScriptVariableKind::VFlagA0, 7), 0) << "toggled four times";

        context.ResetRuntime();
        Load(badKind);
        EXPECT_NE(RunFrame().find("'Ints'"), std::string::npos);
    }
}

}  // namespace
