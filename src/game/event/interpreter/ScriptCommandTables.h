#pragma once

#include <string_view>

#include "game/event/interpreter/EventScriptCommands.h"

namespace game {

// The dispatch tables of the contexts besides the main table (EventScriptCommands::Table). Each is filled
// once at start-up by its command family; a context looks a command up in its tables in a fixed order and
// the first table holding the name wins.

// The few commands every context understands.
class BaseScriptCommands {
public:
    // The name of the command that ends a script (object script sections run up to it).
    static constexpr std::string_view kEndCommand = "End";

    static EventScriptCommands::CommandTable& Table();
    // Exact, case-sensitive comparison.
    static bool IsEndCommand(std::string_view name) { return name == kEndCommand; }
};

// Jumps, calls and variables of the main context.
class FlowScriptCommands {
public:
    static EventScriptCommands::CommandTable& Table();
};

// The commands of object contexts.
class ObjectScriptCommands {
public:
    static EventScriptCommands::CommandTable& Table();
};

// The commands of battle slot contexts.
class SlotScriptCommands {
public:
    static EventScriptCommands::CommandTable& Table();
};

}  // namespace game
