#pragma once

#include "game/event/interpreter/EventScriptCommands.h"

namespace game {

// The table of the event script command handlers, by command name. Built once, on first use, from the
// handler families; read-only afterwards.
class EventCommands {
public:
    static const EventScriptCommands::CommandTable& Table();
    // Adds a handler while the table is built; a name already present is an ArgumentException naming it.
    static void Register(EventScriptCommands::CommandTable& table, const std::string& name,
                         EventCommandFunc handler);
};

}  // namespace game
