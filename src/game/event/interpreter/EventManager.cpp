/*
 * Passes the address of the command handlers' table to EventScriptCommands, which keeps just that
 * pointer.
 */
#include "game/event/interpreter/EventManager.h"

#include "game/event/commands/EventCommands.h"
#include "game/event/interpreter/EventScriptCommands.h"

namespace game {

void EventManager::SetCommandTable() {
    EventScriptCommands::SetSharedTable(&EventCommands::Table());
}

}  // namespace game
