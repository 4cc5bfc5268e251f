/*
 * Runs the scripts' arithmetic, tests, jumps and calls on the shared ScriptVariables. A handler
 * takes the operands of the current instruction, resolves their texts to small codes, then reads
 * and writes variables or moves the context's cursor. Calculate and JumpIf share one evaluation,
 * and every jump goes through one checked helper. Call leaves its index on the main context's
 * return stack for Return to take. The handlers answer 0, so the script goes on in the same frame.
 */
#include "game/event/interpreter/FlowScriptCommands.h"

#include <fmt/format.h>

#include "engine/core/Errors.h"
#include "game/core/StringUtil.h"
#include "game/event/interpreter/EventScriptContext.h"
#include "game/event/interpreter/ScriptErrorGuard.h"
#include "game/state/script/ScriptException.h"
#include "game/state/script/ScriptVariables.h"

namespace game {

namespace {

// The 32-bit wrapping arithmetic scripts rely on.
std::int32_t Wrap(std::int64_t value) {
    // The unsigned steps keep the low 32 bits: 2147483647 + 1 arrives as 2147483648 and leaves as
    // -2147483648.
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(static_cast<std::uint64_t>(value)));
}

// The left side is ignored, yet EvaluateOperands has read it by then, so a plain assignment still
// reads its target first.
std::int32_t OpAssign(std::int32_t, std::int32_t rhs) {
    return rhs;
}
std::int32_t OpAdd(std::int32_t lhs, std::int32_t rhs) {
    return Wrap(std::int64_t{lhs} + rhs);
}
std::int32_t OpSubtract(std::int32_t lhs, std::int32_t rhs) {
    return Wrap(std::int64_t{lhs} - rhs);
}
std::int32_t OpMultiply(std::int32_t lhs, std::int32_t rhs) {
    // The largest product, -2147483648 squared, is 2 to the power 62 and fits in 64 bits, so only
    // Wrap cuts it: 65536 * 65536 gives 0.
    return Wrap(std::int64_t{lhs} * rhs);
}
// Division by 0 keeps the left side; the one quotient that overflows wraps as the addition does.
std::int32_t OpDivide(std::int32_t lhs, std::int32_t rhs) {
    // The overflowing case is -2147483648 / -1, which comes back as -2147483648. Quotients
    // truncate toward zero: -7 / 2 is -3.
    return rhs == 0 ? lhs : Wrap(std::int64_t{lhs} / rhs);
}
std::int32_t OpRemainder(std::int32_t lhs, std::int32_t rhs) {
    // Unlike division, a zero divisor gives 0 and not the left side. The 64-bit dividend makes
    // -2147483648 % -1 a plain 0, where the 32-bit operation would be undefined. The sign follows
    // the left side: -7 % 3 is -1.
    return rhs == 0 ? 0 : static_cast<std::int32_t>(std::int64_t{lhs} % rhs);
}
std::int32_t OpEqual(std::int32_t lhs, std::int32_t rhs) {
    return lhs == rhs ? 1 : 0;
}
std::int32_t OpNotEqual(std::int32_t lhs, std::int32_t rhs) {
    return lhs != rhs ? 1 : 0;
}
std::int32_t OpGreater(std::int32_t lhs, std::int32_t rhs) {
    return lhs > rhs ? 1 : 0;
}
std::int32_t OpGreaterOrEqual(std::int32_t lhs, std::int32_t rhs) {
    return lhs >= rhs ? 1 : 0;
}
std::int32_t OpLess(std::int32_t lhs, std::int32_t rhs) {
    return lhs < rhs ? 1 : 0;
}
std::int32_t OpLessOrEqual(std::int32_t lhs, std::int32_t rhs) {
    return lhs <= rhs ? 1 : 0;
}

// The operator numbered `op` (below kOperatorCount) applied in place: the flow commands test and sum on
// every other instruction, and a call through the operator table costs more than the operation.
[[gnu::always_inline]] inline std::int32_t Apply(std::uint8_t op, std::int32_t lhs, std::int32_t rhs) {
    // The case numbers are positions in kOperatorNames, because the name scans pass the index they
    // find. Reordering the names without the cases would change what scripts compute.
    switch (op) {
        case 0:
            return OpAssign(lhs, rhs);
        case 1:
            return OpAdd(lhs, rhs);
        case 2:
            return OpSubtract(lhs, rhs);
        case 3:
            return OpMultiply(lhs, rhs);
        case 4:
            return OpDivide(lhs, rhs);
        case 5:
            return OpRemainder(lhs, rhs);
        case 6:
            return OpEqual(lhs, rhs);
        case 7:
            return OpNotEqual(lhs, rhs);
        case 8:
            return OpGreater(lhs, rhs);
        case 9:
            return OpGreaterOrEqual(lhs, rhs);
        case 10:
            return OpLess(lhs, rhs);
        // Takes 11 and everything above it, so callers must sort out kUnknown and numbers out of
        // range beforehand; 0xFF would otherwise act as "less or equal".
        default:
            return OpLessOrEqual(lhs, rhs);
    }
}

// Handlers share one signature over the base type, but the return stack exists only in
// EventScriptContext, so the commands that need it convert here and fail with the command's name.
EventScriptContext& MainContext(ScriptContext& context, const char* command) {
    auto* main = dynamic_cast<EventScriptContext*>(&context);
    if (main == nullptr)
        throw ScriptException(fmt::format("{} runs only in the main event context, not in {} {}", command,
                                          context.ClassName(), context.Index));
    return *main;
}

// The numbers the flow commands keep with their text operands (ScriptOperands::TextCode): a variable kind,
// a kind or the literal marker, an operator. A text that names none keeps kUnknown, and reading it goes the
// way of the name again, which raises the error naming it.
constexpr std::uint8_t kKindTexts = 1;
// Each way of reading a text has its own number, since the codes overlap: 1 means addition for an
// operator and would mean something else for a variable kind.
constexpr std::uint8_t kKindOrLiteralTexts = 2;
constexpr std::uint8_t kOperatorTexts = 3;
// The two markers, 255 and 254, share the byte with the variable kinds and the operator positions,
// so no kind or operator may reach 254.
constexpr std::uint8_t kUnknown = 0xFF;
constexpr std::uint8_t kLiteralCode = 0xFE;

std::uint8_t KindCode(const std::string& text) {
    const std::optional<ScriptVariableKind> kind = ScriptVariables::FindKind(text);
    return kind ? static_cast<std::uint8_t>(*kind) : kUnknown;
}

// The flow commands' helpers are built into each handler (always inline): a call between them costs as much
// as their work, and a script runs these handlers on most of its instructions.
[[gnu::always_inline]] inline std::int32_t ReadVariable(const ScriptVariables& variables,
                                                        const ScriptOperands& operands, std::size_t text,
                                                        std::int32_t index) {
    const std::uint8_t code = operands.TextCode(text, kKindTexts, &KindCode);
    if (code == kUnknown)
        return variables.GetByName(operands.Text(text), index);
    return variables.Get(static_cast<ScriptVariableKind>(code), index);
}

[[gnu::always_inline]] inline void WriteVariable(ScriptVariables& variables, const ScriptOperands& operands,
                                                 std::size_t text, std::int32_t index, std::int32_t value) {
    // Uses the same number and resolver as ReadVariable, so a text that is read and then written,
    // as in Calculate, means the same kind both times.
    const std::uint8_t code = operands.TextCode(text, kKindTexts, &KindCode);
    if (code == kUnknown)
        variables.SetByName(operands.Text(text), index, value);
    else
        variables.Set(static_cast<ScriptVariableKind>(code), index, value);
}

// Variable (text 0, int 0) combined with the right-hand operand (int 1, a literal when text 2 is kLiteral,
// else the index of a variable whose kind text 2 names) by operator text 1. The left side is read before the
// right, the operator looked up after both reads.
[[gnu::always_inline]] inline std::int32_t EvaluateOperands(const ScriptOperands& operands,
                                                            const ScriptVariables& variables) {
    // Example: a variable holding 7, a literal 3 in int 1 and operator number 2 give 7 - 3 = 4.
    const std::int32_t lhs = ReadVariable(variables, operands, 0, operands.Int(0));
    // The literal marker is compared before the kinds are searched, so it wins over a variable
    // kind of the same name.
    const std::uint8_t rhsCode = operands.TextCode(2, kKindOrLiteralTexts, [](const std::string& text) {
        return text == FlowScriptCommands::kLiteral ? kLiteralCode : KindCode(text);
    });
    const std::int32_t rhs = rhsCode == kLiteralCode ? operands.Int(1)
                             : rhsCode == kUnknown
                                 ? variables.GetByName(operands.Text(2), operands.Int(1))
                                 : variables.Get(static_cast<ScriptVariableKind>(rhsCode), operands.Int(1));
    const std::uint8_t op = operands.TextCode(1, kOperatorTexts, [](const std::string& text) {
        for (std::size_t n = 0; n < FlowScriptCommands::kOperatorNames.size(); ++n)
            if (StringUtil::IsSameName(FlowScriptCommands::kOperatorNames[n], text))
                return static_cast<std::uint8_t>(n);
        return kUnknown;
    });
    // EvaluateByName scans the names again and raises the error with the text in it, which keeps
    // kUnknown away from Apply.
    if (op == kUnknown)
        return FlowScriptCommands::EvaluateByName(lhs, rhs, operands.Text(1));
    return Apply(op, lhs, rhs);
}

// Being out of line, the formatting of the message is not copied into every handler that has Jump
// built in.
[[noreturn]] [[gnu::cold]] [[gnu::noinline]] void ThrowJumpOutside(const ScriptContext& context,
                                                                   std::int32_t target) {
    throw ScriptException(fmt::format("The jump target {} is outside the script ({} at instruction {})",
                                      target, context.ClassName(), context.GetPc()));
}

[[gnu::always_inline]] inline void Jump(ScriptContext& context, std::int32_t target) {
    // The cursor decides whether the target is acceptable and answers false when it is not.
    if (!context.Cursor.Jump(target)) [[unlikely]]
        ThrowJumpOutside(context, target);
}

}  // namespace

