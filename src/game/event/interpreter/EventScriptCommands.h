#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "game/event/interpreter/EventCommandFunc.h"
#include "game/event/interpreter/ScriptCommandTable.h"

namespace game {

// The command tables of the main event context. Table is the main context's own dispatch table, consulted
// after the base and flow tables. SharedTable is the large table of the command handlers, installed once at
// start-up; it is never a dispatch table: only handlers that call one of its entries by name read it.
class EventScriptCommands {
public:
    using CommandTable = ScriptCommandTable;

    // Built once, family by family in a fixed order (event/commands/MainCommandTable.cpp); a name registered
    // twice is an InvalidOperationException of the build.
    static CommandTable& Table();

    // Null until start-up installs it.
    static const CommandTable* SharedTable();
    static void SetSharedTable(const CommandTable* table);

    // The call instruction: texts 0 names a command of the shared table, which runs with this context and
    // whose result is the instruction's (a 1 runs the look-up again next frame). ScriptException without a
    // shared table, for a name it lacks, and for the commands that answer a value rather than a result
    // (kDataCommands), which through here would read as "wait" and could hold a script for ever.
    static std::int32_t RunSharedCommand(ScriptContext& context);
    static constexpr std::array<std::string_view, 2> kDataCommands{"GetMapPairedValue",
                                                                   "IsRegisterInIdTableG"};
};

}  // namespace game
