#include <string_view>

#include <fmt/format.h>

#include "game/event/interpreter/ObjectScriptCommands.h"
#include "game/state/script/ScriptException.h"

// The facing, motion and appearance commands, until they are built: each stops its script with a
// ScriptException naming the command.

namespace game {

namespace {

[[noreturn]] void ThrowAppearanceUnavailable(std::string_view command) {
    throw ScriptException(fmt::format("The object command {} is not available", command));
}

}  // namespace

std::int32_t ObjectScriptCommands::PlayMotion(ScriptContext& /*context*/) {
    ThrowAppearanceUnavailable(kPlayMotion);
}

std::int32_t ObjectScriptCommands::ChangeMotion(ScriptContext& /*context*/) {
    ThrowAppearanceUnavailable(kChangeMotion);
}

std::int32_t ObjectScriptCommands::FaceDirection(ScriptContext& /*context*/) {
    ThrowAppearanceUnavailable(kFaceDirection);
}

std::int32_t ObjectScriptCommands::FaceObject(ScriptContext& /*context*/) {
    ThrowAppearanceUnavailable(kFaceObject);
}

std::int32_t ObjectScriptCommands::Show(ScriptContext& /*context*/) {
    ThrowAppearanceUnavailable(kShow);
}

std::int32_t ObjectScriptCommands::Hide(ScriptContext& /*context*/) {
    ThrowAppearanceUnavailable(kHide);
}

std::int32_t ObjectScriptCommands::AdjustLevel(ScriptContext& /*context*/) {
    ThrowAppearanceUnavailable(kAdjustLevel);
}

std::int32_t ObjectScriptCommands::Nop(ScriptContext& /*context*/) {
    ThrowAppearanceUnavailable(kNop);
}

std::int32_t ObjectScriptCommands::SetTone(ScriptContext& /*context*/) {
    ThrowAppearanceUnavailable(kSetTone);
}

std::int32_t ObjectScriptCommands::SetCompanionOnlyMotion(ScriptContext& /*context*/) {
    ThrowAppearanceUnavailable(kSetCompanionOnlyMotion);
}

std::int32_t ObjectScriptCommands::ClearCompanionOnlyMotion(ScriptContext& /*context*/) {
    ThrowAppearanceUnavailable(kClearCompanionOnlyMotion);
}

}  // namespace game