EventScriptCommands::CommandTable& FlowScriptCommands::Table() {
    // One table for the whole run: the main context keeps its address among the dispatch tables,
    // so it must stay the same object.
    static EventScriptCommands::CommandTable table{
        {std::string(kCalculateCommand), &Calculate}, {std::string(kJumpIfCommand), &JumpIf},
        {std::string(kGotoCommand), &Goto},           {std::string(kCallCommand), &Call},
        {std::string(kReturnCommand), &Return},       {std::string(kSetFlagCommand), &SetFlag},
        {std::string(kClearFlagCommand), &ClearFlag}, {std::string(kToggleVariableCommand), &ToggleVariable},
    };
    return table;
}

// Maps each name to its position in kOperatorNames, the number EvaluateByIndex takes. A repeated
// name would keep its first position, as in the scan of EvaluateByName.
const std::unordered_map<std::string, std::int32_t>& FlowScriptCommands::OperatorIndex() {
    static const std::unordered_map<std::string, std::int32_t> index = [] {
        std::unordered_map<std::string, std::int32_t> built;
        for (std::int32_t n = 0; n < kOperatorCount; ++n)
            built.emplace(std::string(kOperatorNames[static_cast<std::size_t>(n)]), n);
        return built;
    }();
    return index;
}

std::int32_t FlowScriptCommands::EvaluateByIndex(std::int32_t lhs, std::int32_t rhs,
                                                 std::int32_t operatorNumber) {
    // The check must come before the narrowing to a byte: 256 would turn into 0 and assign, and 12
    // would land in the default case of Apply.
    if (operatorNumber < 0 || operatorNumber >= kOperatorCount)
        throw eng::KeyNotFoundException(fmt::format("There is no script operator number {}", operatorNumber));
    return Apply(static_cast<std::uint8_t>(operatorNumber), lhs, rhs);
}

