/*
 * Holds the slot table, created empty on first use and shared by every caller.
 */
#include "game/event/interpreter/ScriptCommandTables.h"

namespace game {

EventScriptCommands::CommandTable& SlotScriptCommands::Table() {
    static EventScriptCommands::CommandTable table;
    return table;
}

}  // namespace game
