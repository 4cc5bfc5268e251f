#pragma once

#include <fmt/format.h>

#include "engine/core/Errors.h"
#include "game/event/interpreter/ScriptContext.h"
#include "game/state/script/ScriptException.h"

namespace game {

// Runs a command's body and turns a missing operand or register (an index error) or a missing object (a
// null reference) into a stopping ScriptException that names the kind of error, the command and the context,
// with the original message. Every other error passes through unchanged.
template <class Body>
decltype(auto) GuardScriptCommand(ScriptContext& context, const char* command, Body&& body) {
    try {
        return body();
    } catch (const eng::IndexOutOfRangeException& error) {
        throw ScriptException(fmt::format("Index error in {} of {} {}: {}", command, context.ClassName(),
                                          context.Index, error.what()));
    } catch (const eng::NullReferenceException& error) {
        throw ScriptException(fmt::format("Null reference in {} of {} {}: {}", command, context.ClassName(),
                                          context.Index, error.what()));
    }
}

}  // namespace game
