/*
 * Holds the pointer to the shared command table and runs the table's entries by name. Only the
 * address is stored, so the table must outlive its use here; a static reset sets the pointer back
 * to null.
 */
#include "game/event/interpreter/EventScriptCommands.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/StaticReset.h"
#include "game/event/interpreter/ScriptContext.h"
#include "game/event/interpreter/ScriptErrorGuard.h"
#include "game/state/script/ScriptException.h"

namespace game {

namespace {
const EventScriptCommands::CommandTable*& Shared() {
    static const EventScriptCommands::CommandTable* table = nullptr;
    ENG_REGISTER_STATIC_RESET([] { table = nullptr; });
    return table;
}
}  // namespace

const EventScriptCommands::CommandTable* EventScriptCommands::SharedTable() {
    return Shared();
}

void EventScriptCommands::SetSharedTable(const CommandTable* table) {
    Shared() = table;
}

std::int32_t EventScriptCommands::RunSharedCommand(ScriptContext& context) {
    const CommandTable* shared = SharedTable();
    if (shared == nullptr)
        throw ScriptException("RunSharedCommand: the command table has not been installed");
    // The guard covers just the reading of the operand; the errors below and the handler's own run
    // are outside it.
    const std::string name = GuardScriptCommand(
        context, "RunSharedCommand", [&context] { return context.GetInstructionOperands().Text(0); });
    // Tested before the lookup, so these names are refused whether or not the table holds them.
    if (std::find(kDataCommands.begin(), kDataCommands.end(), name) != kDataCommands.end())
        throw ScriptException(fmt::format(
            "RunSharedCommand: '{}' answers a value, not a result; it cannot be called here", name));
    const auto handler = shared->find(name);
    if (handler == shared->end())
        throw ScriptException(fmt::format("RunSharedCommand: the command table has no command '{}'", name));
    return handler->second(context);
}

}  // namespace game