std::int32_t FlowScriptCommands::EvaluateByName(std::int32_t lhs, std::int32_t rhs,
                                                std::string_view operatorName) {
    // A scan of the twelve short names answers as OperatorIndex does, without hashing the text each time.
    for (std::size_t n = 0; n < kOperatorNames.size(); ++n)
        if (StringUtil::IsSameName(kOperatorNames[n], operatorName))
            return Apply(static_cast<std::uint8_t>(n), lhs, rhs);
    throw eng::KeyNotFoundException(fmt::format("There is no script operator '{}'", operatorName));
}

void FlowScriptCommands::JumpTo(ScriptContext& context, std::int32_t target) {
    Jump(context, target);
}

std::int32_t FlowScriptCommands::Calculate(ScriptContext& context) {
    return GuardScriptCommand(context, "Calculate", [&context] {
        const ScriptOperands& operands = context.GetInstructionOperands();
        ScriptVariables& variables = ScriptVariables::Instance();
        const std::int32_t result = EvaluateOperands(operands, variables);
        // The result goes back to the variable that supplied the left side, so each calculation
        // has the form a = a op b.
        WriteVariable(variables, operands, 0, operands.Int(0), result);
        return 0;
    });
}

std::int32_t FlowScriptCommands::JumpIf(ScriptContext& context) {
    return GuardScriptCommand(context, "JumpIf", [&context] {
        const ScriptOperands& operands = context.GetInstructionOperands();
        // Only a result of exactly 1 jumps. Comparisons give 1 or 0, but the arithmetic operators
        // are accepted too: 3 - 2 jumps and 3 - 1 does not. A target outside the script is noticed
        // only when the jump is taken.
        if (EvaluateOperands(operands, ScriptVariables::Instance()) == 1)
            Jump(context, operands.Int(2));
        return 0;
    });
}

