/*
 * Builds script instructions and shared, read-only instruction lists directly in test code, so
 * that a test needs no script text to parse.
 */
#pragma once

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "game/event/interpreter/ScriptProgram.h"

namespace script_test {

// One main-context instruction written inline: command, text operands, int operands, float operands.
inline game::ScriptInstruction Op(std::string command, std::vector<std::string> texts = {},
                                  std::vector<std::int32_t> ints = {}, std::vector<double> floats = {}) {
    game::ScriptInstruction instruction;
    instruction.Command = std::move(command);
    // Kind 1 is the main context's; other kinds must be set on the returned instruction.
    instruction.ContextKind = 1;
    instruction.Operands.Texts = std::move(texts);
    instruction.Operands.Ints = std::move(ints);
    instruction.Operands.Floats = std::move(floats);
    return instruction;
}

// The elements of an initializer list are const, so the instructions are copied into the new list.
inline std::shared_ptr<const game::ScriptInstructionList> Program(
    std::initializer_list<game::ScriptInstruction> ops) {
    return std::make_shared<const game::ScriptInstructionList>(ops);
}

}  // namespace script_test
