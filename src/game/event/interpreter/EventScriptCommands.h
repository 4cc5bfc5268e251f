#pragma once

#include <string>
#include <unordered_map>

#include "game/event/interpreter/EventCommandFunc.h"

namespace game {

// The command tables of the main event context. Table is the main context's own dispatch table, consulted
// after the base and flow tables. SharedTable is the large table of the command handlers, installed once at
// start-up; it is never a dispatch table: only handlers that call one of its entries by name read it.
class EventScriptCommands {
public:
    using CommandTable = std::unordered_map<std::string, EventCommandFunc>;

    // Built once, family by family in a fixed order (event/commands/MainCommandTable.cpp); a name registered
    // twice is an InvalidOperationException of the build.
    static CommandTable& Table();

    // Null until start-up installs it.
    static const CommandTable* SharedTable();
    static void SetSharedTable(const CommandTable* table);
};

}  // namespace game
