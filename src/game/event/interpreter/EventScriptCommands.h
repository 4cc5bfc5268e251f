#pragma once

#include <string>
#include <unordered_map>

#include "game/event/interpreter/EventCommandFunc.h"

namespace game {

// The command tables of the main event context. SharedTable is the large table of the command handlers,
// installed once at start-up; only handlers that call one of its entries by name read it.
class EventScriptCommands {
public:
    using CommandTable = std::unordered_map<std::string, EventCommandFunc>;

    // Null until start-up installs it.
    static const CommandTable* SharedTable();
    static void SetSharedTable(const CommandTable* table);
};

}  // namespace game
