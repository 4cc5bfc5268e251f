/*
 * Starts one map object action on the field and keeps the script waiting until the field reports
 * that it is over. The three commands differ only in the operands they pass on; RunAction does the
 * starting, the error handling and the polling for them all.
 */
#include "game/event/commands/MapObjectActionCommands.h"

#include <fmt/format.h>

#include <functional>

#include "engine/core/Debug.h"
#include "engine/core/Errors.h"
#include "game/event/commands/ObjectScriptControlCommands.h"
#include "game/event/interpreter/ScriptContext.h"
#include "game/event/interpreter/ScriptErrorGuard.h"
#include "game/field/events/IEventScriptProvider.h"
#include "game/state/script/ScriptException.h"

namespace game {

namespace {

// First frame: the action starts (a refusal is a warning and ends the command; a missing actor is the
// command's ScriptException); then 1 while the field runs it.
std::int32_t RunAction(ScriptContext& context, std::string_view command,
                       const std::function<bool(IEventScriptProvider&, const ScriptOperands&)>& start) {
    IEventScriptProvider& view = ObjectScriptControlCommands::Provider(command);
    // Later frames only poll. The question names no action, so the answer covers whatever action
    // the field is running.
    if (!context.IsFirstFrame())
        return view.IsMapObjectActionRunning() ? 1 : 0;
    // data() serves as a C string here, so the command name has to be a whole string literal, as
    // the class constants are, and not a cut-out view.
    return GuardScriptCommand(context, command.data(), [&] {
        bool started = false;
        try {
            started = start(view, context.GetInstructionOperands());
        } catch (const eng::ArgumentException& error) {
            // Rethrown with the command's name in front, as the field's own error does not say
            // which command asked.
            throw ScriptException(fmt::format("{}: {}", command, error.what()));
        }
        if (!started) {
            eng::Debug::LogWarning(fmt::format("{}: the field did not start the action", command));
            return 0;
        }
        // Even a very short action takes a second call, since its end is first asked for on the
        // next frame.
        return 1;
    });
}

}  // namespace

std::int32_t MapObjectActionCommands::PlayMapAction(ScriptContext& context) {
    return RunAction(context, kPlayMapAction, [](IEventScriptProvider& view, const ScriptOperands& ops) {
        return view.PlayMapAction(ops.Int(0));
    });
}

std::int32_t MapObjectActionCommands::ApproachActor(ScriptContext& context) {
    return RunAction(context, kApproachActor, [](IEventScriptProvider& view, const ScriptOperands& ops) {
        // The kind is the last operand but the first argument: Ints 5, 10, 12 become
        // ApproachActor(0, 5, 10, 12).
        const std::int32_t kind = ops.Ints.size() > 3 ? ops.Int(3) : 0;
        return view.ApproachActor(kind, ops.Int(0), ops.Int(1), ops.Int(2));
    });
}

std::int32_t MapObjectActionCommands::ActOnActor(ScriptContext& context) {
    return RunAction(context, kActOnActor, [](IEventScriptProvider& view, const ScriptOperands& ops) {
        return view.ActOnActor(ops.Int(0), ops.Int(1));
    });
}

}  // namespace game