std::int32_t FlowScriptCommands::Goto(ScriptContext& context) {
    return GuardScriptCommand(context, "Goto", [&context] {
        Jump(context, context.GetInstructionOperands().Int(0));
        return 0;
    });
}

std::int32_t FlowScriptCommands::Call(ScriptContext& context) {
    EventScriptContext& main = MainContext(context, "Call");
    return GuardScriptCommand(context, "Call", [&main] {
        const std::int32_t target = main.GetInstructionOperands().Int(0);
        // Read before the jump, while the context still stands at the call; Return later hands
        // this index to JumpTo.
        const std::int32_t here = main.GetPc();
        JumpTo(main, target);
        // Pushed only once the jump is taken, so a refused call leaves the stack as it was.
        main.PushReturn(here);
        return 0;
    });
}

std::int32_t FlowScriptCommands::Return(ScriptContext& context) {
    EventScriptContext& main = MainContext(context, "Return");
    // An empty stack throws here, before anything moves. Nested calls unwind last in, first out:
    // after calls at 10 and then 40, the first return uses 40 and the second 10.
    const std::int32_t index = main.PopReturn();
    JumpTo(main, index);
    return 0;
}

// Writes 1 by the same path as Calculate, so the kind comes from text 0 and nothing here limits it
// to flags.
std::int32_t FlowScriptCommands::SetFlag(ScriptContext& context) {
    return GuardScriptCommand(context, "SetFlag", [&context] {
        const ScriptOperands& operands = context.GetInstructionOperands();
        WriteVariable(ScriptVariables::Instance(), operands, 0, operands.Int(0), 1);
        return 0;
    });
}

std::int32_t FlowScriptCommands::ClearFlag(ScriptContext& context) {
    return GuardScriptCommand(context, "ClearFlag", [&context] {
        const ScriptOperands& operands = context.GetInstructionOperands();
        WriteVariable(ScriptVariables::Instance(), operands, 0, operands.Int(0), 0);
        return 0;
    });
}

std::int32_t FlowScriptCommands::ToggleVariable(ScriptContext& context) {
    return GuardScriptCommand(context, "ToggleVariable", [&context] {
        const ScriptOperands& operands = context.GetInstructionOperands();
        ScriptVariables& variables = ScriptVariables::Instance();
        // Any value other than 0 counts as set: 5 becomes 0, and the next toggle makes it 1, not 5
        // again.
        const std::int32_t value = ReadVariable(variables, operands, 0, operands.Int(0));
        WriteVariable(variables, operands, 0, operands.Int(0), value == 0 ? 1 : 0);
        return 0;
    });
}

}  // namespace game
