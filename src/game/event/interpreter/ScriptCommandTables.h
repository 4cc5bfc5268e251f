#pragma once

#include <string_view>

#include "game/event/interpreter/BaseScriptCommands.h"
#include "game/event/interpreter/EventScriptCommands.h"
#include "game/event/interpreter/FlowScriptCommands.h"

namespace game {

// The dispatch tables of the contexts besides the main table (EventScriptCommands::Table): the base, flow and
// object tables (their own headers) and the slot table, each filled once by its command family; a context
// looks a command up in its tables in a fixed order and the first table holding the name wins.

// The commands of battle slot contexts.
class SlotScriptCommands {
public:
    static EventScriptCommands::CommandTable& Table();
};

}  // namespace game
