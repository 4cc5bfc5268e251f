#include <string_view>

#include <fmt/format.h>

#include "game/event/interpreter/ObjectScriptCommands.h"
#include "game/state/script/ScriptException.h"

// The movement commands, until their walks, jumps and placements are built: each stops its script with a
// ScriptException naming the command.

namespace game {

namespace {

[[noreturn]] void ThrowMovementUnavailable(std::string_view command) {
    throw ScriptException(fmt::format("The object command {} is not available", command));
}

}  // namespace

std::int32_t ObjectScriptCommands::StepInDirection(ScriptContext& /*context*/) {
    ThrowMovementUnavailable(kStepInDirection);
}

std::int32_t ObjectScriptCommands::WalkAlongAxis(ScriptContext& /*context*/) {
    ThrowMovementUnavailable(kWalkAlongAxis);
}

std::int32_t ObjectScriptCommands::StepWithSpeedChange(ScriptContext& /*context*/) {
    ThrowMovementUnavailable(kStepWithSpeedChange);
}

std::int32_t ObjectScriptCommands::WalkToTile(ScriptContext& /*context*/) {
    ThrowMovementUnavailable(WalkToTileName);
}

std::int32_t ObjectScriptCommands::JumpToTile(ScriptContext& /*context*/) {
    ThrowMovementUnavailable(kJumpToTile);
}

std::int32_t ObjectScriptCommands::PlaceAtTile(ScriptContext& /*context*/) {
    ThrowMovementUnavailable(kPlaceAtTile);
}

}  // namespace game
