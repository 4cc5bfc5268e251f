#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace game {

class ScriptContext;

// The main table's conditional jumps on the party's make-up and the player's facing. A jump sets the cursor
// to the target (an index outside the script is a ScriptException) and the script goes on after it in the
// same frame; no jump goes on with the next instruction. A missing operand, player's actor or formation
// character is a ScriptException naming the command.
class PartyJumpCommands {
public:
    // The three names other code refers to, and the fourth command's.
    static constexpr std::array<std::string_view, 3> kPartyJumpNames{"JumpIfMemberPresent", "JumpIfLeaderIs",
                                                                     "JumpIfMemberCount"};
    static constexpr std::string_view kJumpByFacing = "JumpByFacing";

    // Ints 0 the character number, 1 the sense (0: jump when present, 1: when missing, any other: never),
    // 2 the scope (non-zero: every active owned character, 0: the formation), 3 the target.
    static std::int32_t JumpIfMemberPresent(ScriptContext& context);
    // Ints 0 the character number, 1 the target: the character at the field location's leader slot.
    static std::int32_t JumpIfLeaderIs(ScriptContext& context);
    // Ints 0 the scope, 1 the value, texts 0 the operator, ints 2 the target: the member count compared.
    static std::int32_t JumpIfMemberCount(ScriptContext& context);
    // Ints 0 up, 1 right, 2 down, 3 left: the target of the default object's facing.
    static std::int32_t JumpByFacing(ScriptContext& context);
};

}  // namespace game
