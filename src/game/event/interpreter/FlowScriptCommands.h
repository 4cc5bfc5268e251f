#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>

#include "game/event/interpreter/EventScriptCommands.h"

namespace game {

class ScriptContext;

// Jumps, calls and integer arithmetic on script variables for the main context, and the twelve operators the
// slot commands share. A variable operand is a kind name (text operand k) and an index (int operand k).
// Every jump is to an absolute instruction index; execution goes on with the instruction after the target in
// the same frame. Handlers answer 0.
class FlowScriptCommands {
public:
    static constexpr std::int32_t kOperatorCount = 12;
    // The operator names in number order (0 assign to 11 less-or-equal), as scripts write them.
    static constexpr std::array<std::string_view, kOperatorCount> kOperatorNames{
        "=", "+", "-", "*", "/", "%", "==", "!=", ">", ">=", "<", "<="};
    // Text operand 2 holding this makes int operand 1 a literal right-hand value instead of an index.
    static constexpr std::string_view kLiteral = "Value";

    static constexpr std::string_view kCalculateCommand = "Calculate";
    static constexpr std::string_view kJumpIfCommand = "JumpIf";
    static constexpr std::string_view kGotoCommand = "Goto";
    static constexpr std::string_view kCallCommand = "Call";
    static constexpr std::string_view kReturnCommand = "Return";
    static constexpr std::string_view kSetFlagCommand = "SetFlag";
    static constexpr std::string_view kClearFlagCommand = "ClearFlag";
    static constexpr std::string_view kToggleVariableCommand = "ToggleVariable";

    // The eight commands, built once.
    static EventScriptCommands::CommandTable& Table();
    // Operator name to number.
    static const std::unordered_map<std::string, std::int32_t>& OperatorIndex();

    // The operator of that number or name applied to (lhs, rhs). An unknown number or name is a
    // KeyNotFoundException naming it.
    static std::int32_t EvaluateByIndex(std::int32_t lhs, std::int32_t rhs, std::int32_t operatorNumber);
    static std::int32_t EvaluateByName(std::int32_t lhs, std::int32_t rhs, std::string_view operatorName);

    static std::int32_t Calculate(ScriptContext& context);
    // Jumps to int operand 2 when the evaluation gives exactly 1.
    static std::int32_t JumpIf(ScriptContext& context);
    static std::int32_t Goto(ScriptContext& context);
    // Pushes its own index, so the Return that comes back resumes after the call.
    static std::int32_t Call(ScriptContext& context);
    static std::int32_t Return(ScriptContext& context);
    static std::int32_t SetFlag(ScriptContext& context);
    static std::int32_t ClearFlag(ScriptContext& context);
    static std::int32_t ToggleVariable(ScriptContext& context);

    // A ScriptException (pc unchanged) when the cursor refuses the target.
    static void JumpTo(ScriptContext& context, std::int32_t target);
};

}  // namespace game
